/*
 * Answers questions about the system, the command line, the environment and files, copies and
 * deletes files, and runs programs. The IOs routines give blank-padded text or plain values and
 * raise failures through YYErrorReport, while YYFindFirst, YYFileDelete and YYRunCommand hand
 * error codes back in their arguments. File names reach the system through systemName, and
 * wildcard searches all go through findMatches. The command line, the wait hook and the one
 * directory search are file-wide state without locking, so a new search replaces the one in
 * progress.
 */
#include "toolkit/base/osservices.h"

#include <dirent.h>
#include <fnmatch.h>
#include <langinfo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"

extern char** environ;

namespace {

// Unset until setCommandLine or the first call of arguments fills it. Element 0 is the program,
// which the argument count leaves out.
std::optional<std::vector<std::string>> commandLine;
// Called between polls while YYRunCommand waits for a program; an empty function means no call.
std::function<void()> commandWaitHook;

// The locale's paper size as the toolkit's paper code, by its dimensions in millimetres.
int paperCode() {
#ifdef _NL_PAPER_HEIGHT
    // For these items nl_langinfo returns the number itself in place of a pointer, so the result
    // is converted and must not be dereferenced.
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    struct Paper {
        int height, width, code;
    };
    // Height comes first, in portrait position. The match allows 1 mm either way because inch
    // sizes do not come to whole millimetres: 8.5 by 11 inches is 215.9 by 279.4. A locale's 297
    // by 210 is not in the table and reaches the final return.
    static constexpr Paper papers[] = {{279, 216, 9}, {432, 279, 10}, {356, 216, 8}, {267, 184, 7}, {420, 297, 4},
                                       {210, 148, 6}, {364, 257, 21}, {257, 182, 22}, {353, 250, 15}};
    for (const Paper& p : papers)
        if (std::abs(p.height - height) <= 1 && std::abs(p.width - width) <= 1) return p.code;
#endif
    return 5;  // A4
}

// The decimal point of the user's locale (LC_ALL, LC_NUMERIC, LANG), not of the C library's
// current one: the program keeps that at "C" for its own conversions.
char userDecimalPoint() {
    // The empty name makes newlocale read the environment without touching the current locale. It
    // gives a null locale when the environment names one that is not installed, and the point is
    // then ".".
    const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return '.';
    const char* radix = ::nl_langinfo_l(RADIXCHAR, user);
    // The character is copied out before the locale is freed, since radix points into the locale's
    // data.
    const char point = radix != nullptr && radix[0] != '\0' ? radix[0] : '.';
    ::freelocale(user);
    return point;
}

bool usMeasurement() {
#ifdef _NL_MEASUREMENT_MEASUREMENT
    // The item is a raw byte, not a digit character: 2 stands for US units. Unlike the decimal
    // point, it comes from the C library's current locale.
    return nl_langinfo(_NL_MEASUREMENT_MEASUREMENT)[0] == 2;
#else
    return false;
#endif
}

const std::vector<std::string>& arguments() {
    if (!commandLine) {
        // The list is set before the read, so when the system file cannot be opened it stays empty
        // and later calls do not try again.
        commandLine.emplace();
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        // Each argument ends with a zero byte. The 8 bytes of "prog", zero, "-x", zero give words
        // at 0 and 5, and then start is 8 and the loop ends. Empty arguments are kept here and
        // skipped in YYCommandLine.
        while (start < all.size()) {
            const std::size_t end = all.find('\0', start);
            commandLine->push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return *commandLine;
}

std::string programFileName() {
    char buffer[PATH_MAX + 1];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(" ");
}

// The name as the system takes it.
std::string systemName(std::string_view text) { return std::string(vl::platformText(text)); }

// A value into the caller's text; one that does not fit gives a blank text and error
// ReceiverTooSmall.
bool putFitting(const std::string& value, std::span<char> text, const char* routine) {
    if (value.size() > text.size()) {
        vl::padCopy("", text);
        YYErrorReport(ToolkitError::ReceiverTooSmall, routine);
        return false;
    }
    vl::padCopy(value, text);
    return true;
}

void reportSystemError(int osError, const char* routine) {
    // The code is stored first, so that it is already in place when the report is raised.
    vl::setSystemErrorCode(osError);
    YYErrorReport(ToolkitError::SystemError, routine);
}

// The working directory. When the system cannot give it, the text is blanked and the error
// reported for the routine.
bool workingDirectory(std::filesystem::path& cwd, std::span<char> text, const char* routine) {
    std::error_code ec;
    cwd = std::filesystem::current_path(ec);
    if (!ec) return true;
    vl::padCopy("", text);
    reportSystemError(ec.value(), routine);
    return false;
}

// A "[" alone does not make a pattern: "a[1].txt" is looked up as that very name.
bool hasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

struct Match {
    std::string name;  // without its directory
    struct stat info {};
};

// The entries that match a name, which may hold "*" and "?" in its last part, in name order.
std::vector<Match> findMatches(const std::string& pattern, int& osError) {
    osError = 0;
    std::vector<Match> matches;
    const std::size_t slash = pattern.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    if (!hasWildcards(namePattern)) {
        Match m;
        if (::stat(pattern.c_str(), &m.info) != 0) {
            osError = errno;
            return matches;
        }
        m.name = namePattern;
        matches.push_back(m);
        return matches;
    }
    if (namePattern == "*.*") namePattern = "*";  // every name, with a point or without
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        osError = errno;
        return matches;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Without flags fnmatch lets "*" match names that begin with a point, so the directory's
        // own two entries have to be excluded by name.
        if (name == "." || name == ".." || ::fnmatch(namePattern.c_str(), name.c_str(), 0) != 0) continue;
        Match m;
        m.name = name;
        // stat follows symbolic links, so a link to nothing, or a file deleted since it was
        // listed, is left out.
        if (::stat((directory + name).c_str(), &m.info) == 0) matches.push_back(m);
    }
    ::closedir(dir);
    // readdir promises no order. Sorting by bytes makes the first match, which several callers use
    // alone, the same on each run.
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.name < b.name; });
    if (matches.empty()) osError = ENOENT;
    return matches;
}

// The bits are 1 for no write access, 2 for a name beginning with a point, and 16 for a directory;
// 128 stands for none of these. A writable directory ".cache" gives 2 + 16 = 18.
int attributesOf(const Match& m, const std::string& path) {
    int bits = 0;
    if (::access(path.c_str(), W_OK) != 0) bits |= 1;
    if (!m.name.empty() && m.name[0] == '.') bits |= 2;
    if (S_ISDIR(m.info.st_mode)) bits |= 16;
    return bits == 0 ? 128 : bits;
}

// Rounds up: 0 gives 0, 1 gives 1, 1024 gives 1 and 1025 gives 2.
int kilobytes(long long size) { return static_cast<int>(size / 1024 + (size % 1024 != 0 ? 1 : 0)); }

// The single directory search of YYFindFirst.
std::vector<Match> searchMatches;
// Kept with its closing slash, because the matches hold bare names and attributesOf needs the
// path.
std::string searchDirectory;
// Index of the next match to hand out; at the size of the list the search is exhausted.
std::size_t searchNext = 0;

// The words of a command line: blanks separate, double quotes group (and are dropped).
std::vector<std::string> commandWords(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    // Kept apart from the word's text so that "" still yields an empty word. The line prog "a b"c
    // "" gives three words: prog, a bc, and an empty one. A quote left open runs to the end of the
    // line.
    bool inWord = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}


int exitStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A program killed by signal 9 gives 137, the number a shell would report.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
}

}  // namespace

namespace vl {
// The list must begin with the program's name, since arguments are counted from element 1. Once
// set, the system's own record is not read.
void setCommandLine(std::vector<std::string> args) { commandLine = std::move(args); }
void setCommandWaitHook(std::function<void()> hook) { commandWaitHook = std::move(hook); }
}  // namespace vl

void YYSystemInfo(int code, int& value) {
    // An unknown code, or a failed statvfs, leaves the value as the caller set it; IOsInfo
    // therefore passes in a 0.
    switch (code) {
        case 1: value = 6; break;
        case 7: case 19: value = 0; break;
        // The family of the full-featured platform: everything that asks for it is available.
        case 16: value = 4; break;
        case 17:
        case 21: {
            // The point names the working directory, so the answer concerns the file system that
            // holds it.
            struct statvfs fs {};
            if (::statvfs(".", &fs) != 0) break;
            // What the caller may use decides; below 2048 MB code 17 is the drive's free space,
            // cut to 32 bits.
            const unsigned long long available = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
            // Free blocks include those reserved for the superuser, so this can exceed what is
            // available. With 1000 MB available and 1200 MB free, code 21 gives 1000 and code 17
            // gives 1258291200.
            const unsigned long long free = static_cast<unsigned long long>(fs.f_bfree) * fs.f_frsize;
            if (code == 21) value = static_cast<int>(std::min<unsigned long long>(available / 1048576, INT_MAX));
            else value = available >= 2048ULL * 1048576 ? 2147155968 : static_cast<int>(static_cast<std::uint32_t>(free));
            break;
        }
        // Going through unsigned char keeps a byte above 127 from becoming negative.
        case 20: value = static_cast<unsigned char>(userDecimalPoint()); break;
        case 24: value = usMeasurement() ? 1 : 3; break;
        case 25: value = 32; break;
        // A POSIX program always has its standard output, windowed or not.
        case 26: value = 3; break;
        case 101: value = paperCode(); break;
        default: break;
    }
}

int IOsInfo(int code) {
    int value = 0;
    switch (code) {
        case 1: return 6;
        // The count of arguments is never -1, so no argument matches and the call returns how many
        // there are.
        case 2: return YYCommandLine(-1);
        case 3: {
            struct utsname u {};
            int major = 0;
            int minor = 0;
            // Release "5.15.0" gives 5 * 100 + 15 = 515. If uname fails both parts stay 0.
            if (::uname(&u) == 0) std::sscanf(u.release, "%d.%d", &major, &minor);
            return major * 100 + minor;
        }
        case 6: return '/';
        case 9: {
            std::error_code ec;
            // If the directory cannot be read the path is empty, which is not the root, so the
            // answer is 0.
            return std::filesystem::current_path(ec) == "/" ? 1 : 0;
        }
        case 15: {
            timespec t {};
            ::clock_gettime(CLOCK_BOOTTIME, &t);
            // Milliseconds since the system started, time asleep included. The mask keeps 31 bits,
            // so the count goes back to 0 after about 24.8 days and differences must allow for
            // that.
            const long long ms = static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
            return static_cast<int>(ms & 0x7FFFFFFF);
        }
        case 16: case 20: case 21: case 25: case 26: YYSystemInfo(code, value); return value;
        case 18: return 1;
        // Metric is 2 here but 3 from YYSystemInfo, which is why this code is not passed on with
        // the others.
        case 24: return usMeasurement() ? 1 : 2;
        // No drive letters, no volume serial numbers.
        default: return 0;
    }
}

// Returns n when that argument exists, otherwise the number of non-empty arguments with the text
// untouched. For the arguments a, "" and b, n = 2 gives b, and n = 5 returns 2.
int YYCommandLine(int n, std::span<char> text) {
    if (n == 0) {
        vl::padCopy(programFileName(), text);
        return 0;
    }
    const std::vector<std::string>& args = arguments();
    int count = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i].empty()) continue;  // an empty pair of quotes is no argument
        if (++count == n) {
            vl::padCopy(args[i], text);
            return n;
        }
    }
    return count;
}

void IOsArgument(int n, std::span<char> text) {
    // Blanked first because YYCommandLine writes nothing for an argument that does not exist.
    vl::padCopy("", text);
    if (n >= 0) YYCommandLine(n, text);
}

void IOsVariable(std::string_view name, std::span<char> value) {
    const char* v = std::getenv(systemName(name).c_str());
    // An unset variable is no error and gives blanks; only a value longer than the text is
    // reported.
    if (v == nullptr) {
        vl::padCopy("", value);
        return;
    }
    putFitting(v, value, "IOsVariable");
}

void IOsDirName(std::span<char> text) {
    std::filesystem::path cwd;
    if (workingDirectory(cwd, text, "IOsDirName")) putFitting(cwd.string(), text, "IOsDirName");
}

void IOsFullPathname(std::string_view name, std::span<char> text) {
    if (IStringFirstNonBlank(name) == 0) {
        vl::padCopy("", text);
        return;
    }
    std::filesystem::path path = systemName(name);
    // The working directory is asked for only when needed, so a full name still works when that
    // directory cannot be read.
    if (path.is_relative()) {
        std::filesystem::path cwd;
        if (!workingDirectory(cwd, text, "IOsFullPathname")) return;
        // The normalising that follows works on the text alone: "../c.txt" in /a/b becomes
        // /a/c.txt. The file need not exist, and symbolic links are not resolved.
        path = cwd / path;
    }
    // A full path that the text cannot hold is refused rather than cut to another name.
    putFitting(path.lexically_normal().string(), text, "IOsFullPathname");
}

bool IOsFileExists(std::string_view name) {
    const std::string pattern = systemName(name);
    if (IStringFirstNonBlank(pattern) == 0) return false;
    int osError = 0;
    const std::vector<Match> matches = findMatches(pattern, osError);
    // The first match in name order decides, and a directory does not count as a file.
    return !matches.empty() && !S_ISDIR(matches.front().info.st_mode);
}

void IOsFileExtension(std::string_view name, std::span<char> extension, int option) {
    const std::string_view n = vl::trimmed(name);
    const std::size_t dot = n.rfind('.');
    const std::size_t slash = n.rfind('/');
    // A point before the last slash belongs to a directory, and one at the very end has nothing
    // after it: "dir.d/file" and "file." both give blanks, while "a.tar.gz" gives "gz".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot) || dot + 1 == n.size()) {
        vl::padCopy("", extension);
        return;
    }
    vl::padCopy(n.substr(dot + 1), extension);
    // Option 0 keeps the letters as they are, 2 makes them capitals, and any other value small
    // letters.
    if (option == 0) return;
    if (option == 2) IStringUpperCase(extension);
    else IStringLowerCase(extension);
}

void IOsCopyFile(std::string_view source, std::string_view target) {
    const std::string from = systemName(source);
    if (IStringFirstNonBlank(from) == 0) return;
    const std::size_t slash = from.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : from.substr(0, slash + 1);
    std::string to = systemName(target);
    // Gives 0 or the system's code. An existing target is overwritten, and the error_code argument
    // keeps file-system failures from being thrown.
    const auto copy = [](const std::string& a, const std::string& b) {
        std::error_code ec;
        std::filesystem::copy_file(a, b, std::filesystem::copy_options::overwrite_existing, ec);
        return ec ? (ec.value() != 0 ? ec.value() : EIO) : 0;
    };
    if (hasWildcards(from)) {
        // Several files need a directory to go into, so the target is read as one: "*.txt" to
        // "out" writes "out/a.txt" and so on.
        if (to.empty() || to.back() != '/') to += '/';
        int osError = 0;
        const std::vector<Match> matches = findMatches(from, osError);
        if (matches.empty()) {
            reportSystemError(osError, "IOsCopyFile");
            return;
        }
        // Directories are passed over. The first failure ends the copying, and files copied before
        // it stay.
        for (const Match& m : matches) {
            if (S_ISDIR(m.info.st_mode)) continue;
            if (const int e = copy(directory + m.name, to + m.name)) {
                reportSystemError(e, "IOsCopyFile");
                return;
            }
        }
        return;
    }
    // A target without a file name takes the source's: "data/a.txt" to "bak/" becomes "bak/a.txt".
    if (to.empty() || to.back() == '/') to += from.substr(directory.size());
    // Compared after the name is completed, so "a.txt" with an empty target is caught here. The
    // comparison is of the text, not of the files themselves.
    if (to == from) {
        YYErrorReport(ToolkitError::CopyOntoItself, "IOsCopyFile");
        return;
    }
    if (const int e = copy(from, to)) reportSystemError(e, "IOsCopyFile");
}

void IOsFileDetails(std::string_view name, std::span<int> info, int n) {
    // When nothing matches, the -1 in the first element is what tells the caller so.
    int values[10] = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int osError = 0;
    const std::string pattern = systemName(name);
    const std::vector<Match> matches = findMatches(pattern, osError);
    if (!matches.empty()) {
        const Match& m = matches.front();
        const std::size_t slash = pattern.rfind('/');
        const std::string path = (slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1)) + m.name;
        std::tm tm {};
        const time_t changed = m.info.st_mtime;
        localtime_r(&changed, &tm);
        const long long size = m.info.st_size;
        // Only the low 32 bits fit: a file of 3 GB shows as -1073741824, while its kilobytes in
        // the ninth element are still right at 3145728.
        values[0] = static_cast<int>(static_cast<std::uint32_t>(size));
        values[1] = tm.tm_year + 1900;
        values[2] = tm.tm_mon + 1;
        values[3] = tm.tm_mday;
        values[4] = tm.tm_hour;
        values[5] = tm.tm_min;
        values[6] = tm.tm_sec;
        values[7] = attributesOf(m, path);
        values[8] = kilobytes(size);
        values[9] = S_ISDIR(m.info.st_mode) ? 2 : 1;
    }
    // Element 1 always (n <= 0 counts as 1), ten at most, and never past the caller's array.
    const std::size_t count = static_cast<std::size_t>(std::clamp(n, 1, 10));
    std::copy_n(values, std::min(count, info.size()), info.begin());
}

void YYFindFirst(int options, int& attributes, int& dateTime, int& size, int& found, int& osError,
                 std::span<char> name) {
    found = 0;
    osError = 0;
    // Bit 1 starts a search; a call without it continues the last one. The name is pattern on the
    // way in and result on the way out, so a continuing call does not look at what it holds.
    if (options & 1) {
        const std::string pattern = systemName(std::string_view(name.data(), name.size()));
        const std::size_t slash = pattern.rfind('/');
        searchDirectory = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
        searchMatches = findMatches(pattern, osError);
        searchNext = 0;
        if (osError != 0) return;
    }
    // The end of the list is not an error: found and osError are both 0.
    if (searchNext >= searchMatches.size()) return;
    const Match& m = searchMatches[searchNext++];
    vl::padCopy(m.name, name);
    attributes = attributesOf(m, searchDirectory + m.name);
    if (options & 2) {
        std::tm tm {};
        const time_t changed = m.info.st_mtime;
        localtime_r(&changed, &tm);
        // Packs the local time as DOS does, with years from 1980 and seconds halved. 15 March
        // 2024, 14:30:20 gives date 44 * 512 + 3 * 32 + 15 = 22639 and time 14 * 2048 + 30 * 32 +
        // 10 = 29642.
        const int date = ((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday;
        const int time = (tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2);
        dateTime = static_cast<int>((static_cast<std::uint32_t>(date) << 16) | static_cast<std::uint32_t>(time));
    }
    if (options & 4) size = static_cast<int>(static_cast<std::uint32_t>(m.info.st_size));
    // Bit 8 wins over bit 4 when both are given, because it writes the same variable later.
    if (options & 8) size = kilobytes(m.info.st_size);
    found = 1;
}

void YYFindClose() {
    // A continuing call after this finds nothing until a new search is started.
    searchMatches.clear();
    searchNext = 0;
}

void YYFileDelete(int& osError, std::string_view name) {
    // unlink does not remove directories; YYDirectoryRemove does that.
    osError = ::unlink(systemName(name).c_str()) == 0 ? 0 : errno;
}

// Meaningful only straight after a failed call, since later library calls may change errno.
int YYOsLastError() { return errno; }

void YYRunCommand(int options, int timeLimitMs, long long& processHandle, int& exitCode, int& error, int& osError,
                  std::string_view command) {
    error = 0;
    osError = 0;
    // Through the command interpreter (16) the shell reads the line as it stands; otherwise the
    // program is started itself, each word reaching it unchanged, so that a program that cannot
    // be started is the start's failure, not an exit code of a shell.
    std::vector<std::string> words =
        (options & 16) ? std::vector<std::string>{"/bin/sh", "-c", std::string(command)} : commandWords(command);
    // A command without words still needs an argv[0]; the empty name makes the start fail with a
    // system error.
    if (words.empty()) words.emplace_back();
    std::vector<char*> argv;
    // The pointers lead into the words themselves, so the vector must not change before the start.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A name without a slash is looked for along PATH. The error comes back as the result, not in
    // errno, and processHandle then keeps the caller's value.
    if (const int e = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)) {
        error = ToolkitError::SystemError;
        osError = e;
        return;
    }
    processHandle = pid;
    if (!(options & 2)) return;

    // The steady clock keeps the limit right when the system's time is set during the wait.
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        int status = 0;
        // Polling rather than blocking leaves room for the time limit and the hook between looks.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            exitCode = exitStatus(status);
            processHandle = 0;  // ended and reaped: there is no process left to refer to
            return;
        }
        if (r < 0) {
            error = ToolkitError::SystemError;
            osError = errno;
            return;
        }
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // A negative limit waits for ever; 0 gives up at the first look unless the program has
        // already ended. Without bit 4 the program runs on and processHandle still names it.
        if (timeLimitMs >= 0 && elapsed >= timeLimitMs) {
            error = ToolkitError::ProcessTimedOut;
            if (options & 4) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                // The killed program's own status is dropped, so ProcessTimedOut is what tells
                // this 0 from a normal end.
                exitCode = 0;
                processHandle = 0;
            }
            return;
        }
        if (commandWaitHook) commandWaitHook();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void IOsCommand(std::string_view command, int options, std::optional<int> timeLimit, long long* processHandle,
                int* exitCode) {
    const std::string line = systemName(command);
    if (IStringFirstNonBlank(line) == 0) return;
    int limit = -1;
    // The limit is in seconds unless bit 8 makes it milliseconds: 5 becomes 5000, or stays 5 with
    // the bit. Capping at 2147483 seconds keeps the product within an int; zero and negative
    // limits pass unchanged.
    if (timeLimit) limit = (!(options & 8) && *timeLimit > 0) ? std::min(*timeLimit, INT_MAX / 1000) * 1000 : *timeLimit;
    long long handle = 0;
    int code = 0;
    int error = 0;
    int osError = 0;
    YYRunCommand(options, limit, handle, code, error, osError, line);
    // Both results are written even after an error; the handle is 0 when the program did not
    // start.
    if (processHandle) *processHandle = handle;
    if (exitCode) *exitCode = code;
    if (error == ToolkitError::SystemError) reportSystemError(osError, "IOsCommand");
    else if (error != 0) YYErrorReport(error, "IOsCommand");
}

std::string vl::shellQuoted(const std::string& word) {
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so each quote closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'. This suits lines run through the shell;
    // commandWords gives single quotes no meaning.
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

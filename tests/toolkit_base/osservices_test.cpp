#include "toolkit/base/osservices.h"

#include <signal.h>
#include <sys/statvfs.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "sandbox.h"
#include "toolkit/base/stringutils.h"

namespace {

class OsServices : public Sandbox {
protected:
    static std::string text(std::span<const char> t) { return std::string(vl::trimmed(std::string_view(t.data(), t.size()))); }
    static void touch(const std::filesystem::path& p, const std::string& content = "x") { std::ofstream(p) << content; }
};

TEST_F(OsServices, InformationCodes) {
    EXPECT_EQ(IOsInfo(6), 47);
    EXPECT_EQ(IOsInfo(1), 6);
    EXPECT_EQ(IOsInfo(16), 4);
    EXPECT_EQ(IOsInfo(18), 1);
    EXPECT_EQ(IOsInfo(67), 0);  // no drive letters
    EXPECT_EQ(IOsInfo(99), 0);
    EXPECT_EQ(IOsInfo(9), 0);
    std::filesystem::current_path("/");
    EXPECT_EQ(IOsInfo(9), 1);
    std::filesystem::current_path(dir);
    const int t1 = IOsInfo(15);
    EXPECT_GE(t1, 0);
    EXPECT_GT(IOsInfo(3), 0);
    EXPECT_TRUE(IOsInfo(24) == 1 || IOsInfo(24) == 2);
    int value = -7;
    YYSystemInfo(2, value);  // not a code of its own: unchanged
    EXPECT_EQ(value, -7);
    YYSystemInfo(101, value);
    EXPECT_EQ(value, 5);  // the C locale's A4
    // Free space of the working directory's drive: 17 in bytes (2147155968 from 2048 MB
    // available to the caller on, else the drive's free space cut to 32 bits), 21 in megabytes
    // available to the caller.
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(".", &fs), 0);
    const unsigned long long available = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    const unsigned long long free = static_cast<unsigned long long>(fs.f_bfree) * fs.f_frsize;
    YYSystemInfo(17, value);
    EXPECT_EQ(value, available >= (2048ULL << 20) ? 2147155968 : static_cast<int>(static_cast<std::uint32_t>(free)));
    YYSystemInfo(21, value);
    EXPECT_EQ(value, static_cast<int>(std::min<unsigned long long>(available >> 20, 2147483647)));
    // The user's decimal point, whatever the C library's current locale says.
    const char* saved = std::getenv("LC_ALL");
    const std::string before = saved ? saved : "";
    for (const auto& [locale, point] : {std::pair{"C", '.'}, std::pair{"de_DE.UTF-8", ','}}) {
        ::setenv("LC_ALL", locale, 1);
        YYSystemInfo(20, value);
        EXPECT_EQ(value, point) << locale;
    }
    if (saved) ::setenv("LC_ALL", before.c_str(), 1);
    else ::unsetenv("LC_ALL");
}

TEST_F(OsServices, CommandLine) {
    vl::setCommandLine({"/opt/vellisont", "", "my project.grp", "-x"});
    EXPECT_EQ(IOsInfo(2), 2);
    char arg[20];
    IOsArgument(1, arg);
    EXPECT_EQ(text(arg), "my project.grp");
    IOsArgument(2, arg);
    EXPECT_EQ(text(arg), "-x");
    IOsArgument(3, arg);
    EXPECT_EQ(text(arg), "");
    IOsArgument(-1, arg);
    EXPECT_EQ(text(arg), "");
    char program[300];
    IOsArgument(0, program);
    EXPECT_NE(text(program).find("test_toolkit_base"), std::string::npos);
    vl::setCommandLine({"/opt/vellisont"});
    EXPECT_EQ(IOsInfo(2), 0);
    IOsArgument(1, arg);
    EXPECT_EQ(text(arg), "");
}

TEST_F(OsServices, VariablesAndDirectories) {
    char value[8];
    setenv("VL_TEST_VAR", "short", 1);
    IOsVariable("VL_TEST_VAR   ", value);
    EXPECT_EQ(std::string(value, 8), "short   ");
    setenv("VL_TEST_VAR", "much too long", 1);
    IOsVariable("VL_TEST_VAR", value);
    EXPECT_EQ(std::string(value, 8), std::string(8, ' '));
    EXPECT_EQ(WInfoError(1), 1023);
    IOsVariable("VL_TEST_MISSING", value);
    EXPECT_EQ(std::string(value, 8), std::string(8, ' '));
    EXPECT_EQ(WInfoError(1), 0);

    char cwd[300];
    IOsDirName(cwd);
    EXPECT_EQ(text(cwd), dir.string());
    char tiny[4];
    IOsDirName(tiny);
    EXPECT_EQ(std::string(tiny, 4), "    ");
    EXPECT_EQ(WInfoError(1), 1023);

    char full[300];
    IOsFullPathname("sub/../manual.pdf  ", full);
    EXPECT_EQ(text(full), (dir / "manual.pdf").string());
    IOsFullPathname("/a/./b/../c", full);
    EXPECT_EQ(text(full), "/a/c");
    IOsFullPathname(std::string_view("  \0 ", 4), full);
    EXPECT_EQ(text(full), "");
    IOsFullPathname("name", tiny);
    EXPECT_EQ(WInfoError(1), 1023);
}

TEST_F(OsServices, FilesExtensionsAndDetails) {
    std::filesystem::create_directory("folder.d");
    touch("a.TXT", std::string(1500, 'x'));
    EXPECT_TRUE(IOsFileExists("a.TXT  "));
    EXPECT_FALSE(IOsFileExists("folder.d"));
    EXPECT_FALSE(IOsFileExists("missing"));
    EXPECT_FALSE(IOsFileExists("   "));
    EXPECT_TRUE(IOsFileExists("*.TXT"));
    EXPECT_TRUE(IOsFileExists("a.T?T"));
    EXPECT_FALSE(IOsFileExists("*.d"));

    const struct {
        const char* name;
        int option;
        const char* expected;
    } extensions[] = {
        {"dir/report.TXT", 1, "txt"}, {"report.TXT", 2, "TXT"}, {"report.TXT", 0, "TXT"}, {"report.Txt", 7, "txt"},
        {"my.dir/report", 1, ""},     {"report.", 1, ""},       {"report", 1, ""},        {"a.b.Grp ", 1, "grp"},
    };
    for (const auto& e : extensions) {
        char ext[6];
        IOsFileExtension(e.name, ext, e.option);
        EXPECT_EQ(text(ext), e.expected) << e.name;
    }

    int info[12];
    std::fill(std::begin(info), std::end(info), 99);
    IOsFileDetails("a.TXT", info, 12);
    EXPECT_EQ(info[0], 1500);
    EXPECT_GE(info[1], 2020);
    EXPECT_EQ(info[7], 128);
    EXPECT_EQ(info[8], 2);
    EXPECT_EQ(info[9], 1);
    EXPECT_EQ(info[10], 99);  // ten elements at most
    IOsFileDetails("folder.d", info, 10);
    EXPECT_EQ(info[7], 16);
    EXPECT_EQ(info[9], 2);
    // The count says how many: none or fewer than one still gives the size; a count past the
    // array writes no further than the array.
    struct Case {
        int n;
        std::size_t array;
        int written;
    };
    for (const Case c : {Case{0, 4, 1}, Case{-5, 4, 1}, Case{3, 4, 3}, Case{10, 2, 2}}) {
        std::fill(std::begin(info), std::end(info), 99);
        IOsFileDetails("missing", std::span<int>(info, c.array), c.n);
        EXPECT_EQ(info[0], -1) << c.n;
        for (int k = 1; k < 12; ++k) EXPECT_EQ(info[k], k < c.written ? 0 : 99) << c.n << " element " << k + 1;
    }
}

TEST_F(OsServices, CopyFiles) {
    touch("a.grp", "A");
    touch("b.grp", "B");
    std::filesystem::create_directory("x.grp");
    std::filesystem::create_directory("out");

    IOsCopyFile("a.grp", "out/");  // keeps its name
    EXPECT_EQ(harness::fileBytes("out/a.grp"), "A");
    IOsCopyFile("b.grp", "out/a.grp");  // replaces
    EXPECT_EQ(harness::fileBytes("out/a.grp"), "B");
    IOsCopyFile("a.grp", "a.grp");
    EXPECT_EQ(WInfoError(1), 55);
    IOsCopyFile("   ", "out/");
    EXPECT_EQ(WInfoError(1), 0);

    std::filesystem::create_directory("all");
    IOsCopyFile((dir / "*.grp").string(), "all");  // directories that match are skipped
    EXPECT_EQ(harness::fileBytes("all/a.grp"), "A");
    EXPECT_EQ(harness::fileBytes("all/b.grp"), "B");
    EXPECT_FALSE(std::filesystem::exists("all/x.grp"));
    EXPECT_EQ(WInfoError(1), 0);

    IOsCopyFile("*.none", "all/");
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_EQ(WInfoError(3), ENOENT);
    IOsCopyFile("missing.grp", "all/");
    EXPECT_EQ(WInfoError(1), 13);

    // A target longer than 260 characters is used whole, never cut to another name.
    const std::filesystem::path deep = dir / std::string(100, 'd') / std::string(100, 'e') / std::string(100, 'f');
    std::filesystem::create_directories(deep);
    IOsCopyFile("a.grp", (deep / "a.grp").string());
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(harness::fileBytes((deep / "a.grp").string()), "A");
}

TEST_F(OsServices, DirectorySearchAndDelete) {
    touch("b.dat", std::string(2048, 'x'));
    touch("a.dat", "x");
    char name[40];
    vl::padCopy("*.dat", name);
    int attributes = 0, dateTime = 0, size = 0, found = 0, osError = 0;
    YYFindFirst(1 | 2 | 4, attributes, dateTime, size, found, osError, name);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(text(name), "a.dat");
    EXPECT_TRUE(IOsFileExists("b.dat"));  // a file test ends no search under way
    EXPECT_EQ(size, 1);
    EXPECT_GE((static_cast<unsigned>(dateTime) >> 25) + 1980, 2020u);
    YYFindFirst(8, attributes, dateTime, size, found, osError, name);
    EXPECT_EQ(text(name), "b.dat");
    EXPECT_EQ(size, 2);
    YYFindFirst(0, attributes, dateTime, size, found, osError, name);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(osError, 0);
    YYFindClose();

    YYFileDelete(osError, "a.dat  ");
    EXPECT_EQ(osError, 0);
    EXPECT_FALSE(std::filesystem::exists("a.dat"));
    YYFileDelete(osError, "a.dat");
    EXPECT_EQ(osError, ENOENT);
    EXPECT_EQ(YYOsLastError(), ENOENT);  // the system's code of that last failure
}

TEST_F(OsServices, CommandsReachTheProgramUnchanged) {
    IOsCommand("    ");
    EXPECT_EQ(WInfoError(1), 0);

    int exitCode = -1;
    long long handle = -1;
    IOsCommand("touch \"a $HOME b.txt\" 'q'", 2, std::nullopt, &handle, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists("a $HOME b.txt"));
    EXPECT_TRUE(std::filesystem::exists("'q'"));
    IOsCommand("sh -c \"exit 3\"", 2, std::nullopt, nullptr, &exitCode);
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(WInfoError(1), 0);
    // Through the command interpreter the line's redirection writes the file; without it the
    // words are the program's arguments.
    IOsCommand("echo said > said.txt", 2, std::nullopt, nullptr, &exitCode);
    EXPECT_FALSE(std::filesystem::exists("said.txt"));
    IOsCommand("echo said > said.txt", 2 | 16, std::nullopt, nullptr, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(harness::fileBytes("said.txt"), "said\n");

    // Not waited for: the handle names the running process.
    IOsCommand("sleep 5", 0, std::nullopt, &handle);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(::kill(static_cast<pid_t>(handle), SIGKILL), 0);
    ::waitpid(static_cast<pid_t>(handle), nullptr, 0);
}

TEST_F(OsServices, CommandTimeLimits) {
    int waits = 0;
    vl::setCommandWaitHook([&] { ++waits; });
    long long handle = 0;
    int exitCode = -1;
    // Ended when the limit passes (milliseconds).
    auto start = std::chrono::steady_clock::now();
    IOsCommand("sleep 5", 2 | 4 | 8, 200, &handle, &exitCode);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(WInfoError(1), 1034);
    EXPECT_EQ(exitCode, 0);
    EXPECT_GT(waits, 0);
    // Left running after a limit of one second; the open handle comes back.
    start = std::chrono::steady_clock::now();
    IOsCommand("sleep 5", 2, 1, &handle);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(WInfoError(1), 1034);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(::kill(static_cast<pid_t>(handle), SIGKILL), 0);
    ::waitpid(static_cast<pid_t>(handle), nullptr, 0);
    // A limit in seconds too long for milliseconds in 32 bits is a long wait, not one that
    // wrapped round to 704 ms.
    exitCode = -1;
    IOsCommand("sleep 2", 2, 4294968, nullptr, &exitCode);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(exitCode, 0);
    vl::setCommandWaitHook(nullptr);
}

// The system's refusals are error 13, with its code for WInfoError(3): a working directory that
// was removed under the program, and a wait for a command whose end the system did not keep.
TEST_F(OsServices, RefusalsOfTheSystemAreError13) {
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(dir / "gone");
    char buffer[300];
    IOsDirName(buffer);
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_EQ(WInfoError(3), ENOENT);
    EXPECT_EQ(text(buffer), "");
    IOsFullPathname("manual.pdf", buffer);
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_EQ(text(buffer), "");
    std::filesystem::current_path(dir);

    // SIGCHLD ignored: the system reaps the command itself, and the wait finds no child.
    struct sigaction ignore {}, kept {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGCHLD, &ignore, &kept);
    IOsCommand("true", 2);
    ::sigaction(SIGCHLD, &kept, nullptr);
    EXPECT_EQ(WInfoError(1), 13);
    EXPECT_EQ(WInfoError(3), ECHILD);

    // A program that cannot be started is the start's failure, waited for or not; through the
    // command interpreter the interpreter starts and says so in its exit code.
    for (int options : {0, 2}) {
        long long handle = -1;
        IOsCommand("no-such-program-here arg", options, std::nullopt, &handle);
        EXPECT_EQ(WInfoError(1), 13) << options;
        EXPECT_EQ(WInfoError(3), ENOENT) << options;
    }
    int exitCode = -1;
    IOsCommand("no-such-program-here arg", 2 | 16, std::nullopt, nullptr, &exitCode);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(exitCode, 127);
}

}  // namespace

/*
 * Starts, watches and ends child processes, runs shell commands over pipes, and wraps directory,
 * file, environment and user calls, all through POSIX. A process started by YYProgramStart or
 * YYPipeOpen is known by its id alone, which the caller passes to YYProcessStatus until it reports
 * the end, or to YYProcessClose or YYProcessTerminate. A pipe has its own lifetime: YYPipeClose
 * closes the descriptor but does not wait for the process behind it. No state is kept here between
 * calls, and names go through systemName before the system sees them.
 */
#include "toolkit/base/osbackends.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"

extern char** environ;

namespace {

std::string systemName(std::string_view text) { return std::string(vl::platformText(text)); }

// The failing call must stand directly in the argument, so that errno is read before another call
// can change it.
int resultOf(int status) { return status == 0 ? 0 : errno; }

pid_t pidOf(long long process) { return static_cast<pid_t>(process); }

// One byte from the pipe: 1 read, 0 the pipe has ended, -1 a failure.
int readByte(int pipe, char& c) {
    for (;;) {
        const ssize_t n = ::read(pipe, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        return n > 0 ? 1 : n == 0 ? 0 : -1;
    }
}

}  // namespace

int YYProgramStart(std::string_view command, long long& process) {
    int exitCode = 0, error = 0, osError = 0;
    // Options 0 means no waiting, so the limit of -1 and the exit code play no part. A failed
    // start puts its code in osError, which makes the separate error value redundant here.
    YYRunCommand(0, -1, process, exitCode, error, osError, command);
    return osError;
}

int YYProcessStatus(long long process, int& running, int& exitCode) {
    int status = 0;
    // WNOHANG makes waitpid return at once: 0 while the child runs, its id once it has ended. That
    // second answer also reaps the child. On failure running and exitCode keep the caller's
    // values.
    const pid_t r = ::waitpid(pidOf(process), &status, WNOHANG);
    if (r < 0) return errno;
    running = r == 0 ? 1 : 0;
    // A child ended by a signal gets 128 plus the signal number, as shells do: SIGKILL is 9, so
    // 137.
    if (r != 0) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 0;
    return 0;
}

void YYProcessClose(long long process) {
    int status = 0;
    if (process > 0) ::waitpid(pidOf(process), &status, WNOHANG);
}

int YYProcessTerminate(long long process, int /*exitCode*/) {
    // Zero or a negative id would make kill signal a whole process group, or every process it may
    // reach, instead of one process.
    if (process <= 0) return EINVAL;
    return resultOf(::kill(pidOf(process), SIGKILL));
}

int YYPipeOpen(std::string_view command, int mode, int& pipe, long long& process) {
    pipe = -1;
    int ends[2];
    if (::pipe(ends) != 0) return errno;
    // The child's end replaces its standard output and error (mode 0) or its standard input.
    const int childEnd = mode == 0 ? ends[1] : ends[0], ownEnd = mode == 0 ? ends[0] : ends[1];
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The child must not keep our end. With a pipe to its input it would hold a write end itself
    // and never see the end of that input.
    posix_spawn_file_actions_addclose(&actions, ownEnd);
    if (mode == 0) {
        posix_spawn_file_actions_adddup2(&actions, childEnd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, childEnd, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, childEnd, STDIN_FILENO);
    }
    posix_spawn_file_actions_addclose(&actions, childEnd);
    // Group 0 makes the child the leader of a new group numbered by its own id, so terminal
    // signals to our group, such as an interrupt, do not reach it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string line = systemName(command);
    char shell[] = "/bin/sh", dashC[] = "-c";
    char* argv[] = {shell, dashC, line.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error code instead of setting errno. The command text in line must
    // stay alive until this call, since argv points into it. Our copy of the child's end is closed
    // afterwards either way; while it stayed open, a reader here would not see the pipe end.
    const int e = ::posix_spawn(&pid, shell, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(childEnd);
    if (e != 0) {
        ::close(ownEnd);
        return e;
    }
    pipe = ownEnd;
    process = pid;
    return 0;
}

int YYPipeReadLine(int pipe, std::span<char> text) {
    std::string line;
    char c = 0;
    int got = readByte(pipe, c);
    if (got <= 0) {
        vl::padCopy("", text);
        return 1;
    }
    // Line ends are tested before the length, so a line that exactly fills the text still consumes
    // its own line feed. With room for 3, "abcde" gives "abc", and "de" with its line feed is read
    // and dropped, leaving the next call at the next line.
    for (; got > 0; got = readByte(pipe, c)) {
        if (c == '\n') break;
        if (c == '\r') {
            // A line feed after the carriage return belongs to it; anything else is dropped too.
            readByte(pipe, c);
            break;
        }
        if (line.size() == text.size()) {
            while (c != '\n' && readByte(pipe, c) > 0) {}
            break;
        }
        line += c;
    }
    vl::padCopy(line, text);
    return 0;
}

int YYPipeWrite(int pipe, const char* bytes, int count) {
    // A pipe may take fewer bytes than offered, so the loop goes on from the first unwritten one.
    // An interrupted call is repeated, and a count of 0 succeeds without writing.
    for (int done = 0; done < count;) {
        const ssize_t n = ::write(pipe, bytes + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 1;
        done += static_cast<int>(n);
    }
    return 0;
}

void YYPipeClose(int pipe) {
    // The test accepts the -1 that YYPipeOpen leaves when it fails.
    if (pipe >= 0) ::close(pipe);
}

int YYDirectorySet(std::string_view name) { return resultOf(::chdir(systemName(name).c_str())); }
// Mode 0777 is narrowed by the process's umask. One level is made; the parent must exist.
int YYDirectoryCreate(std::string_view name) { return resultOf(::mkdir(systemName(name).c_str(), 0777)); }
int YYDirectoryRemove(std::string_view name) { return resultOf(::rmdir(systemName(name).c_str())); }
int YYFileMove(std::string_view from, std::string_view to) {
    return resultOf(::rename(systemName(from).c_str(), systemName(to).c_str()));
}

int YYShortPathName(std::string_view name, std::span<char> text) {
    const std::string path = systemName(name);
    struct stat info {};
    // A name that does not exist gives the system's code and leaves the text as it was.
    if (::stat(path.c_str(), &info) != 0) return errno;
    vl::padCopy(path, text);
    return 0;
}

int YYFileAttributesSet(std::string_view name, int attributes) {
    const std::string path = systemName(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    const mode_t writable = S_IWUSR | S_IWGRP | S_IWOTH;
    // 0644 becomes 0444 with bit 1 and 0444 becomes 0644 without it. The mask in the chmod call
    // removes the file-type bits that st_mode also carries.
    const mode_t mode = (attributes & 1) ? (info.st_mode & ~writable) : (info.st_mode | S_IWUSR);
    return resultOf(::chmod(path.c_str(), mode & 07777));
}

int YYVariableSet(std::string_view name, std::string_view value) {
    const std::string n = systemName(name);
    // A value of blanks alone counts as empty and deletes the variable too.
    if (vl::trimmed(value).empty()) return resultOf(::unsetenv(n.c_str()));
    return resultOf(::setenv(n.c_str(), systemName(value).c_str(), 1));
}

int YYUserName(std::span<char> text, int& cut) {
    cut = 0;
    const passwd* pw = ::getpwuid(::geteuid());
    // getpwuid may find no entry without setting errno; ENOENT then keeps the failure from looking
    // like success.
    if (pw == nullptr) return errno != 0 ? errno : ENOENT;
    const std::string name = pw->pw_name;
    cut = name.size() > text.size() ? 1 : 0;
    vl::padCopy(name, text);
    return 0;
}

bool YYUserIsAdministrator() {
    if (::geteuid() == 0) return true;
    // The first call asks only for the number of supplementary groups, which sizes the list for
    // the second.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, groups.data()) < 0) return false;
    for (const gid_t g : groups)
        if (const group* gr = ::getgrgid(g))
            for (const char* admin : {"sudo", "wheel", "admin"})
                if (std::string(gr->gr_name) == admin) return true;
    return false;
}

/*
 * Starts programs by fork or posix_spawn and bounds the wait for them by polling waitpid against a
 * steady-clock deadline. startTied leaves its child running and hands the pid to the caller, who
 * ends it through endChild; runToEnd takes the same way out when its limit passes.
 */
#include "tests/harness/childprocess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/desktop/launcher.h"

extern char** environ;

namespace harness {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> argumentVector(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers lead into the caller's strings, so argv must outlive the returned vector
    // unchanged.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

std::string onSearchPath(const std::string& program) { return plat::DesktopLauncher().findProgram(program); }

// Waits for the child to end until the deadline; true once it has ended and is reaped (or is no
// child to wait for).
bool reapedBy(pid_t pid, Clock::time_point deadline, int* status = nullptr) {
    for (;;) {
        const pid_t r = ::waitpid(pid, status, WNOHANG);
        // An error such as ECHILD counts as ended and leaves *status as the caller set it.
        if (r == pid || (r < 0 && errno != EINTR)) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int startTied(const std::vector<std::string>& argv, int keepOpen) {
    const std::string program = onSearchPath(argv.front());
    if (program.empty()) return 0;
    // Built before the fork, since allocating in the child of a threaded process could hang on a
    // heap lock another thread held.
    std::vector<char*> args = argumentVector(argv);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would send no signal; the changed parent pid
        // gives that away.
        if (::getppid() != parent) ::_exit(127);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepOpen) ::close(fd);
        ::execv(program.c_str(), args.data());
        ::_exit(127);
    }
    return child > 0 ? child : 0;
}

bool endChild(int pid, std::chrono::milliseconds grace) {
    if (pid <= 0) return true;
    ::kill(pid, SIGTERM);
    if (reapedBy(pid, Clock::now() + grace)) return true;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return false;
}

RunEnd runToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    const std::string program = onSearchPath(argv.front());
    std::vector<char*> args = argumentVector(argv);
    pid_t pid = 0;
    if (program.empty() || ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0)
        return RunEnd::CannotStart;
    // Stays -1 if waitpid fails, which WIFEXITED rejects, so the run counts as Failed.
    int status = -1;
    if (!reapedBy(pid, Clock::now() + limit, &status)) {
        endChild(pid);
        return RunEnd::TimedOut;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunEnd::Succeeded : RunEnd::Failed;
}

}  // namespace harness

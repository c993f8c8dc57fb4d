// The program started where there is no display (a shell without X, a session whose DISPLAY
// was not passed on or was set to nothing): it says so in one line, with how to give it one, and ends failing, without
// an abort.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>


extern char** environ;

namespace {

struct Ending {
    int status = -1;  // the wait status, -1 when the program did not end within the limit
    std::string output;
};

// The program run with this environment's variables but the display's, DISPLAY set to nothing
// when asked, and QT_QPA_PLATFORM set when given; what it writes to its standard output and
// error, and how it ended.
Ending runWithoutDisplay(const std::string& platform, bool emptyDisplay) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("QT_QPA_PLATFORM=") ||
            v.starts_with("XDG_SESSION_TYPE="))
            continue;
        variables.push_back(v);
    }
    if (emptyDisplay) variables.push_back("DISPLAY=");
    if (!platform.empty()) variables.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> env;
    for (std::string& v : variables) env.push_back(v.data());
    env.push_back(nullptr);
    std::string program = VL_PROGRAM_FILE;
    char* argv[] = {program.data(), nullptr};

    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Ending run;
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            run.status = status;
            return run;
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return run;
}

}  // namespace

TEST(FlowNoDisplay, TheProgramSaysSoInOneLineAndEndsFailing) {
    // DISPLAY left out, and DISPLAY= (set to nothing), each told as it is.
    const struct {
        bool emptyDisplay;
        const char* why;
    } cases[] = {{false, "DISPLAY is not set"}, {true, "DISPLAY is set but empty"}};
    for (const auto& c : cases)
        for (const std::string platform : {"", "xcb"}) {
            SCOPED_TRACE("QT_QPA_PLATFORM=" + platform + (c.emptyDisplay ? ", DISPLAY=" : ""));
            const Ending run = runWithoutDisplay(platform, c.emptyDisplay);
            ASSERT_NE(run.status, -1) << "the program did not end within 60 s";
            ASSERT_TRUE(WIFEXITED(run.status)) << "the program died of signal " << WTERMSIG(run.status) << ":\n"
                                               << run.output;
            EXPECT_NE(WEXITSTATUS(run.status), 0);
            EXPECT_EQ(run.output, std::string("Vellisont: no display found (") + c.why +
                                      "); run it on an X display: set DISPLAY to one (DISPLAY=:0), or start it "
                                      "with xvfb-run -a.\n");
        }
}

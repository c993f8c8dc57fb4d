// The programs a test runs beside itself end within seconds when the test is done with them,
// also one that ignores SIGTERM, and none is left unreaped; the private desktop stops so too.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/harness/childprocess.h"
#include "tests/harness/xdesktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kIgnoresTerm = "trap '' TERM; exec sleep 60";

// Is this our child, ended and reaped? (waitpid then knows no such child.)
bool reaped(int pid) { return ::waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// Waits until the child runs the program of this name (the shell has made its arrangements and
// replaced itself).
bool runs(int pid, const std::string& name) {
    for (auto waited = 0ms; waited < 10s; waited += 10ms) {
        std::string comm;
        std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), comm);
        if (comm == name) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(ChildProcess, EndsAChildWithinSecondsWhetherItHeedsTermOrNot) {
    const struct {
        std::string script;
        bool heedsTerm;
    } cases[] = {{"exec sleep 60", true}, {kIgnoresTerm, false}};
    for (const auto& c : cases) {
        const int pid = harness::startTied({"sh", "-c", c.script});
        ASSERT_GT(pid, 0) << c.script;
        ASSERT_TRUE(runs(pid, "sleep")) << c.script;
        const auto begun = Clock::now();
        EXPECT_EQ(harness::endChild(pid, 500ms), c.heedsTerm) << c.script;
        EXPECT_LT(Clock::now() - begun, 3s) << c.script;
        EXPECT_TRUE(reaped(pid)) << c.script;
    }
}

TEST(ChildProcess, RunToEndTellsHowItEndedAndEndsOneThatRunsOn) {
    const struct {
        std::vector<std::string> argv;
        harness::RunEnd end;
    } cases[] = {
        {{"true"}, harness::RunEnd::Succeeded},
        {{"sh", "-c", "exit 3"}, harness::RunEnd::Failed},
        {{"no-such-program-of-ours"}, harness::RunEnd::CannotStart},
        {{"sleep", "60"}, harness::RunEnd::TimedOut},
        {{"sh", "-c", kIgnoresTerm}, harness::RunEnd::TimedOut},
    };
    for (const auto& c : cases) {
        const auto begun = Clock::now();
        EXPECT_EQ(harness::runToEnd(c.argv, 300ms), c.end) << c.argv.back();
        EXPECT_LT(Clock::now() - begun, 6s) << c.argv.back();
    }
    // Nothing is left to reap.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

// A window manager that ignores SIGTERM (its shell does, and waits on it) is killed: the
// desktop stops within seconds and leaves no child behind.
TEST(XDesktop, StopsWithinSecondsWhenTheWindowManagerIgnoresTerm) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vellisont-stubborn-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string manager = (folder / "stubborn-openbox").string();
    std::ofstream(manager) << "#!/bin/sh\ntrap '' TERM\nopenbox &\nwait\n";
    ::chmod(manager.c_str(), 0755);

    std::string why;
    ASSERT_TRUE(xdesktop::start(manager, why)) << why;
    const std::vector<int> started = xdesktop::processes();
    ASSERT_EQ(started.size(), 2u);
    const auto begun = Clock::now();
    xdesktop::stop();
    EXPECT_LT(Clock::now() - begun, 10s);
    EXPECT_FALSE(xdesktop::running());
    EXPECT_TRUE(xdesktop::processes().empty());
    for (int pid : started) EXPECT_TRUE(reaped(pid)) << pid;
    std::filesystem::remove_all(folder);
}

}  // namespace

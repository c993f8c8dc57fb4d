// The desktop's launcher as far as it can run without opening anything: programs on the
// search path, waited commands and their exit status, and ending what runs unwaited.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <signal.h>

#include "platform/desktop/launcher.h"
#include "tests/harness/guiharness.h"

namespace {

TEST(DesktopLauncher, FindsProgramsAndRunsCommands) {
    plat::DesktopLauncher l;
    EXPECT_FALSE(l.findProgram("sh").empty());
    EXPECT_TRUE(l.findProgram("no-such-program-of-ours").empty());
    EXPECT_EQ(l.run("exit 3", true), 3);
    EXPECT_EQ(l.run("printf '%s' 'a b' > out.txt", true), 0);
    std::string text;
    std::getline(std::ifstream("out.txt"), text);
    EXPECT_EQ(text, "a b");

    // A command run without waiting runs until stopStarted ends it.
    EXPECT_EQ(l.run("echo $$ > pid.tmp && mv pid.tmp pid.txt; exec sleep 60", false), 0);
    for (int k = 0; k < 500 && !std::filesystem::exists("pid.txt"); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid_t pid = 0;
    std::ifstream("pid.txt") >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0);
    l.stopStarted();
    EXPECT_EQ(::kill(pid, 0), -1);  // ended and reaped
}

}  // namespace

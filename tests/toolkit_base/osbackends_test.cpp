// The operating-system back ends offered beside the public routines: processes and pipes,
// directories and names, the environment and the user.
#include "toolkit/base/osbackends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "sandbox.h"
#include "toolkit/base/stringutils.h"

namespace {

// Gives the tests a way to compare blank-filled character arrays and to wait for a child process
// without hanging.
class OsBackEnds : public Sandbox {
protected:
    static std::string text(std::span<const char> t) { return std::string(vl::trimmed(std::string_view(t.data(), t.size()))); }
    // Waits for the process to end; its exit code.
    static int ended(long long process) {
        // Polls up to 500 times with 10 ms between, about five seconds, so a stuck process fails
        // the test instead of blocking it. Call it once per process: after the end has been
        // reported, a further status query fails.
        int running = 1, exitCode = -1;
        for (int k = 0; k < 500 && running; ++k) {
            EXPECT_EQ(YYProcessStatus(process, running, exitCode), 0);
            if (running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(running, 0);
        return exitCode;
    }
};

TEST_F(OsBackEnds, PipesCarryLinesBothWays) {
    int pipe = -1;
    long long process = 0;
    // Mode 0 reads what the command prints, its error output included, which is why "err" arrives
    // as a line.
    ASSERT_EQ(YYPipeOpen("printf 'one\\r\\ntwo\\nthree and more\\n'; echo err >&2; exit 4", 0, pipe, process), 0);
    // Shorter than the third line on purpose: "three and more" is cut to "three" and its rest
    // dropped, as the next read gives "err".
    char line[5];
    const struct {
        const char* text;
        int result;
    } lines[] = {{"one", 0}, {"two", 0}, {"three", 0}, {"err", 0}, {"", 1}};
    for (const auto& l : lines) {
        EXPECT_EQ(YYPipeReadLine(pipe, line), l.result) << l.text;
        EXPECT_EQ(std::string(line, 5), (std::string(l.text) + "     ").substr(0, 5));
    }
    // The exit code is still available after the pipe is closed, since the process has its own
    // handle.
    YYPipeClose(pipe);
    EXPECT_EQ(ended(process), 4);

    ASSERT_EQ(YYPipeOpen("cat > piped.txt", 1, pipe, process), 0);
    EXPECT_EQ(YYPipeWrite(pipe, "abc\n", 4), 0);
    // Closing is what gives cat its end of input; without it the process would not finish.
    YYPipeClose(pipe);
    EXPECT_EQ(ended(process), 0);
    EXPECT_EQ(harness::fileBytes("piped.txt"), "abc\n");
    EXPECT_EQ(YYPipeWrite(pipe, "x", 1), 1);  // closed
}

TEST_F(OsBackEnds, AProgramStartedRunsUntilTerminated) {
    long long process = 0;
    // Thirty seconds is far beyond the wait in ended, so an end seen there comes from the
    // termination.
    ASSERT_EQ(YYProgramStart("sleep 30", process), 0);
    int running = 0, exitCode = -1;
    EXPECT_EQ(YYProcessStatus(process, running, exitCode), 0);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(YYProcessTerminate(process, 0), 0);
    EXPECT_NE(ended(process), 0);
    EXPECT_NE(YYProcessStatus(process, running, exitCode), 0);  // gone
    YYProcessClose(process);
}

TEST_F(OsBackEnds, DirectoriesNamesAndAttributes) {
    EXPECT_EQ(YYDirectoryCreate("made  "), 0);
    EXPECT_EQ(YYDirectoryCreate("made"), EEXIST);
    // Relative names from here on lie inside "made", until the step back to "..".
    EXPECT_EQ(YYDirectorySet("made"), 0);
    EXPECT_EQ(std::filesystem::current_path(), dir / "made");
    std::ofstream("a.txt") << "x";
    EXPECT_EQ(YYFileMove("a.txt", "b.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists("b.txt"));
    char name[40];
    EXPECT_EQ(YYShortPathName("b.txt", name), 0);
    EXPECT_EQ(text(name), "b.txt");
    EXPECT_EQ(YYShortPathName("none.txt", name), ENOENT);
    // 1 takes away every write permission, and 128 gives at least the owner's back.
    EXPECT_EQ(YYFileAttributesSet("b.txt", 1), 0);
    struct stat info {};
    ::stat("b.txt", &info);
    EXPECT_EQ(info.st_mode & 0222, 0u);
    EXPECT_EQ(YYFileAttributesSet("b.txt", 128), 0);
    ::stat("b.txt", &info);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
    EXPECT_EQ(YYDirectorySet(".."), 0);
    // Only an empty directory can be removed, and b.txt is still in it.
    EXPECT_EQ(YYDirectoryRemove("made"), ENOTEMPTY);
    std::filesystem::remove("made/b.txt");
    EXPECT_EQ(YYDirectoryRemove("made"), 0);
}

TEST_F(OsBackEnds, TheEnvironmentAndTheUser) {
    EXPECT_EQ(YYVariableSet("VL_BACKEND_VAR", "set "), 0);
    EXPECT_STREQ(std::getenv("VL_BACKEND_VAR"), "set");
    EXPECT_EQ(YYVariableSet("VL_BACKEND_VAR", ""), 0);  // deletes it
    EXPECT_EQ(std::getenv("VL_BACKEND_VAR"), nullptr);

    char name[64];
    int cut = -1;
    EXPECT_EQ(YYUserName(name, cut), 0);
    EXPECT_FALSE(text(name).empty());
    EXPECT_EQ(cut, 0);
    char one[1];
    EXPECT_EQ(YYUserName(one, cut), 0);
    // One character holds a one-letter name whole, so the flag is expected only for longer names.
    EXPECT_EQ(cut, text(name).size() > 1 ? 1 : 0);
    // Only root is certain to be an administrator; for other users the answer depends on the
    // machine.
    if (::geteuid() == 0) {
        EXPECT_TRUE(YYUserIsAdministrator());
    }
}

}  // namespace

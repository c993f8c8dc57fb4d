// The display going away under the program (an X server ended, a forwarded session dropped): the
// program itself, run as the engineer runs it on an X server of its own, ends without a crash,
// with a status that says it failed, and leaves its project's files as they were.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "model/defaultnewinputfile.h"
#include "model/saveinputtxtfile.h"
#include "model/saveprojectfiles.h"
#include "tests/harness/childprocess.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/harness/xdesktop.h"

namespace {

using Clock = std::chrono::steady_clock;

// Does a window of the server bear this title? Without a window manager the program's top-level
// windows are the root window's children.
bool windowTitled(xcb_connection_t* x, const std::string& title) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        if (name)
            found = std::string(static_cast<const char*>(xcb_get_property_value(name)),
                                static_cast<std::size_t>(xcb_get_property_value_length(name))) == title;
        std::free(name);
    }
    std::free(tree);
    return found;
}

// Waits until a window of the display bears the title; false when none did within the limit.
bool waitForWindow(const std::string& display, const std::string& title, std::chrono::seconds limit) {
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    bool shown = false;
    for (const auto end = Clock::now() + limit; !xcb_connection_has_error(x) && Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(200)))
        if ((shown = windowTitled(x, title))) break;
    xcb_disconnect(x);
    return shown;
}

// The wait status of the child's end, -1 when it did not end within the limit.
int endOf(int pid, std::chrono::seconds limit) {
    for (const auto end = Clock::now() + limit; Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    }
    return -1;
}

}  // namespace

// A project open from the command line, then the X server ended under it.
TEST(FlowDisplayGone, TheProgramEndsFailingAndLeavesItsProjectAsItWas) {
    const std::string project = harness::testPath("quay.grp"), companion = companionFileName(project);
    DEFAULTNEWINPUTFILE();
    ASSERT_TRUE(saveProjectFiles(project).whole());
    const std::string projectBytes = harness::fileBytes(project), companionBytes = harness::fileBytes(companion);

    std::string why;
    const xdesktop::Server server = xdesktop::startServer(why);
    ASSERT_NE(server.pid, 0) << why;
    // The program on that server alone. A fault the address sanitizer finds (in the test build)
    // aborts it, so that its end is not taken for Qt's exit.
    ::setenv("DISPLAY", server.display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus", 1);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", ((sanitizer ? std::string(sanitizer) + ":" : "") + "abort_on_error=1").c_str(), 1);
    const int program = harness::startTied({VL_PROGRAM_FILE, project});
    ASSERT_NE(program, 0);
    const bool opened = waitForWindow(server.display, "Vellisont 2  -  [" + project + "]", std::chrono::seconds(120));
    EXPECT_TRUE(opened) << "the project's window did not show within 120 s";

    harness::endChild(server.pid);
    const int status = endOf(program, std::chrono::seconds(60));
    if (status == -1) harness::endChild(program);
    ASSERT_NE(status, -1) << "the program did not end within 60 s of its display";
    ASSERT_TRUE(WIFEXITED(status)) << "the program died of signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(harness::fileBytes(project), projectBytes);
    EXPECT_EQ(harness::fileBytes(companion), companionBytes);
}

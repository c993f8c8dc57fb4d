// Media files as a program plays them: the command strings of a device opened by name, and a
// video played in a window, whose device goes at its end or with the window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/drawing/widgetimage.h"
#include "platform/windows/eventloop.h"
#include "tests/harness/testfiles.h"
#include "tests/harness/testvideo.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/core/desktop/media.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

class Media : public Toolkit {
protected:
    void SetUp() override {
        Toolkit::SetUp();
        // Half a second at 10 frames a second, red then green.
        clip = harness::testPath("clip.y4m");
        harness::writeTestVideo(clip, 32, 24, 10, {0x0000FF, 0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00});
    }
    void TearDown() override {
        mediaDevicesCloseAll();
        Toolkit::TearDown();
    }
    // The answer of a command that must succeed.
    static std::string ask(const std::string& command) {
        int result = -1;
        std::string reply;
        YYMciString(result, command, &reply);
        EXPECT_EQ(result, 0) << command;
        return reply;
    }
    std::string clip;
};

TEST_F(Media, ADeviceOpenedByNamePlaysStretchesAndTellsItsState) {
    EXPECT_GT(std::stoi(ask("open \"" + clip + "\" type digitalvideo alias film wait")), 0) << "its number";
    EXPECT_EQ(ask("status film length"), "500");
    EXPECT_EQ(ask("status FILM mode"), "stopped");
    ask("play film from 100 to 300 wait");
    EXPECT_EQ(ask("status film position"), "300");
    EXPECT_EQ(ask("status film mode"), "stopped");
    ask("play film wait");
    EXPECT_EQ(ask("status film position"), "500");
    ask("play film from 0 notify");
    EXPECT_EQ(ask("status film mode"), "playing");
    ask("stop film");
    EXPECT_EQ(ask("status film mode"), "stopped");

    const std::string notes = harness::testPath("notes.avi");
    harness::writeFileBytes(notes, std::string("Notes, not a film.\n"));
    const struct {
        std::string command;
        int error;
    } refused[] = {
        {"", MediaNoCommand},
        {"pause film", MediaUnknownCommand},
        {"play", MediaMissingDeviceName},
        {"play reel", MediaUnknownDevice},
        {"play film from x", MediaBadInteger},
        {"play film to 900", MediaOutOfRange},
        {"play film from 300 to 100", MediaOutOfRange},
        {"play film loudly", MediaUnknownKeyword},
        {"status film", MediaMissingParameter},
        {"status film colour", MediaUnknownKeyword},
        {"open \"" + clip + "\" alias film", MediaNameInUse},
        {"open \"" + clip, MediaNoClosingQuote},
        {"open " + harness::testPath("missing.y4m"), MediaFileNotFound},
        {"open \"" + notes + "\"", MediaNotMedia},
        {"open cdaudio", MediaNoDevice},
        {"open \"" + clip + "\" type sequencer", MediaNoDevice},
    };
    for (const auto& c : refused) {
        int result = 0;
        std::string reply = "kept?";
        YYMciString(result, c.command, &reply);
        EXPECT_EQ(result, c.error) << c.command;
        EXPECT_EQ(reply, "") << c.command;
    }
    ask("close film");
    int result = 0;
    YYMciString(result, "status film mode");
    EXPECT_EQ(result, MediaUnknownDevice);
}

// YYMciPlay shows the video in the current window's client area; the window remembers the
// device until the play comes to its end or the window closes.
TEST_F(Media, AVideoPlaysInTheCurrentWindowUntilItsEndOrTheWindowGoes) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.width = 200, .height = 150, .title = "Film"});
    ASSERT_GT(n, 0);
    ASSERT_EQ(WindowTable.currentWindow, n);
    const std::string status = "status \"" + clip + "\" ";

    int error = -1;
    YYMciPlay(-1, -1, MediaNoWait, error, clip);
    ASSERT_EQ(error, 0);
    const int first = WindowTable.mediaDevice(n);
    EXPECT_GT(first, 0);
    EXPECT_EQ(ask(status + "mode"), "playing");
    // The first picture arrives while the program waits for the user.
    const auto red = [&] { return (plat::widgetImage(*WindowTable.client(n))->pixel(16, 12) & 0xFF) == 0xFF; };
    const auto start = std::chrono::steady_clock::now();
    plat::runEventsUntil([&] { return red() || std::chrono::steady_clock::now() - start > std::chrono::seconds(5); });
    EXPECT_TRUE(red()) << "red in the client's top left corner";

    // Played again: the window's device before goes, the new one waits for its stretch.
    YYMciPlay(100, 300, 0, error, clip);
    ASSERT_EQ(error, 0);
    const int second = WindowTable.mediaDevice(n);
    EXPECT_NE(second, first);
    EXPECT_EQ(ask(status + "position"), "300");
    settle();
    EXPECT_EQ(WindowTable.mediaDevice(n), 0) << "closed at its end";
    int result = 0;
    YYMciString(result, status + "mode");
    EXPECT_EQ(result, MediaUnknownDevice);

    YYMciPlay(-1, -1, MediaNoWait | MediaFullScreen, error, clip);
    ASSERT_EQ(error, 0);
    WindowCloseChild(n);
    YYMciString(result, status + "mode");
    EXPECT_EQ(result, MediaUnknownDevice) << "gone with its window";

    WindowSelect(0);
    YYMciPlay(-1, -1, 0, error, harness::testPath("missing.y4m"));
    EXPECT_EQ(error, MediaFileNotFound);
    EXPECT_EQ(WindowTable.mediaDevice(0), 0);
}

}  // namespace

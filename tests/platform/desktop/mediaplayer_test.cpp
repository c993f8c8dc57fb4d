// A video file played through the desktop's media framework: its length, stretches played to
// their end points, the picture in a window's area or over the screen, and what it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/desktop/mediaplayer.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/widgetimage.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/harness/testvideo.h"

namespace {

// Builds a five-frame clip, plays stretches of it and checks position, picture and end report.
// Times are in milliseconds, so five frames at 10 a second give a length of 500. Each frame is one
// plain colour, which lets a single pixel tell which part of the clip is showing. Colours hold red
// in the lowest byte, then green, then blue.
constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Half a second at 10 frames a second: red, red, green, green, blue.
std::string clip() {
    const std::string path = harness::testPath("clip.y4m");
    harness::writeTestVideo(path, 32, 24, 10, {kRed, kRed, kGreen, kGreen, kBlue});
    return path;
}

std::unique_ptr<plat::DialogHost> window() {
    plat::DialogSpec spec;
    spec.caption = "Media";
    spec.width = 200;
    spec.height = 150;
    auto host = plat::DialogHost::create(nullptr, spec);
    // Shown and its events handled before the return, so that callers can map its corner to the
    // screen and read its pixels.
    host->setVisible(true);
    plat::processPendingEvents();
    return host;
}

// Compares each 8-bit channel alone and allows a difference of 24, since video colours need not
// come back exact: for an expected 255, 231 passes and 230 does not.
bool near(int colour, int expected) {
    for (int shift : {0, 8, 16})
        if (std::abs(((colour >> shift) & 255) - ((expected >> shift) & 255)) > 24) return false;
    return true;
}

TEST(MediaPlayer, AStretchStopsAtItsEndPointAndTheEndIsToldFromTheLoop) {
    // Starts as an error so that None below proves open() wrote it.
    plat::MediaOpenError error = plat::MediaOpenError::NotMedia;
    std::unique_ptr<plat::MediaPlayer> player = plat::MediaPlayer::open(clip(), error);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(error, plat::MediaOpenError::None);
    EXPECT_EQ(player->length(), 500);
    EXPECT_EQ(player->position(), 0);
    EXPECT_FALSE(player->playing());
    int finished = 0;
    player->setFinishedHandler([&] { ++finished; });
    auto host = window();
    player->showIn(host.get());

    // The waited play returns with the end point reached, but the handler runs only when events
    // are next processed.
    player->play(100, 300, true);
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->position(), 300);
    EXPECT_EQ(finished, 0) << "not from within the play";
    plat::processPendingEvents();
    EXPECT_EQ(finished, 1);
    // The picture at its own size in the area's top left corner, showing the frame reached.
    const plat::Rect shown = player->videoRect();
    const plat::Point corner = host->mapToGlobal({0, 0});
    EXPECT_EQ(shown, (plat::Rect{corner.x, corner.y, 32, 24}));
    const auto image = plat::widgetImage(*host);
    // Frames 2 and 3, from 200 to 400 ms, are both green, so the check holds on either side of 300
    // ms.
    EXPECT_TRUE(near(image->pixel(16, 12), kGreen)) << std::hex << image->pixel(16, 12);
    EXPECT_FALSE(near(image->pixel(40, 30), kGreen)) << "the area beside the picture";

    // With -1 for both points the play runs to the end of the file, onto the blue last frame.
    player->play(-1, -1, true);
    EXPECT_EQ(player->position(), 500);
    plat::processPendingEvents();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(near(plat::widgetImage(*host)->pixel(16, 12), kBlue)) << std::hex << plat::widgetImage(*host)->pixel(16, 12);
}

TEST(MediaPlayer, FullScreenLastsWhileItPlays) {
    plat::MediaOpenError error = plat::MediaOpenError::None;
    std::unique_ptr<plat::MediaPlayer> player = plat::MediaPlayer::open(clip(), error);
    ASSERT_NE(player, nullptr);
    bool finished = false;
    player->setFinishedHandler([&] {
        // Set before the reset, as the handler may be destroyed along with its player.
        finished = true;
        player.reset();  // the handler may let go of the player
    });
    player->setFullScreen(true);
    player->play(0, 200, false);
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(player->videoRect(), (plat::Rect{0, 0, 1366, 768}));
    const auto start = std::chrono::steady_clock::now();
    // The 20-second limit turns an end that is never reported into a failed check instead of a
    // hang.
    plat::runEventsUntil([&] { return finished || std::chrono::steady_clock::now() - start > std::chrono::seconds(20); });
    EXPECT_TRUE(finished);
    EXPECT_EQ(player, nullptr);
}

TEST(MediaPlayer, OnlyAMediaFileOpens) {
    plat::MediaOpenError error = plat::MediaOpenError::None;
    EXPECT_EQ(plat::MediaPlayer::open(harness::testPath("missing.y4m"), error), nullptr);
    EXPECT_EQ(error, plat::MediaOpenError::NoFile);
    // The name promises a film but the contents are text: the refusal goes by the contents.
    const std::string text = harness::testPath("notes.avi");
    harness::writeFileBytes(text, std::string("These are notes, not a film.\n"));
    EXPECT_EQ(plat::MediaPlayer::open(text, error), nullptr);
    EXPECT_EQ(error, plat::MediaOpenError::NotMedia);
}

}  // namespace

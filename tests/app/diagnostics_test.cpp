// The diagnostics of a failed picture bitmap: the system's error in a box and the bitmaps in
// the debug file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/diagnostics.h"
#include "app/opendefaultwindowinput.h"
#include "input/inputstate.h"
#include "platform/drawing/surface.h"
#include "tests/app/shellfixture.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

namespace {

class Diagnostics : public Shell {};

TEST_F(Diagnostics, TheBitmapListingWithNoneAndWithTwoBitmaps) {
    start();
    REPORTBITMAPSIZES();
    int a = 0, gone = 0, b = 0;
    WBitmapCreate(a, 10, 20);
    WBitmapCreate(gone, 5, 5);
    WBitmapCreate(b, 30, 40);
    WBitmapDestroy(gone);
    REPORTBITMAPSIZES();
    const std::vector<std::string> expected = {
        "*** Current bitmap dimensions", "Total bitmap memory usage=0", "*****************************",
        "*** Current bitmap dimensions", "Bitmap handle=" + std::to_string(a), "Bitmap width=10", "Bitmap height=20",
        "Bitmap handle=" + std::to_string(b), "Bitmap width=30", "Bitmap height=40",
        "Total bitmap memory usage=5600",  // (10 x 20 + 30 x 40) x 4 bytes
        "*****************************",
    };
    std::vector<std::string> lines = debugLines();
    // Only the listing's own lines.
    std::erase_if(lines, [](const std::string& l) { return l.rfind("Bitmap", 0) && l.rfind("***", 0) && l.rfind("Total", 0); });
    EXPECT_EQ(lines, expected);
}

TEST_F(Diagnostics, TheSystemsLastErrorIsShownAndWritten) {
    start();
    harness::answers().answerMessageBox(plat::ButtonOk);
    errno = ENOENT;
    REPORTWINERROR();
    const auto& asked = harness::answers().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Windows Error");
    EXPECT_EQ(asked[0].text, "Error code : " + std::to_string(ENOENT) + "\r" + std::strerror(ENOENT));
    const std::vector<std::string> lines = debugLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "IWINERROR=" + std::to_string(ENOENT));
    EXPECT_EQ(lines.back(), std::strerror(ENOENT));
}

// The ground profile's bitmap that cannot be made as the main window is set up (a machine with
// no memory to spare for it) is explained: the system's error in a box, the bitmaps there are in
// the debug file; the set-up goes on without the picture.
TEST_F(Diagnostics, AProfileBitmapThatCannotBeMadeIsExplainedAndTheSetUpGoesOn) {
    start();
    int kept = 0;
    WBitmapCreate(kept, 10, 20);
    struct NoMemory {
        NoMemory() { plat::setPixelMemoryLimit(1); }
        ~NoMemory() { plat::setPixelMemoryLimit(0); }
    } noMemory;
    harness::answers().answerMessageBox(plat::ButtonOk);
    const std::size_t linesBefore = debugLines().size();
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    EXPECT_EQ(PICTUREBITMAPS.PROFILEBITMAP, -1);
    const auto& asked = harness::answers().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Windows Error");
    EXPECT_EQ(asked[0].text, "Error code : " + std::to_string(ENOMEM) + "\r" + std::strerror(ENOMEM));
    std::vector<std::string> lines = debugLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(linesBefore));
    const auto heading = std::find(lines.begin(), lines.end(), "*** Current bitmap dimensions");
    ASSERT_NE(heading, lines.end());
    const std::vector<std::string> listing(heading, std::min(heading + 6, lines.end()));
    EXPECT_EQ(listing, (std::vector<std::string>{"*** Current bitmap dimensions", "Bitmap handle=" + std::to_string(kept),
                                                 "Bitmap width=10", "Bitmap height=20", "Total bitmap memory usage=800",
                                                 "*****************************"}));
}

}  // namespace

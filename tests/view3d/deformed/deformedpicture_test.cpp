// The deformed view on the screen: the diagram's two inks, the deformed shape moving the piles,
// and the scene of a group the engine analysed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "solver/group/runtarnwik.h"
#include "tests/view3d/deformed/deformedfixture.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/vellisont3dview.h"
#include "view3d/view3dpresets.h"

namespace {

// Compares two packed colours channel by channel, red in the lowest byte, allowing 40 each. Light
// red (255, 85, 85) thus stays apart from pure red (255, 0, 0), whose green differs by 85.
bool closeTo(int a, int b) {
    for (int shift : {0, 8, 16})
        if (std::abs(((a >> shift) & 255) - ((b >> shift) & 255)) > 40) return false;
    return true;
}

struct Ink {
    int pixels = 0;
    // Mean column of the matching pixels; it stays 0 when none match, so check the pixel count
    // before relying on it.
    double meanX = 0;
};

Ink inkOf(const plat::Surface& s, int colour) {
    Ink ink;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (closeTo(s.pixel(x, y), colour)) {
                ++ink.pixels;
                ink.meanX += x;
            }
    if (ink.pixels > 0) ink.meanX /= ink.pixels;
    return ink;
}

// With VL_SCREENSHOT_DIR set, the picture as a binary PPM file of that name there.
void keepPicture(const plat::Surface& s, const std::string& name) {
    const char* dir = std::getenv("VL_SCREENSHOT_DIR");
    if (!dir) return;
    std::ofstream f(std::filesystem::path(dir) / (name + ".ppm"), std::ios::binary);
    f << "P6\n" << s.width() << " " << s.height() << "\n255\n";
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const int p = s.pixel(x, y);
            // PPM wants red, green, blue, which is the packed colour's bytes from the lowest up.
            f.put(static_cast<char>(p & 255)).put(static_cast<char>((p >> 8) & 255)).put(static_cast<char>((p >> 16) & 255));
        }
}

// Draws the quantity in VIEW3DQUANTITY, so set that first. Only presets 2 and 3 turn the camera
// here.
void show(int preset) {
    VIEW3DSTATE.View3DPreset = preset;
    BUILDDEFORMEDVELLISONT3DVIEW();
    if (preset == 2) LEFTVELLISONT3DVIEW();
    if (preset == 3) FRONTVELLISONT3DVIEW();
    VELLISONT3DVIEW();
}

}  // namespace

TEST_F(Deformed, MomentDiagramShowsBlueAndLightRedInk) {
    resizePane(640, 480);
    PILEN = 2;
    // Moves pile 2 diagonally opposite pile 1, so that from the front they stand side by side, not
    // one behind the other.
    PILEXG(2) = PILEZG(2) = 1.8;
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 51; ++k) BMUV(i, k) = k <= 20 ? 100.0 * k : -40.0 * (k - 20);
    VIEW3DQUANTITY = 4;
    show(3);
    keepPicture(picture(), "mx_two_piles");
    EXPECT_GE(inkOf(picture(), 16711680).pixels, 50);
    EXPECT_GE(inkOf(picture(), kLightRed).pixels, 50);
}

TEST_F(Deformed, DeformedShapeMovesThePileLines) {
    resizePane(640, 480);
    VIEW3DQUANTITY = 10;
    show(2);
    const Ink still = inkOf(picture(), PILECOLOR3D);
    // Every pile sways towards global +x, the most at its head; the camera stays where it was.
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 51; ++k) DISPUW(i, k) = 0.01 * (51 - k) / 50.0;
    // Rebuilt without show(), which would set the left view again; both pictures must share one
    // camera for their columns to compare.
    BUILDDEFORMEDVELLISONT3DVIEW();
    VELLISONT3DVIEW();
    const Ink swayed = inkOf(picture(), PILECOLOR3D);
    // Without enough ink in both pictures the means below would say nothing.
    ASSERT_GT(still.pixels, 100);
    ASSERT_GT(swayed.pixels, 100);
    EXPECT_GT(swayed.meanX, still.meanX + 10);
}

TEST_F(Deformed, AnalysedGroupShowsItsDeflectionAndMoments) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("vl_deformed_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    INPUTFILENAME = (dir / "group.grp").string();
    const AnalysisOutcome outcome = RUNTARNWIK();
    // Removed before the assertions, since a failing ASSERT leaves the test at once.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    ASSERT_EQ(RESULTSDISPLAY, 1);
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = o.SHOWPILELOADS = 1;
    o.CONTOUROPTION = 2;
    resizePane(800, 600);

    VIEW3DQUANTITY = 10;
    show(3);
    keepPicture(picture(), "analysed_deformed");
    const std::string uxz = VIEW3DSTATE.VIEW3DCAPTION.trimmed();
    // The engine computes the value, so only the wording around it is fixed; rfind from position 0
    // tests for a prefix.
    EXPECT_EQ(uxz.rfind("Displacement Uxz: \r\n\r\nMax = ", 0), 0u) << uxz;
    EXPECT_NE(uxz.find(" m\r\n[Pile "), std::string::npos) << uxz;
    EXPECT_GT(inkOf(picture(), PILECOLOR3D).pixels, 100);

    VIEW3DQUANTITY = 4;
    show(3);
    keepPicture(picture(), "analysed_mx");
    EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed().rfind("Bending Moment Mx: ", 0), 0u);
    // The inks are summed because the share of each sign depends on the analysis.
    EXPECT_GT(inkOf(picture(), 16711680).pixels + inkOf(picture(), kLightRed).pixels, 100);
}

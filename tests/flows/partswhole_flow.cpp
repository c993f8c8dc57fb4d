// The engineer at the 3D view: Page Up and Page Down and the wheel zoom the picture, each within
// its own nearest and farthest eye distance, widened to the eye of the last view preset.
#include <algorithm>

#include "model/view3dstate.h"
#include "tests/flows/flowdriver.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kView3D = 181, kPicture = 1518;

float eyeDistance(flows::Program& p) {
    return p.read([] { return VIEW3DSTATE.EYEDISTANCE; });
}

}  // namespace

FLOW(PartsWhole, PageKeysComeBackToResetViewAndTheWheelGoesOnTo1000) {
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.click(kStartDialog, kStartNew);
    const flows::Target picture = flows::Target::dialogField(kView3D, kPicture);
    p.click(picture, 20, 20);
    const float D0 = eyeDistance(p), step = p.read([] { return VIEW3DSTATE.ZOOMSTEP; });
    ASSERT_GT(step, 0.0f);

    // Reset View puts the eye of the new project's 25 m piles past 200; Page Up and Page Down
    // give that picture back, and Page Down never brings the eye nearer.
    p.toolbar("Reset View");
    p.click(picture, 20, 20);
    const float home = eyeDistance(p);
    ASSERT_GT(home, 200.0f);
    p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), home);
    p.key(flows::PageUp);
    p.key(flows::PageUp);
    EXPECT_FLOAT_EQ(eyeDistance(p), home - 2.0f * step);
    for (int k = 0; k < 4; ++k) p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), home);

    for (int k = 0; k < 100 && eyeDistance(p) >= 200.0f; ++k) p.key(flows::PageUp);
    ASSERT_LT(eyeDistance(p), 200.0f);
    // Page Down until well past 200: the keys stop at the farther of 200 and the last preset's
    // eye, whatever the project's own farthest.
    const int beyond = static_cast<int>((home - eyeDistance(p)) / step) + 3;
    for (int k = 0; k < beyond; ++k) p.key(flows::PageDown);
    EXPECT_FLOAT_EQ(eyeDistance(p), home);

    // The wheel backward goes past both 200 and the project's farthest (twice the opening's).
    const int notches = static_cast<int>((2.0f * D0 - 200.0f) / (2.5f * step)) + 4;
    for (int k = 0; k < std::max(notches, 4); ++k) p.wheel(picture, 20, 20, -120);
    EXPECT_GT(eyeDistance(p), std::max(200.0f, 2.0f * D0));
    EXPECT_LE(eyeDistance(p), 1000.0f);
}

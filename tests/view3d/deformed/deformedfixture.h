#pragma once
// The new project's group (four vertical piles at x, z = +-1.8, 25 m long, NE 50, heads at
// level 10, section 0.6 x 0.6: D1 0.6, AVERAGEPILEDIAMETER 1.8) with hand-set results: all
// zero until a test sets some. Results are shown, scaling factor 5 (FACTOR 6.25), every
// scenery flag off and the soil hidden, so a test sees only what it turns on.
#include <memory>

#include "tests/view3d/view3dfixture.h"
#include "view3d/deformed/deformedwork.h"

class Deformed : public View3D {
protected:
    void SetUp() override;
    // The fixture's model, results and options afresh.
    static void resetModel();
    // The whole build on a record the test keeps, for quantity q.
    DeformedWork& build(int q);
    std::unique_ptr<DeformedWork> work;
};

constexpr float kUnit = 1.8f;      // AVERAGEPILEDIAMETER of the fixture
constexpr float kFactor = 6.25f;   // 5 x 0.05 x 25
constexpr int kLightRed = 255 + 256 * 85 + 65536 * 85;

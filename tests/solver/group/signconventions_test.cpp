// The signs of the results as the manual explains them, held to the engine: one vertical pile
// under the cap's origin in one thick elastic layer, loaded one way at a time. By statics the
// cap's actions on the head are the loads turned into the pile's axes (x = X, y = -Y, z = -Z);
// along the pile the beam on an elastic foundation gives the free-head closed forms
// (β = (k/4EI)^¼, z the depth): deflection 2Hβ/k·e^(-βz)·cos βz, moment (H/β)·e^(-βz)·sin βz
// as EI times the curvature, shear H·e^(-βz)·(cos βz - sin βz) and soil reaction -k times the
// deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "soil/calculatepydisppu.h"
#include "solver/group/runtarnwik.h"

namespace {

namespace fs = std::filesystem;

constexpr double KH = 10000.0;  // Winkler modulus of the elastic soil (kN/m per m of deflection)

class StatedSigns : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vl_signs_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        DEFAULTNEWINPUTFILE();
        INPUTFILENAME = (dir / "run.grp").string();
        LAYERNO = 1;
        LAYERTHK(1) = 40.0;
        LAYERTYPE(1) = COHESIVESOIL;
        WATERTABLE(1) = 0;
        const double column[8] = {18.0, 50.0, 0, KH, 0, 52, 0, 0};
        for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = column[r - 1];
        PILEN = 1;
        PILEXG(1) = PILEZG(1) = 0.0;
        LOADNUM = 1;
        FX(1) = FY(1) = FZ(1) = MX(1) = MY(1) = MZ(1) = XCOORD(1) = ZCOORD(1) = 0.0;
    }
    void TearDown() override { fs::remove_all(dir); }

    static void run() {
        const AnalysisOutcome outcome = RUNTARNWIK();
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    }
    static double depth(int node) { return PILELG(1) * (node - 1) / NE; }
    static double beta() { return std::pow(KH / (4 * PILEESECTION(1) * PILEIXXSECTION(1)), 0.25); }

    fs::path dir;
};

// The head actions, in the order the windows show them (Fy, Fx, Fz, My, Mx, Mz), are the cap's
// loads in the pile's axes: a load pressing the cap down is compression (Fy positive); the
// moments are the loads' moments about the pile's own axes, right-handed.
TEST_F(StatedSigns, TheHeadCarriesTheCapsLoadsInThePilesAxes) {
    struct Case {
        const char* load;
        double* member;
        double value;
        int shown;            // FORCEPILEGC component the windows show under that name
        double expected;      // the head action by statics
        int capComponent;     // the cap's displacement along the load
        double capDirection;  // its sign
    };
    const Case cases[] = {
        {"FY -500 (down)", &FY(1), -500.0, 1, 500.0, 2, -1},  // Fy: compression
        {"FX +100", &FX(1), 100.0, 3, 100.0, 1, 1},           // Fx along x = X
        {"FZ +100", &FZ(1), 100.0, 2, -100.0, 3, 1},          // Fz along z = -Z
        {"MY +50", &MY(1), 50.0, 4, -50.0, 5, 1},             // My about y = -Y
        {"MX +80", &MX(1), 80.0, 6, 80.0, 4, 1},              // Mx about x = X
        {"MZ +80", &MZ(1), 80.0, 5, -80.0, 6, 1},             // Mz about z = -Z
    };
    for (const Case& c : cases) {
        SetUp();
        *c.member = c.value;
        run();
        EXPECT_NEAR(FORCEPILEGC(1, c.shown), c.expected, 1e-3 * std::fabs(c.expected)) << c.load;
        EXPECT_GT(c.capDirection * DISPTPILECAPGC(c.capComponent), 0.0) << c.load;
    }
    // At the head the tables along the pile give the same shears and Mz, and Mx turned round:
    // the cap's action about x is the moment of the pile below on the section, not of the pile
    // above.
    SetUp();
    MX(1) = 80.0;
    MZ(1) = 60.0;
    run();
    EXPECT_NEAR(BMUW(1, 1), FORCEPILEGC(1, 5), 1e-9 * 60.0);
    EXPECT_NEAR(BMUV(1, 1), -FORCEPILEGC(1, 6), 1e-9 * 80.0);
    EXPECT_NEAR(FORCEPILEGC(1, 5), -60.0, 0.06);
    EXPECT_NEAR(FORCEPILEGC(1, 6), 80.0, 0.08);
}

// Along the pile: U, Q and SR along +x and +z, M as EI times the curvature, so that a positive
// Mz stretches the -x face; the closed forms of the free head (one pile under a cap that no
// moment holds turns freely) give each sign. A push along Z is a push along -z.
TEST_F(StatedSigns, AlongThePileTheSignsAreThoseOfTheBeamOnElasticFoundation) {
    const double H = 100.0;
    FX(1) = H;
    FZ(1) = H;
    run();
    const double b = beta(), scale = H / b;
    int checked = 0;
    for (int node = 1; node <= NE + 1; ++node) {
        const double z = depth(node);
        if (b * z > 3.0) break;  // past the first turns the values are small against rounding
        const double e = std::exp(-b * z);
        const double U = 2 * H * b / KH * e * std::cos(b * z), M = scale * e * std::sin(b * z),
                     Q = H * e * (std::cos(b * z) - std::sin(b * z));
        // x: pushed along +x.
        EXPECT_NEAR(DISPUW(1, node), U, 0.02 * 2 * H * b / KH) << node;
        EXPECT_NEAR(BMUW(1, node), M, 0.03 * scale) << node;
        EXPECT_NEAR(SFUW(1, node), Q, 0.05 * H) << node;
        // z: the same push is along -z.
        EXPECT_NEAR(DISPUV(1, node), -U, 0.02 * 2 * H * b / KH) << node;
        EXPECT_NEAR(BMUV(1, node), -M, 0.03 * scale) << node;
        EXPECT_NEAR(SFUV(1, node), -Q, 0.05 * H) << node;
        // The soil's force on the pile is against the pile's motion.
        EXPECT_LE(SRUW(1, node) * DISPUW(1, node), 0.0) << node;
        EXPECT_LE(SRUV(1, node) * DISPUV(1, node), 0.0) << node;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    // Below the head the push bends the pile with its back (-x) face stretched: Mz positive.
    EXPECT_GT(BMUW(1, NE / 10 + 1), 0.1 * scale);
    // The head's Fx and Fz are the shears there.
    EXPECT_NEAR(SFUW(1, 1), FORCEPILEGC(1, 3), 1e-9 * H);
    EXPECT_NEAR(SFUV(1, 1), FORCEPILEGC(1, 2), 1e-9 * H);
}

// The axial force along the pile is positive in compression, as at the head.
TEST_F(StatedSigns, TheAxialForceIsPositiveInCompression) {
    FY(1) = -500.0;
    run();
    EXPECT_NEAR(PAFORCE(1, 1), 500.0, 0.5);
    EXPECT_GT(DISPPILEGC(1, 1), 0.0);  // the head moves down the pile
    FY(1) = 300.0;
    run();
    EXPECT_NEAR(PAFORCE(1, 1), -300.0, 0.3);
    EXPECT_NEAR(FORCEPILEGC(1, 1), -300.0, 0.3);
}

// The pile-head curves and the p-y curves hold magnitudes, all positive: the engine reads a head's
// axial curve (the compression curve for a settlement, the tension curve for an uplift) and its
// torsion curve at the size of the head's movement, and the soil's p at the size of y, against it.
TEST_F(StatedSigns, TheCurvesAreMagnitudesReadAtTheSizeOfTheMovement) {
    // Linear interpolation in one pile's curve of HEADCURVEPOINTS points.
    const auto on = [](const auto& disp, const auto& force, double at) {
        for (int j = 2; j <= HEADCURVEPOINTS; ++j)
            if (disp(1, j) >= at)
                return force(1, j - 1) +
                       (force(1, j) - force(1, j - 1)) * (at - disp(1, j - 1)) / (disp(1, j) - disp(1, j - 1));
        return force(1, HEADCURVEPOINTS);
    };
    const auto allPositive = [] {
        for (auto* curve : {&MODE3DISPCG, &MODE3FORCECG, &MODE3DISPTG, &MODE3FORCETG, &MODE4TWISTG, &MODE4TORQUEG})
            for (int j = 2; j <= HEADCURVEPOINTS; ++j)
                if (!((*curve)(1, j) > 0.0)) return false;
        return true;
    };
    const struct {
        double fy, my, fz;
        const char* what;
    } cases[] = {{-500.0, -40.0, 0.0, "pressed down, turned one way"}, {300.0, 40.0, 100.0, "pulled up, turned back"}};
    for (const auto& c : cases) {
        SetUp();
        FY(1) = c.fy;
        MY(1) = c.my;
        FZ(1) = c.fz;  // a push across the pile for its p-y curves below
        run();
        EXPECT_TRUE(allPositive()) << c.what;
        const double settlement = DISPPILEGC(1, 1), axial = FORCEPILEGC(1, 1);
        const double twist = DISPPILEGC(1, 4), torque = FORCEPILEGC(1, 4);
        EXPECT_GT(settlement * axial, 0.0) << c.what;  // a settling head is pressed, a rising one pulled
        const bool pressed = axial > 0;
        EXPECT_EQ(pressed, c.fy < 0) << c.what;
        const double fromCurve = pressed ? on(MODE3DISPCG, MODE3FORCECG, std::fabs(settlement))
                                         : on(MODE3DISPTG, MODE3FORCETG, std::fabs(settlement));
        EXPECT_NEAR(fromCurve, std::fabs(axial), 0.02 * std::fabs(axial)) << c.what;
        EXPECT_GT(twist * torque, 0.0) << c.what;
        EXPECT_NEAR(on(MODE4TWISTG, MODE4TORQUEG, std::fabs(twist)), std::fabs(torque), 0.02 * std::fabs(torque))
            << c.what;
    }

    // The p-y curves of plane UV: y and p positive; along the pile SRz is the curve's p at the size
    // of Uz, with the sign against it.
    CALCULATEPYDISPPU(1);
    for (int node = 1; node <= NE + 1; ++node)
        for (int j = 2; j <= PYCURVEPOINTS; ++j) {
            ASSERT_GT(PYDISPG(j, node), 0.0) << node;
            ASSERT_GT(PYPUG(j, node), 0.0) << node;
        }
    int checked = 0;
    for (int node = 1; node <= NE + 1; ++node) {
        const double u = DISPUV(1, node);
        if (std::fabs(u) < 1e-4) continue;
        int j = 2;
        while (j < PYCURVEPOINTS && PYDISPG(j, node) < std::fabs(u)) ++j;
        const double share = (std::fabs(u) - PYDISPG(j - 1, node)) / (PYDISPG(j, node) - PYDISPG(j - 1, node));
        const double p = PYPUG(j - 1, node) + share * (PYPUG(j, node) - PYPUG(j - 1, node));
        EXPECT_NEAR(SRUV(1, node), u > 0 ? -p : p, 0.02 * p) << node;
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

}  // namespace

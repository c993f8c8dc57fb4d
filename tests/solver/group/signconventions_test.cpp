// The signs the windows, the report and the CSV file state (model/signconventions.h), held to
// the engine: one vertical pile under the cap's origin in one thick elastic layer, loaded one
// way at a time. By statics the cap's actions on the head are the loads turned into the pile's
// axes (x = X, y = -Y, z = -Z); along the pile the beam on an elastic foundation gives the
// free-head closed forms (β = (k/4EI)^¼, z the depth): deflection 2Hβ/k·e^(-βz)·cos βz, moment
// (H/β)·e^(-βz)·sin βz as EI times the curvature, shear H·e^(-βz)·(cos βz - sin βz) and soil
// reaction -k times the deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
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

}  // namespace

#include "soil/calculatepydisppu.h"

#include "model/clearmodel.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "soil/pycalculation.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/debugfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Two piles of 10 m with four elements in 5 m of soft clay over weak rock whose modulus grows
// by 1000 kPa per metre. Pile 2 has its own section and x-direction results (the node resistances
// of the width across x); pile 1's play no part.
class PyCurveOutput : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/vl_pycurves_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        YYDebugFileName((dir / "debug").string());

        clearModel();
        NE = 4;
        PILEN = 2;
        for (int p = 1; p <= 2; ++p) {
            PILETYPEG(p) = p;
            PILELG(p) = 10.0;
        }
        PILEDXSECTION(1) = 0.6;
        PILEESECTION(1) = 3.0e7;
        PILEIXXSECTION(1) = 0.006;
        PILEDXSECTION(2) = 1.0;
        PILEESECTION(2) = 2.5e7;
        PILEIXXSECTION(2) = 0.049;
        PILEIZZSECTION(1) = 0.006;
        PILEIZZSECTION(2) = 0.049;
        // Square sections: the same width across x and z.
        PILEDZSECTION(1) = 0.6;
        PILEDZSECTION(2) = 1.0;
        LAYERNO = 2;
        LAYERTHK(1) = 5.0;
        LAYERTYPE(1) = 2;
        const double clay[8] = {18, 40, 0.01, 0.5, 0, 22, 0, 0};
        LAYERTHK(2) = 10.0;
        LAYERTYPE(2) = 4;
        const double rock[8] = {22, 5, 0.0005, 2.0e5, 50, 41, 0, 1000};
        for (int m = 1; m <= 8; ++m) {
            PYPARA(m, 1) = clay[m - 1];
            PYPARA(m, 2) = rock[m - 1];
        }
        DEFAULTCYCLELOADING = 1;
        CYCLELOADNUMBER = 100;
        PYGC(1) = 1.0;
        PYGC(2) = 0.7;
        for (int i = 1; i <= 5; ++i) {
            const bool inClay = i <= 2;
            PUPXGC(2, i) = 100.0 * i;
            PURXGC(2, i) = 50.0 * i;
            YRXGC(2, i) = inClay ? 0.02 : 0.0005;
            EDEPTHXGC(2, i) = 2.5 * (i - 1) + 0.1;
            PUPXGC(1, i) = PURXGC(1, i) = YRXGC(1, i) = EDEPTHXGC(1, i) = 999.0;
        }
    }
    void TearDown() override {
        YYDebugFileName("");
        std::filesystem::remove_all(dir);
    }
    std::vector<std::string> debugLines() {
        YYDebugFileName("");  // closes the file
        return harness::textFileLines((dir / "debug").string());
    }
};

TEST_F(PyCurveOutput, CurvesOfTheChosenPileByNode) {
    PYDISPG.fill(-1.0);
    PYPUG.fill(-1.0);
    CALCULATEPYDISPPU(2);

    // Soft clay nodes 1, 2: plateau from 8 YREF; weak rock nodes 3-5: multiples of YREF.
    EXPECT_DOUBLE_EQ(PYDISPG(15, 1), 8 * 0.02);
    EXPECT_DOUBLE_EQ(PYDISPG(2, 4), 0.8 * 0.0005);
    EXPECT_DOUBLE_EQ(PYPUG(25, 2), 0.7 * 200.0);  // PUPEAK of node 2 times the pile's factor

    // Every point is the curve of node i of pile 2 at its equivalent depth, with the rock
    // modulus carried to the node's depth below the rock top and pile 2's width and EI.
    const double EI = 2.5e7 * 0.049;
    for (int i = 1; i <= 5; ++i) {
        const int model = i <= 2 ? 22 : 41;
        const double KS = i <= 2 ? 0.0 : 2.0e5 + 1000.0 * 2.5 * (i - 3);
        const double MU = i <= 2 ? 0.0 : 50.0;
        for (int J = 1; J <= 25; ++J) {
            double p = -1;
            PYCALCULATION(model, 1, 100, 1.0, EDEPTHXGC(2, i), KS, MU, EI, PUPXGC(2, i), PURXGC(2, i), YRXGC(2, i),
                          PYDISPG(J, i), 0.7, p);
            EXPECT_EQ(PYPUG(J, i), p) << "node " << i << " point " << J;
        }
        EXPECT_EQ(PYDISPG(1, i), 0.0);
    }
    // The columns past the last node are cleared.
    for (int i = 6; i <= MAXNODES; ++i) {
        for (int J = 1; J <= 25; ++J) {
            ASSERT_EQ(PYDISPG(J, i), 0.0);
            ASSERT_EQ(PYPUG(J, i), 0.0);
        }
    }

    // The last pile a model holds, of the last section, is shown like any other.
    const auto disp = PYDISPG;
    const auto pu = PYPUG;
    PILEN = MAXPILES;
    PILETYPEG(MAXPILES) = MAXSECTIONS;
    PILELG(MAXPILES) = 10.0;
    PYGC(MAXPILES) = 0.7;
    PILEDXSECTION(MAXSECTIONS) = PILEDZSECTION(MAXSECTIONS) = 1.0;
    PILEESECTION(MAXSECTIONS) = 2.5e7;
    PILEIXXSECTION(MAXSECTIONS) = PILEIZZSECTION(MAXSECTIONS) = 0.049;
    for (int i = 1; i <= 5; ++i) {
        PUPXGC(MAXPILES, i) = PUPXGC(2, i);
        PURXGC(MAXPILES, i) = PURXGC(2, i);
        YRXGC(MAXPILES, i) = YRXGC(2, i);
        EDEPTHXGC(MAXPILES, i) = EDEPTHXGC(2, i);
    }
    PYDISPG.fill(-1.0);
    CALCULATEPYDISPPU(MAXPILES);
    for (int i = 1; i <= 5; ++i) {
        for (int J = 1; J <= 25; ++J) {
            EXPECT_EQ(PYDISPG(J, i), disp(J, i)) << i << " " << J;
            EXPECT_EQ(PYPUG(J, i), pu(J, i)) << i << " " << J;
        }
    }
    // And so is the first, of the first section: its rock node at YREF 999 m.
    CALCULATEPYDISPPU(1);
    EXPECT_DOUBLE_EQ(PYDISPG(2, 4), 0.8 * 999.0);
}

// A model at the limits is shown: one element, 200 elements, fifty layers.
TEST_F(PyCurveOutput, ModelsAtTheLimitsAreShown) {
    NE = 1;
    PYDISPG.fill(-1.0);
    CALCULATEPYDISPPU(2);
    EXPECT_EQ(PYDISPG(1, 2), 0.0);
    NE = 200;
    PUPXGC(2, 201) = PURXGC(2, 201) = 500.0;
    YRXGC(2, 201) = 0.0005;
    PYDISPG.fill(-1.0);
    CALCULATEPYDISPPU(2);
    EXPECT_DOUBLE_EQ(PYDISPG(2, 201), 0.8 * 0.0005);  // the toe in the weak rock
    NE = 4;
    LAYERNO = MAXLAYERS;
    for (int j = 3; j <= MAXLAYERS; ++j) {
        LAYERTHK(j) = 1.0;
        LAYERTYPE(j) = 4;
        for (int m = 1; m <= 8; ++m) PYPARA(m, j) = PYPARA(m, 2);
    }
    PYDISPG.fill(-1.0);
    CALCULATEPYDISPPU(2);
    EXPECT_DOUBLE_EQ(PYDISPG(15, 1), 8 * 0.02);
}

// A rectangular pile in massive rock, whose curve alone reads the bending stiffness: the curves
// shown are those of the x loading plane, on the width across x and its node resistances, with
// the inertia of the plane that bears on that width (about z), whichever way the section is turned:
// p = PYGC y / (1/Kir + y/pu), Kir = Ks (b/0.305) e^-0.5 (EI / (Ks b^4))^0.284.
TEST_F(PyCurveOutput, RectangularPileInMassiveRockShowsTheXPlane) {
    LAYERNO = 1;
    LAYERTHK(1) = 20.0;
    LAYERTYPE(1) = 4;
    const double rock[8] = {22, 5, 0.0005, 3.0e5, 0, 43, 0, 0};
    for (int m = 1; m <= 8; ++m) PYPARA(m, 1) = rock[m - 1];
    for (int i = 1; i <= 5; ++i) {
        PUPXGC(2, i) = 300.0 + 10.0 * i;
        YRXGC(2, i) = 0.001;
        PUPZGC(2, i) = 900.0;  // the width across z: another plane
        YRZGC(2, i) = 0.004;
    }
    const double E = 2.5e7, KS = 3.0e5;
    for (bool wideAcrossX : {true, false}) {
        SCOPED_TRACE(wideAcrossX ? "wide across x" : "wide across z");
        const double dx = wideAcrossX ? 1.2 : 0.4, dz = wideAcrossX ? 0.4 : 1.2;
        PILEDXSECTION(2) = dx;
        PILEDZSECTION(2) = dz;
        PILEIXXSECTION(2) = dx * dz * dz * dz / 12.0;  // bending about x, across z
        PILEIZZSECTION(2) = dz * dx * dx * dx / 12.0;  // bending about z, across x
        CALCULATEPYDISPPU(2);
        const double b = dx, EI = E * PILEIZZSECTION(2);
        const double KIR = KS * (b / 0.305) * std::exp(-0.5) * std::pow(EI / (KS * b * b * b * b), 0.284);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GT(PYDISPG(25, i), 0.0);
            for (int J = 1; J <= 25; ++J) {
                const double y = PYDISPG(J, i);
                const double expected = 0.7 * y / (1.0 / KIR + y / PUPXGC(2, i));
                EXPECT_NEAR(PYPUG(J, i), expected, 1e-9 * (expected + 1.0)) << "node " << i << " point " << J;
            }
        }
    }
}

TEST_F(PyCurveOutput, DebugLinesInOrder) {
    CALCULATEPYDISPPU(2);
    const std::vector<std::string> lines = debugLines();
    ASSERT_EQ(lines.size(), 2u + 54u * 5u);
    EXPECT_EQ(lines[0], "PN ==2");
    EXPECT_EQ(lines[1], "PYFactor ==0.70000");
    EXPECT_EQ(lines[2], "PuPeak ==100.00");
    EXPECT_EQ(lines[3], "PuRes ==50.000");
    EXPECT_EQ(lines[4].rfind("YRef ==", 0), 0u);
    EXPECT_EQ(lines[5].rfind("EDpeth ==", 0), 0u);
    EXPECT_EQ(lines[2 + 4 * 5].rfind("PyPu ==", 0), 0u);
    EXPECT_EQ(lines[3 + 4 * 5].rfind("PyPuG ==", 0), 0u);
    EXPECT_EQ(lines.back().rfind("PyPuG ==", 0), 0u);
}

// A pile number the box cannot give (nothing chosen, an edited or empty text) keeps the curves
// shown before and reads nothing of any pile.
TEST_F(PyCurveOutput, NoValidPileKeepsThePreviousCurves) {
    CALCULATEPYDISPPU(1);
    const auto disp = PYDISPG;
    const auto pu = PYPUG;
    for (int bad : {0, 3, -1, INT_MIN, INT_MAX}) {
        CALCULATEPYDISPPU(bad);
        for (int J = 1; J <= 25; ++J) {
            ASSERT_EQ(PYDISPG(J, 2), disp(J, 2)) << bad;
            ASSERT_EQ(PYPUG(J, 2), pu(J, 2)) << bad;
        }
    }
    EXPECT_EQ(PYPUG(25, 1), pu(25, 1));
    // So are a pile whose section number lies outside the section table, more nodes than the
    // node arrays hold and more layers than the profile does.
    PILETYPEG(2) = MAXSECTIONS + 1;
    CALCULATEPYDISPPU(2);
    EXPECT_EQ(PYPUG(25, 1), pu(25, 1));
    PILETYPEG(2) = 2;
    NE = MAXNODES;
    CALCULATEPYDISPPU(2);
    EXPECT_EQ(PYPUG(25, 1), pu(25, 1));
    NE = 4;
    LAYERNO = MAXLAYERS + 1;
    CALCULATEPYDISPPU(2);
    EXPECT_EQ(PYPUG(25, 1), pu(25, 1));
}

// The single-pile remnant's resistance array is cleared whole, and nothing else is touched.
TEST(SinglePileResistance, DebugPuResultsClearsEveryNode) {
    SINGLEPILERESULTS.PUC.fill(7.5);
    SINGLEPILERESULTS.SR.fill(3.0);
    DEBUGPURESULTS();
    for (int i = 1; i <= MAXNODES; ++i) ASSERT_EQ(SINGLEPILERESULTS.PUC(i), 0.0) << i;
    EXPECT_EQ(SINGLEPILERESULTS.SR(MAXNODES), 3.0);
}

}  // namespace

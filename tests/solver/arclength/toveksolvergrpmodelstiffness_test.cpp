// The older lateral solver: node soil data of its own and the pile head's step tables.
#include "solver/arclength/toveksolvergrpmodelstiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A 25 m pile, E I = 1e5 kN m2, in one layer of linear subgrade reaction Kh = 1e4 kN/m2
// (model 52): beta L about 10, a long pile. Mode 1: head displaced 10 mm, rotation held.
struct OldSolve {
    int NE = 100, NSTEP = 100, stepLimit = 50;
    double L = 25.0, b = 1.0, E = 2.5e7, I = 0.004, Kh = 1.0e4;
    double LH = 0.01, LM = 0.0, pm = 1.0;
    int model = 52;
    NodeArray PUPEAK, PURES, YREF, EDEPTH, SIGMAV, disp, rot, bm, sf, sr, kss, ei;
    std::vector<double> LF, DH, RH, MAXBM, SH, BH;
    int steps = -1, status = -1;

    void run() {
        const int LT[1] = {2}, LW[1] = {0};
        const double THK[1] = {40.0};
        const double PY[8] = {18.0, 50.0, 0.01, Kh, 0.0, static_cast<double>(model), 0.0, 0.0};
        const double PM[1] = {pm};
        const std::vector<double> segL{L}, segEI{E * I}, zero{0.0};
        const std::vector<int> node{1};
        for (auto* t : {&LF, &DH, &RH, &MAXBM}) t->assign(stepLimit + 2, 9.0);
        for (auto* t : {&SH, &BH}) t->assign(stepLimit + 2, 7.0);
        TOVEKSOLVERGRPMODELSTIFFNESS(NE, NSTEP, stepLimit, 1e-6, 1.0, 0.1, L, b, I, E, 0.0, 0.0, 0, segL, segEI,
                                     HEADRIGID, 0.0, 1, LT, LW, THK, PY, 1, 1, LH, LM, node, zero, zero, zero, PM,
                                     PUPEAK, PURES, YREF, EDEPTH, SIGMAV, disp, rot, bm, sf, sr, kss, ei, LF, DH, RH,
                                     MAXBM, SH, BH, steps, status);
    }
};

// Fixed-head semi-infinite beam on a Winkler foundation pushed y0: shear k y0 / beta and
// moment -k y0 / (2 beta²). On linear springs every step is that state times its load factor.
TEST(OldLateralSolver, RecordsTheHeadResponseOfEveryStep) {
    OldSolve s;
    s.run();
    ASSERT_EQ(s.status, PILESOLVE_CONVERGED);
    const double beta = std::pow(s.Kh / (4.0 * s.E * s.I), 0.25);
    const double shear = s.Kh * s.LH / beta, moment = -s.Kh * s.LH / (2.0 * beta * beta);
    const int last = s.steps - 1;
    EXPECT_NEAR(s.LF[last], 1.0, 1e-6);
    EXPECT_NEAR(s.SH[last], shear, 2e-3 * shear);
    EXPECT_NEAR(s.BH[last], moment, 2e-3 * std::fabs(moment));
    EXPECT_EQ(s.sf(1), s.SH[last]);  // node results of the last accepted step

    // Step 1 at the first-step fraction, then the arc grows by sqrt 3 (three iterations wanted).
    EXPECT_NEAR(s.LF[0], 0.1, 1e-9);
    EXPECT_NEAR(s.LF[1], 0.1 + 0.1 * static_cast<double>(std::sqrt(3.0f)), 1e-9);
    int rejected = 0;
    for (int j = 0; j <= last; ++j) {
        EXPECT_NEAR(s.DH[j], s.LF[j] * s.LH, 1e-9) << j;
        EXPECT_NEAR(s.SH[j], s.LF[j] * s.SH[last], 1e-6 * shear) << j;
        EXPECT_GE(s.MAXBM[j], std::fabs(s.BH[j]));
        EXPECT_NEAR(s.RH[j], 0.0, 1e-12);
        if (j > 0 && s.LF[j] == s.LF[j - 1]) {  // a rejected step repeats the one before
            ++rejected;
            EXPECT_EQ(s.SH[j], s.SH[j - 1]);
            EXPECT_EQ(s.BH[j], s.BH[j - 1]);
            EXPECT_EQ(s.DH[j], s.DH[j - 1]);
            EXPECT_EQ(s.MAXBM[j], s.MAXBM[j - 1]);
        }
    }
    EXPECT_GT(rejected, 0);
    // Past the last step: the first four tables cleared, head shear and moment as they were.
    EXPECT_EQ(s.LF[s.steps], 0.0);
    EXPECT_EQ(s.MAXBM[s.steps], 0.0);
    EXPECT_EQ(s.SH[s.steps], 7.0);
    EXPECT_EQ(s.BH[s.steps], 7.0);
}

TEST(OldLateralSolver, StepLimitKeepsTheLastAcceptedResults) {
    OldSolve s;
    s.stepLimit = 3;
    s.run();
    ASSERT_EQ(s.status, PILESOLVE_STEPLIMIT);
    EXPECT_EQ(s.steps, 3);
    EXPECT_GT(s.LF[2], s.LF[1]);
    EXPECT_EQ(s.sf(1), s.SH[2]);
    EXPECT_EQ(s.bm(1), s.BH[2]);
}

// A first step that cannot converge, without an iteration to try (NSTEP 0): its entry holds the
// state at rest and the head shear and moment the caller left; no node results.
TEST(OldLateralSolver, AFirstStepThatCannotConvergeLeavesItsEntries) {
    OldSolve s;
    s.NSTEP = 0;
    s.stepLimit = 1;
    s.run();
    ASSERT_EQ(s.status, PILESOLVE_STEPLIMIT);
    EXPECT_EQ(s.steps, 1);
    for (const auto* t : {&s.LF, &s.DH, &s.RH, &s.MAXBM}) EXPECT_EQ((*t)[0], 0.0);
    EXPECT_EQ(s.SH[0], 7.0);
    EXPECT_EQ(s.BH[0], 7.0);
    for (int i = 1; i <= s.NE + 1; ++i) {
        EXPECT_EQ(s.disp(i), 0.0) << i;
        EXPECT_EQ(s.bm(i), 0.0) << i;
        EXPECT_EQ(s.sf(i), 0.0) << i;
    }
}

TEST(OldLateralSolver, LayerMultipliersActThroughTheUltimateResistance) {
    OldSolve full, half;
    full.model = half.model = 21;  // soft clay: pu sets the curve
    half.pm = 0.5;
    full.run();
    half.run();
    for (int i : {1, 30, 101}) EXPECT_DOUBLE_EQ(half.PUPEAK(i), 0.5 * full.PUPEAK(i)) << i;
    EXPECT_GT(full.PUPEAK(30), 0.0);
    EXPECT_LT(std::fabs(half.SH[half.steps - 1]), std::fabs(full.SH[full.steps - 1]));
}

TEST(OldLateralSolver, ShortStepTablesAreRefused) {
    // Each of the six tables short in turn, the others long enough.
    for (int shortOne = 0; shortOne < 6; ++shortOne) {
        SCOPED_TRACE(shortOne);
        OldSolve s;
        s.run();
        std::vector<double> shortTable(2, 5.0);
        std::vector<double>* tables[6] = {&s.LF, &s.DH, &s.RH, &s.MAXBM, &s.SH, &s.BH};
        *tables[shortOne] = shortTable;
        const int LT[1] = {2}, LW[1] = {0};
        const double THK[1] = {40.0}, PY[8] = {18, 50, 0.01, 1e4, 0, 52, 0, 0}, PM[1] = {1.0};
        const std::vector<double> segL{s.L}, segEI{s.E * s.I}, zero{0.0};
        const std::vector<int> node{1};
        TOVEKSOLVERGRPMODELSTIFFNESS(s.NE, s.NSTEP, 4, 1e-6, 1.0, 0.1, s.L, s.b, s.I, s.E, 0.0, 0.0, 0, segL, segEI,
                                     HEADRIGID, 0.0, 1, LT, LW, THK, PY, 1, 1, 0.01, 0.0, node, zero, zero, zero, PM,
                                     s.PUPEAK, s.PURES, s.YREF, s.EDEPTH, s.SIGMAV, s.disp, s.rot, s.bm, s.sf, s.sr,
                                     s.kss, s.ei, s.LF, s.DH, s.RH, s.MAXBM, s.SH, s.BH, s.steps, s.status);
        EXPECT_EQ(s.status, PILESOLVE_REFUSED);
        EXPECT_EQ(s.sf(1), 0.0);
        EXPECT_EQ(s.LF[0], 0.0);
    }
}

// More soil layers than a model holds (50) are refused with status 108 before any is read: the
// outputs zero, the head's shear and moment tables as they were.
TEST(OldLateralSolver, MoreLayersThanAModelHoldsAreRefused) {
    OldSolve s;
    s.run();
    ASSERT_EQ(s.status, PILESOLVE_CONVERGED);
    const std::vector<double> headShears = s.SH;
    const int layers = MAXLAYERS + 1;
    const std::vector<int> LT(layers, 2), LW(layers, 0);
    const std::vector<double> THK(layers, 1.0), PM(layers, 1.0);
    std::vector<double> PY;
    for (int l = 0; l < layers; ++l) PY.insert(PY.end(), {18, 50, 0.01, 1e4, 0, 52, 0, 0});
    const std::vector<double> segL{s.L}, segEI{s.E * s.I}, zero{0.0};
    const std::vector<int> node{1};
    TOVEKSOLVERGRPMODELSTIFFNESS(s.NE, s.NSTEP, s.stepLimit, 1e-6, 1.0, 0.1, s.L, s.b, s.I, s.E, 0.0, 0.0, 0, segL,
                                 segEI, HEADRIGID, 0.0, layers, LT.data(), LW.data(), THK.data(), PY.data(), 1, 1,
                                 0.01, 0.0, node, zero, zero, zero, PM.data(), s.PUPEAK, s.PURES, s.YREF, s.EDEPTH,
                                 s.SIGMAV, s.disp, s.rot, s.bm, s.sf, s.sr, s.kss, s.ei, s.LF, s.DH, s.RH, s.MAXBM,
                                 s.SH, s.BH, s.steps, s.status);
    EXPECT_EQ(s.status, PILESOLVE_REFUSED);
    EXPECT_EQ(s.steps, 0);
    EXPECT_EQ(s.PUPEAK(30), 0.0);
    EXPECT_EQ(s.sf(1), 0.0);
    EXPECT_EQ(s.LF[0], 0.0);
    EXPECT_EQ(s.SH, headShears);
}

}  // namespace

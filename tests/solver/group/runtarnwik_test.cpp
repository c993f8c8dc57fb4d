// Whole analyses of small models on the real piles, checked against closed forms and statics.
#include "solver/group/runtarnwik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <numbers>
#include <vector>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/pilesectionproperties.h"
#include "model/sectionshapes.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "soil/engineprogress.h"
#include "solver/group/checkmodelforanalysis.h"
#include "solver/group/pilegroupengine.h"

namespace {

namespace fs = std::filesystem;

constexpr double KH = 10000.0;  // Winkler modulus of the elastic soil (kN/m per m of deflection)

class Analysis : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vl_run_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        DEFAULTNEWINPUTFILE();
        INPUTFILENAME = (dir / "run.grp").string();
        // One thick elastic layer: p = KH·y at every depth, with a clay strength for the axial
        // and torsional springs.
        LAYERNO = 1;
        LAYERTHK(1) = 40.0;
        LAYERTYPE(1) = COHESIVESOIL;
        WATERTABLE(1) = 0;
        const double column[8] = {18.0, 50.0, 0, KH, 0, 52, 0, 0};
        for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = column[r - 1];
        LOADNUM = 1;
        FX(1) = FY(1) = FZ(1) = MX(1) = MY(1) = MZ(1) = XCOORD(1) = ZCOORD(1) = 0.0;
    }
    void TearDown() override { fs::remove_all(dir); }

    void onePileAtOrigin() {
        PILEN = 1;
        PILEXG(1) = PILEZG(1) = 0.0;
    }

    fs::path dir;
};

// A long free-head pile on a Winkler foundation deflects 2Hβ/k at its head, β = (k/4EI)^¼.
TEST_F(Analysis, SinglePileMatchesTheBeamOnElasticFoundation) {
    onePileAtOrigin();
    const double H = 100.0;
    FX(1) = H;
    // The run writes the project, the companion after the project file.
    { std::ofstream(dir / "run.DAT") << "from the last save\r\n"; }
    const AnalysisOutcome outcome = RUNTARNWIK();
    ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    const double EI = PILEESECTION(1) * PILEIXXSECTION(1);
    const double beta = std::pow(KH / (4 * EI), 0.25);
    const double expected = 2 * H * beta / KH;
    EXPECT_NEAR(DISPTPILECAPGC(1), expected, 0.01 * expected);
    EXPECT_NEAR(DISPTPILECAPGC(3), 0.0, 1e-6 * expected);
    EXPECT_EQ(RESULTSFLAG, 1);
    EXPECT_EQ(RESULTSDISPLAY, 1);
    EXPECT_EQ(VIEW3DQUANTITY, 1);
    EXPECT_TRUE(outcome.save.message.empty()) << outcome.save.message;
    EXPECT_TRUE(fs::exists(dir / "run.grp"));
    std::ifstream companion(dir / "run.DAT");
    const std::string kept((std::istreambuf_iterator<char>(companion)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept.rfind("Tarnwik 2015.06.22\r\n", 0), 0u);
}

// The soil's springs stand at the nodes, each for half an element on either side, so the head
// displacement holds to the closed form only while an element is short against the pile's
// characteristic length: 1/β = (4EI/k)^¼ for a modulus k constant with depth, T = (EI/n)^⅕ for one
// growing as n·z. A long head free to turn deflects 2Hβ/k or 2.435·H·T³/EI, one held against
// turning Hβ/k or 0.93·H·T³/EI (Matlock and Reese for the latter). Elements of 0.3 of that length stay
// within 3 %. Elements as long as it miss a free head by a fifth or more (too stiff where the
// springs are alike, too soft where the spring at the surface stands for soil that is stiffer
// below it), a held head by less: some 1 % under the constant modulus, 9 % under the growing one.
TEST_F(Analysis, TheHeadDisplacementNeedsElementsShortAgainstTheCharacteristicLength) {
    const double H = 10.0;
    LAYERTHK(1) = 300.0;
    const double EI = PILEESECTION(1) * PILEIXXSECTION(1);
    const double n = 20000.0;
    const double uniformLength = std::pow(4 * EI / KH, 0.25), T = std::pow(EI / n, 0.2);
    struct Soil {
        double k, increment, characteristic, freeHead, heldHead;
    };
    const Soil constant{KH, 0.0, uniformLength, 2 * H / (KH * uniformLength), H / (KH * uniformLength)};
    // The least modulus the field takes at the surface.
    const Soil growing{100.0, n, T, 2.435 * H * T * T * T / EI, 0.93 * H * T * T * T / EI};
    struct Case {
        const char* name;
        const Soil& soil;
        int elements;
        double share;      // of the characteristic length
        bool held;         // the head held against turning
        double low, high;  // bounds of the relative error of the head displacement
    };
    const Case cases[] = {{"constant, free, 0.3", constant, 50, 0.3, false, -0.03, 0.03},
                          {"constant, free, 1", constant, 25, 1.0, false, -1.0, -0.2},
                          {"constant, held, 0.3", constant, 50, 0.3, true, -0.03, 0.03},
                          {"constant, held, 1", constant, 25, 1.0, true, -0.02, 0.0},
                          {"growing, free, 0.3", growing, 50, 0.3, false, -0.03, 0.03},
                          {"growing, free, 1", growing, 25, 1.0, false, 0.2, 1.0},
                          {"growing, held, 0.3", growing, 50, 0.3, true, -0.03, 0.03},
                          {"growing, held, 1", growing, 25, 1.0, true, 0.05, 0.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PYPARA(4, 1) = c.soil.k;
        PYPARA(8, 1) = c.soil.increment;
        // One pile turns with the cap, which carries no moment: a free head. Two piles 200 m
        // apart hold the cap, and their heads with it, against turning.
        PILEN = c.held ? 2 : 1;
        PILEXG(1) = c.held ? -100.0 : 0.0;
        PILEXG(2) = 100.0;
        PILEZG(1) = PILEZG(2) = 0.0;
        FX(1) = PILEN * H;
        NE = c.elements;
        PILELG(1) = PILELG(2) = c.elements * c.share * c.soil.characteristic;
        const AnalysisOutcome outcome = RUNTARNWIK();
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
        const double error = DISPTPILECAPGC(1) / (c.held ? c.soil.heldHead : c.soil.freeHead) - 1;
        EXPECT_GT(error, c.low);
        EXPECT_LT(error, c.high);
    }
}

// Four piles on a square under a central vertical load only settle.
TEST_F(Analysis, SymmetricGroupUnderCentralLoadOnlySettles) {
    FY(1) = -2000.0;
    FX(1) = FZ(1) = 0.0;
    const AnalysisOutcome outcome = RUNTARNWIK();
    ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    const double settlement = std::fabs(DISPTPILECAPGC(2));
    EXPECT_GT(settlement, 0.0);
    for (int k : {1, 3, 4, 5, 6}) EXPECT_LT(std::fabs(DISPTPILECAPGC(k)), 1e-6 * settlement + 1e-12) << k;
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(FORCEPILEGC(i, 1), FORCEPILEGC(1, 1), 1e-6 * 500.0);
}

// Piles battered all one way carry a vertical load as struts: stiff along their axes and soft
// across them, so the cap settles and slides across the axes, away from the side of the toes.
// A positive batter puts the toe on the positive side of its axis, in x and in z alike: the
// group battered in z moves as the one battered in x, turned by a quarter about the vertical.
TEST_F(Analysis, ACapOnPilesBatteredOneWaySlidesAwayFromTheirToes) {
    FY(1) = -800.0;
    double slide[2] = {0, 0};
    for (int axis : {0, 1}) {
        SCOPED_TRACE(axis == 0 ? "Xb" : "Zb");
        for (int i = 1; i <= PILEN; ++i) {
            PILEXBG(i) = axis == 0 ? 0.3 : 0.0;
            PILEZBG(i) = axis == 1 ? 0.3 : 0.0;
            PILEALPHAG(i) = batterAngle(PILEXBG(i));
            PILEBETAG(i) = batterAngle(PILEZBG(i));
        }
        const AnalysisOutcome outcome = RUNTARNWIK();
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
        EXPECT_LT(DISPTPILECAPGC(2), 0.0) << "settles";
        slide[axis] = DISPTPILECAPGC(axis == 0 ? 1 : 3);
        EXPECT_LT(slide[axis], 0.0) << "away from the toes";
        EXPECT_NEAR(DISPTPILECAPGC(axis == 0 ? 3 : 1), 0.0, 1e-6 * std::fabs(slide[axis]));
    }
    EXPECT_NEAR(slide[1], slide[0], 1e-6 * std::fabs(slide[0]));
}

// The cap reaction of the model as it stands to one cap displacement, through the analysis's own
// preparation of a pass; no pile's solve may fail.
void capReactionTo(const double push[6], double R[6]) {
    std::string message;
    ASSERT_TRUE(checkModelForAnalysis(message)) << message;
    auto work = std::make_unique<GroupWorkArrays>();
    fillGroupWorkArrays(*work);
    PileGroupEngine engine;
    ASSERT_EQ(engine.preparePass(*work), "");
    auto failed = std::make_unique<PileSolveFailures>();
    engine.capReaction(*work, push, R, *failed);
    EXPECT_EQ(failed->count, 0);
}

// The soil pushes on the face across the motion: a pile moved along x bears on its width across
// x, moved along z on its width across z. One pinned pile in soft clay, of a section that is
// equally stiff both ways but three times as wide across one axis as across the other, resists
// the motion against its wide face far more: in this clay (cube-root curve, J = 0.01, the least
// the dialog takes) the ultimate resistance grows nearly as the width b and the reference
// displacement with b, so the soil reaction at a given deflection grows nearly as b^(2/3).
TEST_F(Analysis, TheSoilBearsOnTheWidthAcrossTheMotion) {
    onePileAtOrigin();
    const double clay[8] = {18.0, 40.0, 0.01, 0.01, 0, 22, 0, 0};
    for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = clay[r - 1];
    BOUNDARYOPTIONARRAY(1) = PINNED;
    STSECTION(1) = 6;  // user defined: width, perimeter, area, Ixx, Izz
    P1SECTION(1) = 1.2;
    P2SECTION(1) = 3.2;
    P3SECTION(1) = 0.48;
    P4SECTION(1) = P5SECTION(1) = PILEIXXSECTION(1) = PILEIZZSECTION(1) = 0.02;
    for (bool wideAcrossX : {true, false}) {
        SCOPED_TRACE(wideAcrossX ? "wide across x" : "wide across z");
        PILEDXSECTION(1) = wideAcrossX ? 1.2 : 0.4;
        PILEDZSECTION(1) = wideAcrossX ? 0.4 : 1.2;
        const double alongX[6] = {0.005, 0, 0, 0, 0, 0}, alongZ[6] = {0, 0, 0.005, 0, 0, 0};
        double RX[6], RZ[6];
        capReactionTo(alongX, RX);
        capReactionTo(alongZ, RZ);
        ASSERT_GT(RX[0], 0.0);
        ASSERT_GT(RZ[2], 0.0);
        if (wideAcrossX) {
            EXPECT_GT(RX[0], 1.4 * RZ[2]);
        } else {
            EXPECT_GT(RZ[2], 1.4 * RX[0]);
        }
    }
}

// Width and inertia together: a rectangle bears on its side across the motion and bends about the
// axis across the motion. B lies along x and H along z in code 2 (Ixx = B·H³/12), so a push along
// z meets the width across z, B, and bends the pile with B·H³/12; a push along x meets the width
// across x, H, with H·B³/12. Code 7, the same turned, has them the other way. Each answers a push
// as a user-defined pile of that width and that inertia both ways (to the rounding of the
// inertia's products): in soft clay, where the width sets the curves, and with a section 0.4 m by
// 1.2 m, whose sides differ threefold and inertias ninefold.
TEST_F(Analysis, ARectangleBearsOnItsSideAcrossTheMotionAndBendsAcrossIt) {
    onePileAtOrigin();
    const double clay[8] = {18.0, 40.0, 0.01, 0.01, 0, 22, 0, 0};
    for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = clay[r - 1];
    BOUNDARYOPTIONARRAY(1) = RIGID;
    const double B = 0.4, H = 1.2;
    const struct {
        int shape;
        bool alongZ;
        double width, inertia;
    } cases[] = {
        {2, true, B, B * H * H * H / 12.0},
        {2, false, H, H * B * B * B / 12.0},
        {7, true, H, H * B * B * B / 12.0},
        {7, false, B, B * H * H * H / 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << (c.alongZ ? " along z" : " along x"));
        const double alongX[6] = {0.005, 0, 0, 0, 0, 0}, alongZ[6] = {0, 0, 0.005, 0, 0, 0};
        const double* push = c.alongZ ? alongZ : alongX;
        // The rectangle as the section dialog stores it.
        STSECTION(1) = c.shape;
        P1SECTION(1) = B;
        P2SECTION(1) = H;
        P3SECTION(1) = P4SECTION(1) = P5SECTION(1) = 0.0;
        const double d[5] = {B, H, 0, 0, 0};
        section::sectionWidths(c.shape, d, PILEDXSECTION(1), PILEDZSECTION(1));
        double netArea = 0;
        PILESECTIONPROPERTIES(c.shape, B, H, 0, 0, 0, PILELSSECTION(1), PILEASSECTION(1), netArea,
                              PILEIXXSECTION(1), PILEIZZSECTION(1));
        double rectangle[6];
        capReactionTo(push, rectangle);
        // The user-defined pile of that width and inertia, the rectangle's perimeter and area.
        STSECTION(1) = 6;
        P1SECTION(1) = PILEDXSECTION(1) = PILEDZSECTION(1) = c.width;
        P2SECTION(1) = PILELSSECTION(1);
        P3SECTION(1) = PILEASSECTION(1);
        P4SECTION(1) = P5SECTION(1) = PILEIXXSECTION(1) = PILEIZZSECTION(1) = c.inertia;
        double equivalent[6];
        capReactionTo(push, equivalent);
        ASSERT_GT(std::fabs(equivalent[c.alongZ ? 2 : 0]), 0.0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(rectangle[i], equivalent[i], 1e-9 * std::fabs(equivalent[i]) + 1e-12) << i;
    }
}

// Two piles battered apart from one head point are a sound model: without group factors and with
// the user's p-multipliers it runs, and by symmetry a vertical load shares out equally and moves
// the cap neither sideways nor round. Only p-multipliers from the layout, which are zero at no
// spacing, refuse it.
TEST_F(Analysis, BatteredPairSharingAHeadPoint) {
    PILEN = 2;
    for (int i = 1; i <= 2; ++i) {
        PILEXG(i) = PILEZG(i) = 0.0;
        PILEXBG(i) = i == 1 ? 0.25 : -0.25;
        PILEALPHAG(i) = batterAngle(PILEXBG(i));
        PMXC(i) = PMZC(i) = 0.8;
    }
    FY(1) = -1500.0;
    for (int option : {IGNOREGROUPEFFECTS, USERPMULTIPLIERS, GENERATEDPMULTIPLIERS}) {
        SCOPED_TRACE(option);
        PMOPTION = option;
        const AnalysisOutcome outcome = RUNTARNWIK();
        if (option == GENERATEDPMULTIPLIERS) {
            EXPECT_EQ(outcome.flag, FLAGMODELREFUSED);
            EXPECT_NE(outcome.message.find("Piles 1 and 2 have their heads at the same position"), std::string::npos)
                << outcome.message;
            continue;
        }
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
        const double settlement = -DISPTPILECAPGC(2);
        EXPECT_GT(settlement, 0.0);
        for (int k : {1, 3, 4, 5, 6}) EXPECT_NEAR(DISPTPILECAPGC(k), 0.0, 1e-6 * settlement) << k;
        EXPECT_NEAR(FORCEPILEGC(1, 1), FORCEPILEGC(2, 1), 1e-6 * 1500.0);
        EXPECT_GT(std::fabs(FORCEPILEGC(1, 1)), 0.0);
    }
}

// At the converged displacement the piles' reaction balances the load within the tolerance.
TEST_F(Analysis, ConvergedCapIsInEquilibrium) {
    FX(1) = 300.0;
    FY(1) = -2000.0;
    FZ(1) = 200.0;
    MY(1) = 50.0;
    XCOORD(1) = 0.5;
    BOUNDARYOPTIONARRAY(2) = PINNED;
    BOUNDARYOPTIONARRAY(3) = PARTIALLYRESTRAINED;
    PILEXBG(4) = 0.1;
    PILEALPHAG(4) = batterAngle(PILEXBG(4));
    const AnalysisOutcome outcome = RUNTARNWIK();
    ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;

    auto work = std::make_unique<GroupWorkArrays>();
    fillGroupWorkArrays(*work);
    PileGroupEngine engine;
    ASSERT_EQ(engine.preparePass(*work), "");
    double u[6], R[6];
    for (int k = 0; k < 6; ++k) u[k] = DISPTPILECAPGC(k + 1);
    auto failed = std::make_unique<PileSolveFailures>();
    engine.capReaction(*work, u, R, *failed);
    EXPECT_EQ(failed->count, 0);
    double residual = 0, load = 0;
    for (int k = 0; k < 6; ++k) {
        residual += (LOADRESULTANT(k + 1) - R[k]) * (LOADRESULTANT(k + 1) - R[k]);
        load += LOADRESULTANT(k + 1) * LOADRESULTANT(k + 1);
    }
    // The last correction was made after the error was measured, so it is below TOL with room.
    EXPECT_LT(std::sqrt(residual / load), 10 * TOL);
}

// The group run puts no multiplier of its own on the soil: the stored ultimate resistance is the
// soil's own. Stiff clay without free water (code 23) resists pu = (3 + γz/su + Jz/b)·su·b at
// depth z, at most 9·su·b.
TEST_F(Analysis, TheStoredUltimateResistanceIsTheSoilsOwn) {
    onePileAtOrigin();
    const double su = 50.0, gamma = 10.0, J = 0.01;
    const double clay[8] = {gamma, su, 0.01, J, 0, 23, 0, 0};
    for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = clay[r - 1];
    PILEDZSECTION(1) = PILEDXSECTION(1);
    FX(1) = 10.0;
    const AnalysisOutcome outcome = RUNTARNWIK();
    ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    const double b = PILEDXSECTION(1);
    for (int j : {1, NE / 2 + 1, NE + 1}) {
        const double z = PILELG(1) * (j - 1) / NE;
        const double pu = std::min(3 + gamma * z / su + J * z / b, 9.0) * su * b;
        EXPECT_NEAR(PUPXGC(1, j), pu, 1e-7 * pu) << j;  // the equivalent depth is searched to 1e-6 m
        EXPECT_NEAR(PUPZGC(1, j), pu, 1e-7 * pu) << j;
    }
}

// Group factors that are all 1 change nothing.
TEST_F(Analysis, UnitGroupFactorsEqualNoGroupEffect) {
    FX(1) = 400.0;
    FZ(1) = 100.0;
    ASSERT_EQ(RUNTARNWIK().flag, FLAGCONVERGED);
    double single[6];
    for (int k = 0; k < 6; ++k) single[k] = DISPTPILECAPGC(k + 1);
    PMOPTION = USERPMULTIPLIERS;
    PMXC.fill(1.0);
    PMZC.fill(1.0);
    ASSERT_EQ(RUNTARNWIK().flag, FLAGCONVERGED);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(DISPTPILECAPGC(k + 1), single[k]);
}

TEST_F(Analysis, RefusedModelLeavesNoResults) {
    RESULTSFLAG = 1;
    PMOPTION = GENERATEDPMULTIPLIERS;
    PILEXG(2) = PILEXG(1);
    PILEZG(2) = PILEZG(1);
    AnalysisOutcome outcome = RUNTARNWIK();
    EXPECT_EQ(outcome.flag, FLAGMODELREFUSED);
    EXPECT_NE(outcome.message.find("1 and 2"), std::string::npos) << outcome.message;
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_TRUE(outcome.save.project.ok);

    // A model the project file cannot hold is neither solved nor written over the old file.
    PILEZG(2) = 1.8;
    PILETYPEG(3) = 7;  // only one section exists
    const auto before = fs::file_size(dir / "run.grp");
    outcome = RUNTARNWIK();
    EXPECT_EQ(outcome.flag, FLAGMODELREFUSED);
    EXPECT_NE(outcome.message.find("Pile 3"), std::string::npos) << outcome.message;
    EXPECT_FALSE(outcome.save.project.ok);
    EXPECT_EQ(fs::file_size(dir / "run.grp"), before);
}

// What the outcome display is told: the input-check code and the outcome of every run.
struct SummaryRecorder : EngineProgress {
    std::vector<std::pair<int, int>> summaries;
    void stepInfo(int, int, int, double, double) override {}
    void summaryInfo(int code, int outcome) override { summaries.emplace_back(code, outcome); }
    SummaryRecorder() { setEngineProgress(this); }
    ~SummaryRecorder() override { setEngineProgress(nullptr); }
};

// The end of a run in its order: the outcome shown, the flags set, the program's steps (its result
// commands and input lock), and the project file written last, after a success and a failure.
TEST_F(Analysis, TheProjectFileIsWrittenAfterTheOutcomeAndTheProgramsSteps) {
    onePileAtOrigin();
    for (const bool converges : {true, false}) {
        SCOPED_TRACE(converges);
        FX(1) = 100.0;
        NLOAD = converges ? 100 : 0;  // no load step: the run cannot end converged
        fs::remove(dir / "run.grp");
        SummaryRecorder display;
        std::vector<std::string> order;
        const AnalysisOutcome outcome = RUNTARNWIK([&](const AnalysisOutcome& ended) {
            order.push_back("steps");
            EXPECT_EQ(display.summaries.size(), 1u);
            EXPECT_EQ(ended.flag, FLAGGRP);
            EXPECT_EQ(RESULTSFLAG, converges ? 1 : 0);
            EXPECT_EQ(RESULTSDISPLAY, RESULTSFLAG);
            EXPECT_FALSE(fs::exists(dir / "run.grp"));
        });
        EXPECT_EQ(outcome.flag == FLAGCONVERGED, converges) << outcome.message;
        EXPECT_EQ(order, std::vector<std::string>{"steps"});
        EXPECT_TRUE(outcome.save.project.ok) << outcome.save.message;
        EXPECT_TRUE(fs::exists(dir / "run.grp"));
    }
}

// The soil profile is not checked against the piles before the solve: the outcome display is
// always told "no check" (20). A profile 10 m deep under piles of 25 m continues downward as its
// last layer, so the results are those of a layer 40 m thick; piles no longer than five widths
// are analysed; piles standing only in null material, which resists nothing, reach the solver,
// which finds no balance for them.
TEST_F(Analysis, TheSoilIsNotCheckedBeforeTheSolve) {
    SummaryRecorder recorder;
    FX(1) = 400.0;
    ASSERT_EQ(RUNTARNWIK().flag, FLAGCONVERGED);
    double deep[6];
    for (int k = 0; k < 6; ++k) deep[k] = DISPTPILECAPGC(k + 1);

    LAYERTHK(1) = 10.0;
    AnalysisOutcome outcome = RUNTARNWIK();
    EXPECT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
    EXPECT_EQ(RESULTSFLAG, 1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(DISPTPILECAPGC(k + 1), deep[k]) << k;

    // Piles 5 m long and 1.5 m wide: no longer than five widths.
    LAYERTHK(1) = 40.0;
    P1SECTION(1) = PILEDXSECTION(1) = PILEDZSECTION(1) = 1.5;
    for (int i = 1; i <= PILEN; ++i) PILELG(i) = 5.0;
    outcome = RUNTARNWIK();
    EXPECT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;

    // A null layer of 6 m over the soil holds the whole of these piles; then no layer holds any.
    LAYERNO = 2;
    for (int r = 1; r <= 8; ++r) PYPARA(r, 2) = PYPARA(r, 1);
    LAYERTHK(2) = 40.0;
    LAYERTYPE(2) = COHESIVESOIL;
    WATERTABLE(2) = 0;
    const double nullColumn[8] = {0, 0, 0, 0, 0, 11, 0, 0};
    for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = nullColumn[r - 1];
    LAYERTYPE(1) = SOILNULL;
    LAYERTHK(1) = 6.0;
    for (int layers : {2, 1}) {
        SCOPED_TRACE(layers);
        LAYERNO = layers;
        RESULTSFLAG = 1;
        outcome = RUNTARNWIK();
        EXPECT_NE(outcome.flag, FLAGMODELREFUSED) << outcome.message;
        EXPECT_NE(outcome.flag, FLAGCONVERGED) << outcome.message;
        EXPECT_EQ(RESULTSFLAG, 0);
    }
    ASSERT_EQ(recorder.summaries.size(), 5u);
    for (const auto& [code, flag] : recorder.summaries) EXPECT_EQ(code, 20) << flag;
}

// Sand of 10 kN/m3 under the water table weighs nothing there, and the ultimate lateral
// resistance of the sand models grows with the effective stress: it is zero at every node of the
// layer. The elastic layer below carries the piles, and the run succeeds with nothing told beside
// its outcome. Sand of 11 kN/m3 resists, and so does liquefied sand of 10 kN/m3, whose resistance
// comes from its depth alone.
TEST_F(Analysis, ALayerThatResistsNothingLeavesTheOutcomeAlone) {
    SummaryRecorder recorder;
    FX(1) = 200.0;
    LAYERNO = 2;
    for (int r = 1; r <= 8; ++r) PYPARA(r, 2) = PYPARA(r, 1);
    LAYERTHK(2) = 40.0;
    LAYERTYPE(2) = COHESIVESOIL;
    WATERTABLE(1) = WATERTABLE(2) = 1;
    LAYERTYPE(1) = GRANULARSOIL;
    LAYERTHK(1) = 3.0;
    LAYERNAME(1) = "Loose sand";
    for (int code : {31, 32}) {
        SCOPED_TRACE(code);
        const double sand[8] = {10.0, 30.0, 0, 0, 20000.0, static_cast<double>(code), 0, 0};
        for (int r = 1; r <= 8; ++r) PYPARA(r, 1) = sand[r - 1];
        const AnalysisOutcome outcome = RUNTARNWIK();
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
        EXPECT_EQ(outcome.message, "");
        for (int i = 1; i <= PILEN; ++i) EXPECT_EQ(PUPXGC(i, 2), 0.0) << i;
    }
    for (const auto& [weight, code] : {std::pair{11.0, 31.0}, std::pair{10.0, 33.0}}) {
        SCOPED_TRACE(code);
        PYPARA(1, 1) = weight;
        PYPARA(6, 1) = code;
        const AnalysisOutcome outcome = RUNTARNWIK();
        ASSERT_EQ(outcome.flag, FLAGCONVERGED) << outcome.message;
        EXPECT_GT(PUPXGC(1, 2), 0.0);
    }
    ASSERT_EQ(recorder.summaries.size(), 4u);
    for (const auto& [code, flag] : recorder.summaries) EXPECT_EQ(std::pair(code, flag), std::pair(20, 101));
}

// A cap on soft springs (R = 10·u) under 100 kN sideways moves 10 m, beyond the allowable
// displacement. The run is a failure: the flags are 0, yet what the solver left is stored, and the
// project file is written without results. The solver is given the resultant of the load cases
// and a pile-head level of 0 whatever the pile-top level is.
TEST_F(Analysis, AFailedSolveStoresWhatTheSolverLeftAndWritesNoResults) {
    struct SoftCap : GroupEngine {
        double headLevel = -1.0, force[6] = {};
        std::string preparePass(GroupWorkArrays& run) override {
            headLevel = run.HEADLEVEL;
            for (int k = 0; k < 6; ++k) force[k] = run.CAPFORCE[k];
            run.PUPXG(1, 1) = 123.5;  // a soil resistance the store must carry over
            return "";
        }
        void capReaction(GroupWorkArrays&, const double u[6], double R[6], PileSolveFailures&) override {
            for (int k = 0; k < 6; ++k) R[k] = 10.0 * u[k];
        }
        void pileHeadDisplacements(GroupWorkArrays&, const double[6]) override {}
        void pileTopReaction(GroupWorkArrays&, const double[6], PileSolveFailures&) override {}
    } cap;
    onePileAtOrigin();
    PILETOPRL = 3.0;
    FX(1) = 100.0;
    FY(1) = -50.0;
    MZ(1) = 20.0;
    XCOORD(1) = 0.5;  // moved to the origin, FY adds -25 to MZ
    RESULTSFLAG = RESULTSDISPLAY = VIEW3DQUANTITY = 1;
    PUPXGC(1, 1) = 0.0;
    const AnalysisOutcome outcome = runAnalysis(cap);
    EXPECT_EQ(outcome.flag, FLAGDISPLACEMENTLIMIT) << outcome.message;
    EXPECT_EQ(FLAGGRP, FLAGDISPLACEMENTLIMIT);
    EXPECT_EQ(cap.headLevel, 0.0);
    const double resultant[6] = {100.0, -50.0, 0.0, 0.0, 0.0, -5.0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(cap.force[k], resultant[k]) << k;
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(VIEW3DQUANTITY, 0);
    EXPECT_EQ(PUPXGC(1, 1), 123.5);
    ASSERT_TRUE(outcome.save.project.ok) << outcome.save.message;
    ProjectFileData data;
    ASSERT_TRUE(readProjectFile(INPUTFILENAME.trimmed(), data).ok);
    EXPECT_EQ(data.resultsFlag, 0);
    EXPECT_TRUE(fs::exists(dir / "run.DAT"));
}

// A run whose final pile results hold a value that is not a number is no success: the value is
// stored as 0, the run fails and says why, and the project file is written without results.
TEST_F(Analysis, AResultThatIsNotANumberFailsTheRun) {
    struct NanProfile : GroupEngine {
        std::string preparePass(GroupWorkArrays& run) override {
            for (int p = 1; p <= run.POINTS; ++p) run.MODE3DISPC(1, p) = 0.01 * p;  // an axial curve to 0.5 m
            return "";
        }
        void capReaction(GroupWorkArrays&, const double u[6], double R[6], PileSolveFailures&) override {
            for (int k = 0; k < 6; ++k) R[k] = 1.0e5 * u[k];
        }
        void pileHeadDisplacements(GroupWorkArrays&, const double[6]) override {}
        void pileTopReaction(GroupWorkArrays& run, const double[6], PileSolveFailures&) override {
            run.PILEBMUVG(1, 3) = std::nan("");
        }
    } cap;
    onePileAtOrigin();
    FX(1) = 100.0;
    BMUV(1, 3) = 7.0;
    const AnalysisOutcome outcome = runAnalysis(cap);
    EXPECT_EQ(outcome.flag, FLAGPILESOLVEFAILED);
    EXPECT_EQ(outcome.message, "The analysis produced a result that is not a number.");
    EXPECT_EQ(BMUV(1, 3), 0.0);
    EXPECT_EQ(RESULTSFLAG, 0);
    ProjectFileData data;
    ASSERT_TRUE(readProjectFile(INPUTFILENAME.trimmed(), data).ok);
    EXPECT_EQ(data.resultsFlag, 0);
}

TEST_F(Analysis, ProgressComesInOrder) {
    struct Recorder : EngineProgress {
        std::vector<int> stages;
        int summaries = 0, lastOutcome = 0;
        void stepInfo(int, int iteration, int, double, double) override {
            if (stages.empty() || stages.back() != std::min(iteration, 1)) stages.push_back(std::min(iteration, 1));
        }
        void summaryInfo(int code, int outcome) override {
            EXPECT_EQ(code, 20);
            ++summaries;
            lastOutcome = outcome;
        }
    } recorder;
    FX(1) = 400.0;
    setEngineProgress(&recorder);
    const AnalysisOutcome outcome = RUNTARNWIK();
    setEngineProgress(nullptr);
    ASSERT_EQ(outcome.flag, FLAGCONVERGED);
    // Soil resistance (-1), head curves (0), then the iterations (1 and on).
    EXPECT_EQ(recorder.stages, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(recorder.summaries, 1);
    EXPECT_EQ(recorder.lastOutcome, FLAGCONVERGED);
}

}  // namespace

namespace {

TEST(ModelCheck, RefusesWhatTheSolverCannotTake) {
    struct Case {
        const char* name;
        void (*spoil)();
        const char* words;
    };
    const Case cases[] = {
        {"bad section index", [] { PILETYPEG(2) = 0; }, "Pile 2 refers to section 0"},
        // One rule with the project files: installation types 1 and 2 only.
        {"installation type 3", [] { PTSECTION(1) = 3; }, "Section 1 has the unknown installation type 3"},
        {"installation type 0", [] { PTSECTION(1) = 0; }, "Section 1 has the unknown installation type 0"},
        {"shape 9", [] { STSECTION(1) = 9; }, "Section 1 has an unknown shape."},
        {"group factor option 4", [] { PMOPTION = 4; }, "The group factor option 4 is unknown."},
        {"connection 3", [] { BOUNDARYOPTIONARRAY(1) = 3; }, "Pile 1 has an unknown pile-to-cap connection 3."},
        {"an H section's web wider than the section",
         [] { STSECTION(1) = 4; P1SECTION(1) = 0.5; P2SECTION(1) = 0.6; P3SECTION(1) = 0.6; P4SECTION(1) = 0.05; },
         "Section 1: the web thickness 0.6 m is more than the width 0.5 m."},
        {"an H section's flanges deeper than the section",
         [] { STSECTION(1) = 8; P1SECTION(1) = 0.5; P2SECTION(1) = 0.6; P3SECTION(1) = 0.05; P4SECTION(1) = 0.31; },
         "Section 1: the flange thickness 0.31 m is more than half the height 0.6 m."},
        {"coincident heads under layout multipliers",
         [] { PMOPTION = GENERATEDPMULTIPLIERS; PILEXG(4) = PILEXG(3); PILEZG(4) = PILEZG(3); }, "3 and 4"},
        {"huge model code", [] { PYPARA(6, 2) = 1e300; }, "Soil layer 2 has the unknown p-y model code"},
        {"no e50", [] { PYPARA(3, 2) = 0.0; },
         "Soil Layer, layer 2 (New Second Layer - Clay), Strain Factor, Eps50: 0. Enter a number from 0.001 to 0.05."},
        // Every pile and section value held to the range of the field that takes it.
        {"zero length", [] { PILELG(1) = 0.0; },
         "Pile 1, Pile Length, L (m): 0. Enter a number from 0.5 to 200."},
        {"pile of 5e-324 m", [] { PILELG(4) = 5e-324; }, "Pile 4, Pile Length, L (m): 5E-324."},
        {"pile of 300 m", [] { PILELG(2) = 300.0; }, "Pile 2, Pile Length, L (m): 300. Enter a number from 0.5 to 200."},
        {"length not a number", [] { PILELG(3) = std::nan(""); }, "Pile 3, Pile Length, L (m): nan."},
        {"negative spring", [] { BOUNDARYOPTIONARRAY(1) = 2; PILEHEADSPRINGARRAY(1) = -1.0; },
         "Pile 1, Rot Spring (kN.m/rad): -1. Enter a number from 0.1 to 1.79E+308."},
        {"pile top level", [] { PILETOPRL = 1e5; },
         "Pile Cap Data, Pile Top Level (m): 1E+05. Enter a number from -9999 to 9999."},
        {"section diameter", [] { P1SECTION(1) = 7.0; },
         "Section 1, Diameter,D (m): 7. Enter a number from 0.01 to 5."},
        {"web thickness", [] { PTSECTION(1) = 1; STSECTION(1) = 4; P2SECTION(1) = 0.6; P3SECTION(1) = 0.001; P4SECTION(1) = 0.05; },
         "Section 1, Web Thickness (m): 0.001. Enter a number from 0.005 to 10."},
        {"modulus", [] { PILEESECTION(1) = 1e12; }, "Section 1, Young's Modulus, E (kPa): 1E+12. Enter a number from 100 to 9E+08."},
        // The widths follow from the dimension rows and keep their range; a file may hold others.
        {"no width", [] { PILEDXSECTION(1) = 0.0; }, "Section 1, Width in x (m): 0. Enter a number from 0.01 to 5."},
        {"a width past its dimension's range", [] { PILEDZSECTION(1) = 6.0; },
         "Section 1, Width in z (m): 6. Enter a number from 0.01 to 5."},
        {"a width not a number", [] { PILEDXSECTION(1) = std::nan(""); }, "Section 1, Width in x (m): nan."},
        {"a computed inertia of 0", [] { PILEIXXSECTION(1) = 0.0; },
         "Section 1, Moment of Inertia, Ixx (m^4): 0. It must be a number greater than 0."},
        {"a user-defined section's area", [] { STSECTION(1) = 6; PILEASSECTION(1) = 0.0; },
         "Section 1, Section Area, Ab (m^2): 0. Enter a number from 1E-10 to 100."},
        {"a user-defined section's perimeter", [] { STSECTION(1) = 6; PILELSSECTION(1) = 41.0; },
         "Section 1, Perimeter, Ls (m): 41. Enter a number from 1E-10 to 40."},
        // A bored pile's menu has no octagon: the dialog shows one as user defined, with its
        // properties to type.
        {"a bored octagon's inertia", [] { PTSECTION(1) = 2; STSECTION(1) = 3; PILEIZZSECTION(1) = 2000.0; },
         "Section 1, Moment of Inertia, Izz (m^4): 2000. Enter a number from 5E-10 to 1000."},
        {"no layers", [] { LAYERNO = 0; }, "soil layers 0"},
        {"light soil under water", [] { PYPARA(1, 1) = 9.0; },
         "Soil Layer, layer 1 (New First Layer - Sand), Total Unit Weight (kN/m^3): 9. Enter a number from 10 to 25."},
        {"NaN load", [] { FX(1) = std::nan(""); }, "Load case 1"},
        {"batter just beyond the input's range", [] { PILEBETAG(3) = batterAngle(-1.01); }, "Pile 3 has a batter angle of -45.29 degrees"},
        {"batter of 100", [] { PILEALPHAG(1) = batterAngle(100); }, "Pile 1 has a batter angle of 89.43 degrees;"},
        {"negative user p-multiplier", [] { PMOPTION = USERPMULTIPLIERS; PMZC(2) = -0.5; },
         "Pile 2: Group Factors for Axial and Lateral Loading, PM-Z: -0.5. Enter a number from 0.001 to 1.5."},
        {"huge user p-multiplier", [] { PMOPTION = USERPMULTIPLIERS; PMXC(3) = 1e300; }, "Pile 3: Group Factors for Axial and Lateral Loading, PM-X: 1E+300."},
        {"user PM-X just below its range", [] { PMOPTION = USERPMULTIPLIERS; PMXC(1) = 0.00099; },
         "Pile 1: Group Factors for Axial and Lateral Loading, PM-X: 0.00099. Enter a number from 0.001 to 1.5."},
        {"user PM-X just above", [] { PMOPTION = USERPMULTIPLIERS; PMXC(2) = 1.501; }, "Pile 2: Group Factors for Axial and Lateral Loading, PM-X: 1.501."},
        {"user PM-Z just below", [] { PMOPTION = USERPMULTIPLIERS; PMZC(3) = 0.00099; }, "Pile 3: Group Factors for Axial and Lateral Loading, PM-Z: 0.00099."},
        {"user PM-Z just above", [] { PMOPTION = USERPMULTIPLIERS; PMZC(4) = 1.501; },
         "Pile 4: Group Factors for Axial and Lateral Loading, PM-Z: 1.501. Enter a number from 0.001 to 1.5."},
        {"thickness not a number", [] { LAYERTHK(2) = std::nan(""); }, "Soil layer 2 has a thickness that is not a number"},
        {"layer of no thickness", [] { LAYERTHK(2) = 0.0; },
         "Soil Layer, layer 2 (New Second Layer - Clay), Layer Thickness (m): 0. Enter a number from 0.1 to 300."},
        // Every soil value held to the range of its field in the Soil Layer dialog.
        {"layer of 5e-324 m", [] { LAYERTHK(1) = 5e-324; },
         "Soil Layer, layer 1 (New First Layer - Sand), Layer Thickness (m): 5E-324. Enter a number from 0.1 to 300."},
        {"layer of 1e308 m", [] { LAYERTHK(2) = 1e308; }, "Layer Thickness (m): 1E+308."},
        {"a null layer's thickness", [] { LAYERTYPE(1) = SOILNULL; PYPARA(6, 1) = 12; LAYERTHK(1) = 0.05; },
         "Soil Layer, layer 1 (New First Layer - Sand), Layer Thickness (m): 0.05."},
        {"a layer without a name", [] { LAYERNAME(2) = ""; PYPARA(1, 2) = 26.0; },
         "Soil Layer, layer 2, Total Unit Weight (kN/m^3): 26. Enter a number from 10 to 25."},
        {"friction angle", [] { PYPARA(2, 1) = 0.5; },
         "Effective Friction Angle (Deg): 0.5. Enter a number from 1 to 60."},
        {"shear strength", [] { PYPARA(2, 2) = 1000.0; },
         "Undrained Shear Strength (kPa): 1000. Enter a number from 0.1 to 999."},
        {"strength increment", [] { PYPARA(7, 2) = -1.0; },
         "Strength increment with layer depth,Su-inc (kPa/m): -1. Enter a number from 0 to 999."},
        {"sand modulus", [] { PYPARA(5, 1) = 50.0; },
         "Modulus Coefficient, Kis (kN/m^3): 50. Enter a number from 100 to 1E+07."},
        {"clay J", [] { PYPARA(4, 2) = 2.0; }, "Material Constant, J: 2. Enter a number from 0.01 to 1."},
        {"stiff clay's Kic, code 24", [] { PYPARA(6, 2) = 24; PYPARA(5, 2) = 5.0; },
         "Modulus Coefficient, Kic (kN/m^3): 5. Enter a number from 10000 to 1E+07."},
        {"stiff clay's Kic, code 25", [] { PYPARA(6, 2) = 25; PYPARA(5, 2) = 5.0; },
         "Modulus Coefficient, Kic (kN/m^3): 5. Enter a number from 10000 to 1E+07."},
        {"rock modulus", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 5e-5; PYPARA(4, 2) = 3e9;
                              PYPARA(5, 2) = 50; PYPARA(6, 2) = 41; },
         "Rock Mass Modulus, Em (kPa): 3E+09. Enter a number from 100 to 2E+09."},
        // Below both ranges a massive rock's modulus takes: the page's from 100, the model menu's from 10.
        {"massive rock modulus", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 20; PYPARA(4, 2) = 5;
                                      PYPARA(5, 2) = 50; PYPARA(6, 2) = 43; },
         "Rock Mass Modulus, Em (kPa): 5. Enter a number from 10 to 2E+09."},
        {"rock constant", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 50.5; PYPARA(4, 2) = 1e5;
                               PYPARA(5, 2) = 50; PYPARA(6, 2) = 43; },
         "Material Constant, Mi: 50.5. Enter a number from 1 to 50."},
        {"weak rock's RQD", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 5e-5; PYPARA(4, 2) = 1e5;
                                 PYPARA(5, 2) = 150; PYPARA(6, 2) = 41; },
         "RQD (%): 150. Enter a number from 0.01 to 100."},
        {"massive rock's GSI", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 20; PYPARA(4, 2) = 1e5;
                                    PYPARA(5, 2) = 150; PYPARA(6, 2) = 43; },
         "GSI: 150. Enter a number from 0.01 to 100."},
        {"Poisson's ratio", [] { PYPARA(6, 2) = 51; PYPARA(4, 2) = 1e5; PYPARA(5, 2) = 0.5; },
         "Poisson's Ratio, mu: 0.5. Enter a number from 0.15 to 0.495."},
        {"calcareous rock's Poisson's ratio", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(4, 2) = 1e5;
                                                   PYPARA(5, 2) = 0.5; PYPARA(6, 2) = 44; },
         "Poisson's Ratio, Mur: 0.5. Enter a number from 0.15 to 0.495."},
        {"modulus increment", [] { PYPARA(6, 2) = 52; PYPARA(4, 2) = 1e5; PYPARA(8, 2) = 1e5; },
         "Subgrade Modulus Increment with Layer Depth, Kh-inc (kPa/m): 1E+05. Enter a number from -99999 to 99999."},
        {"a model its soil type does not offer", [] { PYPARA(6, 1) = 21; },
         "Soil Layer, layer 1 (New First Layer - Sand): its soil type does not offer the p-y model 21."},
        {"pile far beyond any cap", [] { PILEXG(3) = 1e300; }, "Pile 3 is placed at x = 1e+300 m"},
        {"pile just beyond 100 km", [] { PILEZG(1) = -100000.5; }, "Pile 1 is placed at z = -100000.5 m"},
        // The options as their dialogs bound them, in the dialogs' words.
        {"iterations", [] { NSTEP = 2147483647; },
         "Analysis Option, Maximum number of iterations for each step: 2147483647. Enter a number from 30 to 300."},
        {"iterations below", [] { NSTEP = 29; }, "for each step: 29. Enter a number from 30 to 300."},
        {"load steps", [] { NLOAD = 0; },
         "Analysis Option, Maximum number of load steps: 0. Enter a number from 30 to 500."},
        {"tolerance", [] { TOL = 1e300; }, "Analysis Option, Convergence Tolerance: 1E+300. Enter a number from 1E-08 to 2E-04."},
        {"tolerance too fine", [] { TOL = 1e-300; }, "Convergence Tolerance: 1E-300."},
        {"allowable displacement", [] { MAXDISP = 5.01; },
         "Analysis Option, Maximum displacement at the pile head (m): 5.01. Enter a number from 0.001 to 5."},
        {"zero load step", [] { STINC = 0.0; }, "Analysis Option, Initial load step: 0. Enter a number from 0.01 to 0.3."},
        {"load step not a number", [] { STINC = std::nan(""); }, "Initial load step: nan."},
        {"elements", [] { NE = 20; }, "Analysis Option, Number of pile elements: 20. Enter a number from 25 to 100."},
        {"unit type 2", [] { UNITTYPE = 2; },
         "Analysis Option: the unit system 2 is unknown. Choose SI Units (kPa, m, millimeters and kN)."},
        {"unit type -7", [] { UNITTYPE = -7; }, "the unit system -7 is unknown"},
        {"cycles", [] { DEFAULTCYCLELOADING = 2; CYCLELOADNUMBER = 2147483647; },
         "Cyclic Loading Option, Cycle numbers: 2147483647. Enter a number from 2 to 5000."},
        {"no load cycles", [] { DEFAULTCYCLELOADING = 2; CYCLELOADNUMBER = 0; PYPARA(6, 2) = 23; },
         "Cycle numbers: 0. Enter a number from 2 to 5000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DEFAULTNEWINPUTFILE();
        std::string message;
        ASSERT_TRUE(checkModelForAnalysis(message)) << message;
        c.spoil();
        EXPECT_FALSE(checkModelForAnalysis(message));
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
    }
}

// What the analysis takes, though it looks odd: a cycle count matters only to cyclic loading,
// and heads may share a point unless the p-multipliers come from the layout.
TEST(ModelCheck, AcceptsWhatTheSolverCanTake) {
    const std::pair<const char*, void (*)()> cases[] = {
        {"batters of the input's limits", [] { PILEALPHAG(1) = batterAngle(1.0); PILEBETAG(2) = batterAngle(-1.0); }},
        {"negative multipliers left unused", [] { PMXC(1) = -1.0; }},
        {"no cycles under static loading", [] { DEFAULTCYCLELOADING = 1; CYCLELOADNUMBER = 0; PYPARA(6, 2) = 23; }},
        {"options at the low ends of their ranges",
         [] { NLOAD = 30; NSTEP = 30; MAXDISP = 0.001; TOL = 1e-8; STINC = 0.01; NE = 25; DEFAULTCYCLELOADING = 2;
              CYCLELOADNUMBER = 2; }},
        {"options at the high ends", [] { NLOAD = 500; NSTEP = 300; MAXDISP = 5.0; TOL = 2e-4; STINC = 0.3; NE = 100;
                                          DEFAULTCYCLELOADING = 2; CYCLELOADNUMBER = 5000; }},
        {"a pile 100 km out", [] { PILEXG(1) = -1.0e5; }},
        {"an H section whose web and flanges fill it",
         [] { STSECTION(1) = 4; P1SECTION(1) = 0.5; P2SECTION(1) = 0.6; P3SECTION(1) = 0.5; P4SECTION(1) = 0.3; }},
        {"pile and section values at the ends of their fields",
         [] { PILELG(1) = 0.5; PILELG(2) = 200.0; PILETOPRL = -9999.0; BOUNDARYOPTIONARRAY(3) = 2;
              PILEHEADSPRINGARRAY(3) = 0.1; P1SECTION(1) = 5.0; PILEESECTION(1) = 100.0; }},
        // Only the typed values count: the computed properties of a driven octagon, and a spring
        // a pile without a partial restraint does not use.
        {"computed properties beyond the fields", [] { PTSECTION(1) = 1; STSECTION(1) = 3; PILEIZZSECTION(1) = 2000.0; }},
        {"an unused spring", [] { BOUNDARYOPTIONARRAY(1) = 1; PILEHEADSPRINGARRAY(1) = 0.0; }},
        {"user multipliers at the ends of their range",
         [] { PMOPTION = USERPMULTIPLIERS; PMXC(1) = 0.001; PMZC(1) = 1.5; PMXC(2) = 1.5; PMZC(2) = 0.001; }},
        {"shared head, user multipliers", [] { PMOPTION = USERPMULTIPLIERS; PILEXG(4) = PILEXG(3); PILEZG(4) = PILEZG(3); }},
        {"soil values at the ends of their fields",
         [] { LAYERTHK(1) = 0.1; LAYERTHK(2) = 300.0; PYPARA(1, 1) = 10.0; PYPARA(1, 2) = 25.0; PYPARA(2, 1) = 60.0;
              PYPARA(2, 2) = 0.1; PYPARA(7, 2) = 999.0; PYPARA(5, 1) = 100.0; PYPARA(3, 2) = 0.05; PYPARA(4, 2) = 0.01; }},
        {"a null layer of any weight", [] { LAYERTYPE(1) = SOILNULL; PYPARA(6, 1) = 11; PYPARA(1, 1) = 0.0; }},
        {"a null layer's other model", [] { LAYERTYPE(1) = SOILNULL; PYPARA(6, 1) = 12; }},
        {"one soil layer and no load case", [] { LAYERNO = 1; LOADNUM = 0; }},
        // Every count at its capacity, each pile, section and layer a copy of the first.
        {"the most piles, sections, layers and load cases",
         [] {
             for (int i = 2; i <= MAXPILES; ++i) {
                 PILETYPEG(i) = PILETYPEG(1);
                 PILELG(i) = PILELG(1);
                 PILEXG(i) = 2.0 * i;
                 PILEZG(i) = PILEZG(1);
                 PILEALPHAG(i) = PILEBETAG(i) = 0.0;
                 PMXC(i) = PMXC(1);
                 PMZC(i) = PMZC(1);
                 BOUNDARYOPTIONARRAY(i) = BOUNDARYOPTIONARRAY(1);
             }
             for (int s = 2; s <= MAXSECTIONS; ++s) {
                 PTSECTION(s) = PTSECTION(1);
                 STSECTION(s) = STSECTION(1);
                 P1SECTION(s) = P1SECTION(1);
                 P2SECTION(s) = P2SECTION(1);
                 P3SECTION(s) = P3SECTION(1);
                 P4SECTION(s) = P4SECTION(1);
                 P5SECTION(s) = P5SECTION(1);
                 PILEESECTION(s) = PILEESECTION(1);
                 PILEDXSECTION(s) = PILEDXSECTION(1);
                 PILEDZSECTION(s) = PILEDZSECTION(1);
                 PILEIXXSECTION(s) = PILEIXXSECTION(1);
                 PILEIZZSECTION(s) = PILEIZZSECTION(1);
                 PILELSSECTION(s) = PILELSSECTION(1);
                 PILEASSECTION(s) = PILEASSECTION(1);
             }
             for (int k = 2; k <= MAXLAYERS; ++k) {
                 LAYERTYPE(k) = LAYERTYPE(1);
                 LAYERTHK(k) = LAYERTHK(1);
                 LAYERNAME(k) = LAYERNAME(1);
                 for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, k) = PYPARA(r, 1);
             }
             PILEN = MAXPILES;
             PILESECNUM = MAXSECTIONS;
             LAYERNO = MAXLAYERS;
             LOADNUM = MAXLOADCASES;
         }},
        {"elastic models in any soil type", [] { PYPARA(6, 1) = 52; PYPARA(4, 1) = 1e5; PYPARA(8, 1) = -99999.0; }},
        // What the Soil Layer dialog takes right after the model is chosen, below the shown page's range.
        {"moduli the model menu takes", [] { LAYERTYPE(2) = ROCK; PYPARA(2, 2) = 10; PYPARA(3, 2) = 20;
                                             PYPARA(4, 2) = 10.0; PYPARA(5, 2) = 50; PYPARA(6, 2) = 43;
                                             PYPARA(6, 1) = 51; PYPARA(4, 1) = 10.0; PYPARA(5, 1) = 0.3; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        DEFAULTNEWINPUTFILE();
        change();
        std::string message;
        EXPECT_TRUE(checkModelForAnalysis(message)) << message;
    }
}

}  // namespace

namespace {

// The stored axial-force profile keeps its shape and signs and takes the magnitude of the
// pile-head force of the group solution at its head: a head force of -300 kN over a first node
// of 200 kN scales by 1.5. A head force of at most 1e-8 kN, or a profile without force at its
// head, leaves the profile as it is; piles past the count are not touched.
TEST(StoredResults, AxialForceProfileTakesTheHeadForce) {
    auto work = std::make_unique<GroupWorkArrays>();
    GroupWorkArrays& run = *work;
    run.clear();
    run.NE = 2;
    run.PN = 3;
    const double headForce[3] = {-300.0, 5.0e-9, 50.0};
    const double profile[3][3] = {{200.0, 150.0, -20.0}, {10.0, 5.0, 0.0}, {0.0, 7.0, 3.0}};
    const double stored[3][3] = {{300.0, 225.0, -30.0}, {10.0, 5.0, 0.0}, {0.0, 7.0, 3.0}};
    for (int i = 1; i <= 3; ++i) {
        run.FORCEPILEG(i, 1) = headForce[i - 1];
        for (int j = 1; j <= 3; ++j) run.PAFORCEG(i, j) = profile[i - 1][j - 1];
    }
    PAFORCE(4, 1) = 99.0;
    PAFORCE(1, 4) = 98.0;
    EXPECT_TRUE(storeGroupResults(run));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(PAFORCE(i, j), stored[i - 1][j - 1]) << i << "," << j;
    EXPECT_EQ(FORCEPILEGC(1, 1), -300.0);
    EXPECT_EQ(PAFORCE(4, 1), 99.0);
    EXPECT_EQ(PAFORCE(1, 4), 98.0);
}

}  // namespace

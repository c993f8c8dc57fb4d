// The deformed build's work data: maxima, normalised pairs, the axial split, the model start,
// the conversion to global axes and the extreme-value search.
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/view3d/deformed/deformedfixture.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/calculatedispxyzfromdispuvw.h"
#include "view3d/deformed/calculateminmaxvalueandlocation.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kSin20 = std::sin(20.0 * std::numbers::pi / 180.0), kCos20 = std::cos(20.0 * std::numbers::pi / 180.0);

}  // namespace

TEST_F(Deformed, BothPlanesOfAQuantityShareOneNormaliser) {
    using Table = vl::Array2<double, MAXPILES, MAXNODES>;
    struct Case {
        const char* name;
        Table *uv, *uw;
        PileNodeArray DeformedWork::*v, DeformedWork::*w;
    };
    const Case cases[] = {{"displacement", &DISPUV, &DISPUW, &DeformedWork::DISPV, &DeformedWork::DISPW},
                          {"moment", &BMUV, &BMUW, &DeformedWork::BMV, &DeformedWork::BMW},
                          {"shear", &SFUV, &SFUW, &DeformedWork::SFV, &DeformedWork::SFW},
                          {"soil reaction", &SRUV, &SRUW, &DeformedWork::SRV, &DeformedWork::SRW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW}) a->fill(0.0);
        // The UV maximum is twice the UW maximum: the UV ordinate is the unit, the UW one half.
        (*c.uv)(2, 10) = -0.08;
        (*c.uv)(3, 1) = 0.02;
        (*c.uw)(4, 51) = 0.04;
        // The deformed shape clears neither plane.
        const DeformedWork& w = build(10);
        EXPECT_NEAR((w.*c.v)(2, 10), -kUnit, 1e-6);
        EXPECT_NEAR((w.*c.v)(3, 1), kUnit / 4, 1e-6);
        EXPECT_NEAR((w.*c.w)(4, 51), kUnit / 2, 1e-6);
        EXPECT_EQ((w.*c.w)(1, 1), 0.0);
    }
}

// Each diagram of quantities 2 to 9 runs in the plane of the value its caption reports: the
// other member of its pair is cleared, so a pile loaded alike in both planes shows that plane's
// diagram alone. The fixture's piles are vertical: their w axis is global x, their v axis z.
TEST_F(Deformed, EachDiagramRunsInThePlaneOfTheValueItReports) {
    using Table = vl::Array2<double, MAXPILES, MAXNODES>;
    const struct {
        int quantity;
        Table *uv, *uw;
        bool alongX;
    } cases[] = {{2, &DISPUV, &DISPUW, true}, {3, &DISPUV, &DISPUW, false}, {4, &BMUV, &BMUW, false},
                 {5, &BMUV, &BMUW, true},     {6, &SFUV, &SFUW, true},     {7, &SFUV, &SFUW, false},
                 {8, &SRUV, &SRUW, true},     {9, &SRUV, &SRUW, false}};
    for (const auto& c : cases) {
        resetModel();
        (*c.uv)(2, 20) = 4.0;
        (*c.uw)(2, 20) = 4.0;
        const DeformedWork& w = build(c.quantity);
        const double x = w.DISPX(2, 20), z = w.DISPZ(2, 20);
        EXPECT_NEAR(std::abs(c.alongX ? x : z), kUnit, 1e-5) << c.quantity;
        EXPECT_NEAR(c.alongX ? z : x, 0.0, 1e-9) << c.quantity;
    }
}

TEST_F(Deformed, ZeroResultsGiveZeroOrdinates) {
    const DeformedWork& w = build(10);
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 51; ++k) {
            EXPECT_EQ(w.DISPV(i, k), 0.0);
            EXPECT_EQ(w.BMW(i, k), 0.0);
            EXPECT_EQ(w.PAU(i, k), 0.0);
            EXPECT_EQ(w.DISPX(i, k), 0.0);
        }
    EXPECT_EQ(MAXABSDISPUV, 0.0);
}

TEST_F(Deformed, MaximaIgnoreStaleValuesBeyondTheModel) {
    BMUV(1, 7) = -30;
    // An earlier, larger run left these behind.
    BMUV(5, 1) = 900;
    BMUV(2, 52) = -900;
    PAFORCE(200, 201) = 1e6;
    PAFORCE(3, 3) = 40;
    const DeformedWork& w = build(4);
    EXPECT_EQ(MAXABSBMUV, 30.0);
    EXPECT_EQ(MAXABSPAFORCE, 40.0);
    EXPECT_NEAR(w.BMV(1, 7), -kUnit, 1e-6);
    EXPECT_NEAR(w.PAU(3, 3), kUnit, 1e-6);
}

// The local axes are drawn from the second angle in a form of its own, which the pile-head
// transform takes negated as the batter angles are; no z batter keeps 0.
TEST_F(Deformed, BatterAnglesInTheLocalAxisForm) {
    const double betas[] = {0, 10, -10}, expected[] = {0, 10, -190};
    for (int c = 0; c < 3; ++c) {
        PILEBETAG(1) = betas[c];
        PILEALPHAG(1) = 7;
        const DeformedWork& w = build(4);
        EXPECT_EQ(w.PBG0(1), expected[c]) << betas[c];
        EXPECT_EQ(w.PBG(1), betas[c]);
        EXPECT_EQ(w.PAG0(1), 7.0);
        EXPECT_EQ(w.PZG0(1), -PILEZG(1));
    }
}

TEST_F(Deformed, AxialForceLeansTheWayTheCapSwayed) {
    PAFORCE(1, 1) = 500;
    struct Case {
        double UX, UZ, v, w;
    };
    const double s = kUnit / std::sqrt(2.0);
    const Case cases[] = {
        {0.01, 0.0, 0.0, kUnit},   // T = 0
        {0.0, 0.02, kUnit, 0.0},   // no sway in x: the fixed split
        {1e-9, 0.02, kUnit, 0.0},  // within the 1e-8 floor
        {0.01, 0.01, -s, s},       // T = -45
    };
    for (const Case& c : cases) {
        DISPTPILECAPGC(1) = c.UX;
        DISPTPILECAPGC(3) = c.UZ;
        const DeformedWork& w = build(11);
        EXPECT_NEAR(w.PAV0(1, 1), c.v, 1e-6) << c.UX << " " << c.UZ;
        EXPECT_NEAR(w.PAW0(1, 1), c.w, 1e-6) << c.UX << " " << c.UZ;
    }
}

TEST_F(Deformed, ModelStartTakesPileOnesLength) {
    PILELG(2) = 10;
    const DeformedWork& w = build(4);
    EXPECT_EQ(w.FACTOR, 6.25f);
    EXPECT_FLOAT_EQ(w.ARROWLENGTH, 3 * kUnit);
    VIEW3DSTATE.options.SCALINGFACTOR = 50;
    PILELG(1) = 12;
    EXPECT_FLOAT_EQ(build(4).FACTOR, 30.0f);
}

// Two piles, NE 50: pile 1 vertical, pile 2 raked 20 degrees (PILEALPHAG 20: its toe towards -x).
// Its axes by hand: u = (-sin 20, -cos 20, 0), v = (0, 0, -1), w = (cos 20, -sin 20, 0).
TEST(DispXyzFromDispUvw, AxialTermFallsToTheToeAndThePileAxesTurnIt) {
    const int PN = 2, NE = 50;
    PileValues PXG, PZG, PAG, PBG;
    PXG(1) = 3;
    PZG(1) = -4;
    PXG(2) = 7;
    PAG(2) = 20;
    PileNodeArray top, v, w, x, y, z;
    top.allocate(PN, 6);
    for (PileNodeArray* a : {&v, &w, &x, &y, &z}) a->allocate(PN, NE + 1);
    top(1, 1) = 0.01;
    top(2, 1) = 0.01;
    top(1, 2) = top(2, 3) = 5;  // only column 1 counts
    v.fill(0.3);
    w.fill(0.7);
    x.fill(99);
    CALCULATEDISPXYZFROMDISPUVW(PN, NE, PXG, PZG, PAG, PBG, top, v, w, x, y, z);
    struct Node {
        int k;
        double u;
    };
    for (const Node n : {Node{1, 0.01}, Node{26, 0.005}, Node{51, 0.0}}) {
        SCOPED_TRACE(n.k);
        // Vertical: u down, v along -z, w along +x.
        EXPECT_NEAR(x(1, n.k), 0.7, 1e-12);
        EXPECT_NEAR(y(1, n.k), -n.u, 1e-12);
        EXPECT_NEAR(z(1, n.k), -0.3, 1e-12);
        EXPECT_NEAR(x(2, n.k), -n.u * kSin20 + 0.7 * kCos20, 1e-12);
        EXPECT_NEAR(y(2, n.k), -n.u * kCos20 - 0.7 * kSin20, 1e-12);
        EXPECT_NEAR(z(2, n.k), -0.3, 1e-12);
    }
}

TEST(MinMaxValueAndLocation, TiesGoToTheLowerPileThenTheUpperNode) {
    const int NE = 4, PN = 3;
    PileValues L;
    L(1) = 10;
    L(2) = 20;
    L(3) = 30;
    PileNodeArray a;
    a.allocate(PN, NE + 1);
    double mx = 0, mn = 0, dmax = 0, dmin = 0;
    int pmax = 0, nmax = 0, pmin = 0, nmin = 0;
    const auto run = [&] { CALCULATEMINMAXVALUEANDLOCATION(NE, PN, L, a, mx, pmax, nmax, dmax, mn, pmin, nmin, dmin); };

    // All equal: both at the top of pile 1.
    run();
    EXPECT_EQ(mx, 0.0);
    EXPECT_EQ(mn, 0.0);
    EXPECT_EQ(pmax, 1);
    EXPECT_EQ(nmax, 1);
    EXPECT_EQ(dmax, 0.0);
    EXPECT_EQ(pmin, 1);
    EXPECT_EQ(nmin, 1);

    a(3, 2) = 5;
    a(2, 4) = 5;
    a(2, 3) = 5;
    a(3, 5) = -1;  // at the toe
    a(1, 1) = kNaN;
    run();
    EXPECT_EQ(mx, 5.0);
    EXPECT_EQ(pmax, 2);
    EXPECT_EQ(nmax, 3);
    EXPECT_DOUBLE_EQ(dmax, 10.0);
    EXPECT_EQ(mn, -1.0);
    EXPECT_EQ(pmin, 3);
    EXPECT_EQ(nmin, 5);
    EXPECT_DOUBLE_EQ(dmin, 30.0);

    // NaN never wins, whatever its place.
    a.fill(kNaN);
    a(2, 2) = 0.5;
    run();
    EXPECT_EQ(mx, 0.5);
    EXPECT_EQ(mn, 0.5);
    EXPECT_EQ(pmax, 2);
    EXPECT_EQ(nmin, 2);
}

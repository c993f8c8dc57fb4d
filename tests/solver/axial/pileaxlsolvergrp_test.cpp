// The axial pile-head curves, checked against the pile's capacities worked out by hand.
#include <cmath>

#include <gtest/gtest.h>

#include "sandpile.h"

namespace {

// Toe displacement of point I: 4·STEP(2)·(1.25^(I−1) − 1), STEP(2) = D·DRATIO/(n − 1).
double toeStep(double D, int I) {
    const double DRATIO = 2.25e-5 - 7.5e-6 * std::min(D, 1.2) / 0.6;
    return 4.0 * D * DRATIO / (N - 1) * (std::pow(1.25, I - 1) - 1.0);
}

TEST(AxialHeadCurve, ToeDisplacementSeries) {
    // In null soil nothing resists, so every head displacement is its toe displacement.
    struct Case { double D; int I; double step; } cases[] = {
        {0.6, 2, 1.836734693877551e-7}, {0.6, 3, 4.1326530612244895e-7}, {0.6, 50, 0.0411803},
        {1.2, 2, 1.836734693877551e-7}, {1.22, 2, 1.8673469387755102e-7}, {2.0, 2, 3.061224489795919e-7},
        {0.3, 50, 0.0257377},
    };
    for (const Case& c : cases) {
        SandPile p;
        p.type[0] = 1;
        p.D = p.P[0] = c.D;
        double load[N], disp[N];
        ASSERT_EQ(p.curve(-1.0, load, disp), AxialStatus::Ok);
        EXPECT_EQ(disp[0], 0.0);
        EXPECT_NEAR(disp[c.I - 1], c.step, 1e-6 * c.step);
        EXPECT_NEAR(disp[c.I - 1], toeStep(c.D, c.I), 1e-12 * c.step);
        EXPECT_EQ(load[c.I - 1], 0.0);
    }
}

TEST(AxialHeadCurve, TensionAndCompressionAgainstCapacities) {
    SandPile p;
    double loadT[N], dispT[N], loadC[N], dispC[N];
    ASSERT_EQ(p.curve(+1.0, loadT, dispT), AxialStatus::Ok);
    ASSERT_EQ(p.curve(-1.0, loadC, dispC), AxialStatus::Ok);
    EXPECT_EQ(loadT[0], 0.0);
    EXPECT_EQ(dispC[0], 0.0);
    // Every node moves past 0.1 inch by the last point, so the whole shaft is at its limit:
    // perimeter · tan(35° − 5°) · γ · L²/2. The toe follows the API Q-z at STEP(50)/D.
    const double shaft = M_PI * 0.6 * std::tan(30 * M_PI / 180) * 18 * 20 * 20 / 2;
    const double phi = 35 * M_PI / 180;
    const double Nq = std::exp(M_PI * std::tan(phi)) * std::pow(std::tan(M_PI / 4 + phi / 2), 2);
    const double Qmax = Nq * 18 * 20 * M_PI * 0.36 / 4;
    const double rr = toeStep(0.6, N) / 0.6;
    ASSERT_GT(rr, 0.042);
    ASSERT_LT(rr, 0.073);
    const double toe = Qmax * (0.75 + (rr - 0.042) * 0.15 / 0.031);
    EXPECT_NEAR(loadT[N - 1], shaft, 1e-9 * shaft);
    EXPECT_NEAR(loadC[N - 1], shaft + toe, 1e-6 * (shaft + toe));
    for (int I = 2; I <= N; ++I) {
        SCOPED_TRACE(I);
        EXPECT_GE(loadT[I - 1], loadT[I - 2]);  // flat once the whole shaft slips
        EXPECT_GT(loadC[I - 1], loadC[I - 2]);
        EXPECT_GT(loadC[I - 1], loadT[I - 1]);  // the toe adds in compression only
        EXPECT_GE(dispT[I - 1], toeStep(0.6, I) * (1 - 1e-12));
        EXPECT_GT(dispC[I - 1], dispT[I - 1]);  // more force, more shortening
    }
}

TEST(AxialHeadCurve, RefusesBadInput) {
    double load[N], disp[N];
    auto refused = [&](SandPile& p) {
        for (int I = 0; I < N; ++I) load[I] = disp[I] = 5.0;
        const AxialStatus s = p.curve(-1.0, load, disp);
        for (int I = 0; I < N; ++I) EXPECT_EQ(load[I] + disp[I], 0.0);
        return s;
    };
    { SandPile p; p.D = 0.0; EXPECT_EQ(refused(p), AxialStatus::BadWidth); }
    { SandPile p; p.E = -1.0; EXPECT_EQ(refused(p), AxialStatus::BadModulus); }
    { SandPile p; p.PL = 0.0; EXPECT_EQ(refused(p), AxialStatus::BadLength); }
    { SandPile p; p.shape = 9; EXPECT_EQ(refused(p), AxialStatus::BadSectionShape); }
    { SandPile p; p.shape = 6; EXPECT_EQ(refused(p), AxialStatus::BadPerimeter); }  // user-defined, no perimeter
    { SandPile p; p.NL = 0; EXPECT_EQ(refused(p), AxialStatus::BadLayerCount); }
    { SandPile p; p.type[0] = 5; EXPECT_EQ(refused(p), AxialStatus::BadSoilClass); }
    { SandPile p; p.NE = 0; EXPECT_EQ(refused(p), AxialStatus::BadElementCount); }
    // The limits themselves: one element and 200, and the last section shape (an H section
    // turned by 90 degrees).
    for (int NE : {1, 200}) {
        SandPile p;
        p.NE = NE;
        EXPECT_EQ(p.curve(-1.0, load, disp), AxialStatus::Ok) << NE;
    }
    {
        SandPile p;
        p.shape = 8;
        const double H[4] = {0.3, 0.3, 0.012, 0.02};
        for (int k = 0; k < 4; ++k) p.P[k] = H[k];
        EXPECT_EQ(p.curve(-1.0, load, disp), AxialStatus::Ok);
        EXPECT_GT(load[N - 1], 0.0);
    }
    SandPile p;
    load[0] = 5.0;
    EXPECT_EQ(p.curve(-1.0, load, disp, 0), AxialStatus::BadPointCount);
    EXPECT_EQ(load[0], 5.0);
}

}  // namespace

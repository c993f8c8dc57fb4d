// The axial pile-head curves and the axial force along a pile for a head displacement: the two
// rest on the same load transfer, so a head displacement read from a curve must give back the
// curve's force.
#include <cmath>

#include <gtest/gtest.h>

#include "solver/axial/axialpilemodel.h"
#include "solver/axial/pileaxlsolverdispheadtopaforce.h"
#include "solver/axial/pileaxlsolvergrp.h"

namespace {

constexpr int N = 50;  // points per curve, as the group analysis asks

// A driven concrete pile, 0.6 m across and 20 m long, in one dry sand layer (φ 35°, γ 18).
struct SandPile {
    int NE = 40, installation = 1, shape = 1, NL = 1;
    double PL = 20.0, D = 0.6, E = 2.5e7;
    double P[4] = {0.6, 0, 0, 0};
    int type[1] = {3};
    int water[1] = {0};
    double thk[1] = {30.0};
    double pypara[8] = {18, 35, 0, 0, 0, 31, 0, 0};

    AxialStatus curve(double direction, double* load, double* disp, int n = N) {
        return PILEAXLSOLVERGRP(NE, 150, n, installation, PL, D, E, P[0], P[1], P[2], P[3], NL, type,
                                shape, water, thk, pypara, direction, load, disp);
    }
    AxialStatus profile(double direction, double head, double* PAFORCE) {
        return PILEAXLSOLVERDISPHEADTOPAFORCE(NE, 150, N, installation, PL, D, E, P[0], P[1], P[2], P[3],
                                              NL, type, shape, water, thk, pypara, direction, head, PAFORCE);
    }
};

// Toe displacement of point I: 4·STEP(2)·(1.25^(I−1) − 1), STEP(2) = D·DRATIO/(n − 1).
double toeStep(double D, int I) {
    const double DRATIO = 2.25e-5 - 7.5e-6 * std::min(D, 1.2) / 0.6;
    return 4.0 * D * DRATIO / (N - 1) * (std::pow(1.25, I - 1) - 1.0);
}

TEST(AxialHeadCurve, ToeDisplacementSeries) {
    // In null soil nothing resists, so every head displacement is its toe displacement.
    struct Case { double D; int I; double step; } cases[] = {
        {0.6, 2, 1.836734693877551e-7}, {0.6, 3, 4.1326530612244895e-7}, {0.6, 50, 0.0411803},
        {1.2, 2, 1.836734693877551e-7}, {2.0, 2, 3.061224489795919e-7}, {0.3, 50, 0.0257377},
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
    SandPile p;
    load[0] = 5.0;
    EXPECT_EQ(p.curve(-1.0, load, disp, 0), AxialStatus::BadPointCount);
    EXPECT_EQ(load[0], 5.0);
}

TEST(AxialForceProfile, HeadDisplacementFromTheCurveGivesBackItsForce) {
    // A stiff pile, and one so compressible that Newton steps carry the toe far below zero and
    // meet the small head displacements there, with the pile mobilised the wrong way round.
    for (double E : {2.5e7, 2.5e6})
    for (double direction : {-1.0, +1.0}) {
        SCOPED_TRACE(testing::Message() << "E " << E << " direction " << direction);
        SandPile p;
        p.E = E;
        double load[N], disp[N];
        ASSERT_EQ(p.curve(direction, load, disp), AxialStatus::Ok);
        // Every point, from the stiff start (where Newton with 5 mm samples stalls, near
        // 1 to 10 mm of head displacement) to the fully slipping shaft.
        for (int I = 2; I < N; ++I) {
            SCOPED_TRACE(I);
            double PAFORCE[MAXNODES];
            ASSERT_EQ(p.profile(direction, disp[I - 1], PAFORCE), AxialStatus::Ok);
            // The search meets the head displacement within 1e-6 m: allow that much along the
            // curve's local slope.
            const double slope = (load[I] - load[I - 2]) / (disp[I] - disp[I - 2]);
            EXPECT_NEAR(PAFORCE[0], load[I - 1], 1e-6 * slope);
            if (direction > 0) EXPECT_EQ(PAFORCE[p.NE], 0.0);
            else EXPECT_GT(PAFORCE[p.NE], 0.0);
            for (int i = 1; i <= p.NE; ++i) EXPECT_GE(PAFORCE[i - 1], PAFORCE[i]);
        }
        // The sign of the head displacement plays no part.
        double down[MAXNODES], up[MAXNODES];
        ASSERT_EQ(p.profile(direction, disp[30], down), AxialStatus::Ok);
        ASSERT_EQ(p.profile(direction, -disp[30], up), AxialStatus::Ok);
        for (int i = 0; i <= p.NE; ++i) EXPECT_EQ(up[i], down[i]);
    }
}

// The plain Newton search on the toe displacement with a five-point slope, without the
// bracket: returns whether it met the head displacement H, and the toe displacement it ended at.
bool plainNewton(const AxialPileModel& pile, double H, double& XX0) {
    double head = 0, force = 0, PAFORCE[MAXNODES];
    XX0 = 0.05000000074505806 * H;
    const double XX0INCREM = H / 5.0 > 0.005 ? H / 5.0 : 0.005;
    transferFromToe(pile, XX0, head, force, PAFORCE);
    double EPS = head - H;
    for (int M = 1; M <= 25 && std::fabs(EPS) >= 1e-6; ++M) {
        double YY[5];
        for (int I = 0; I < 5; ++I) transferFromToe(pile, XX0 + XX0INCREM * I, YY[I], force, PAFORCE);
        const double DEF = (-25 * YY[0] + 48 * YY[1] - 36 * YY[2] + 16 * YY[3] - 3 * YY[4]) / (12 * XX0INCREM);
        XX0 -= EPS / DEF;
        transferFromToe(pile, XX0, head, force, PAFORCE);
        EPS = head - H;
    }
    return std::fabs(EPS) < 1e-6;
}

TEST(AxialForceProfile, NewtonAnswerStandsWhereItsToeMovesWithTheLoad) {
    int kept = 0, refused = 0;
    for (int installation : {1, 2})
    for (double E : {2.5e7, 2.5e6})
    for (double direction : {-1.0, +1.0})
    for (double H : {0.0005, 0.003, 0.006, 0.02, 0.05, 0.2}) {
        SCOPED_TRACE(testing::Message() << installation << " " << E << " " << direction << " " << H);
        SandPile p;
        p.installation = installation;
        p.E = E;
        AxialPileModel pile;
        ASSERT_EQ(prepareAxialPile(p.NE, installation, p.PL, p.D, E, p.P[0], p.P[1], p.P[2], p.P[3], p.NL,
                                   p.type, p.shape, p.water, p.thk, p.pypara, direction, pile),
                  AxialStatus::Ok);
        double toe = 0;
        if (!plainNewton(pile, H, toe)) continue;
        double PAFORCE[MAXNODES], expected[MAXNODES], head = 0, force = 0;
        ASSERT_EQ(p.profile(direction, H, PAFORCE), AxialStatus::Ok);
        transferFromToe(pile, toe, head, force, expected);
        bool same = true;
        for (int i = 0; i <= p.NE; ++i) same = same && PAFORCE[i] == expected[i];
        if (toe >= 0) {
            ++kept;
            EXPECT_TRUE(same);
        } else {
            // A toe moving against the load is no answer: the bracket finds the one moving with it.
            ++refused;
            EXPECT_FALSE(same);
        }
    }
    EXPECT_GT(kept, 20);
    EXPECT_GT(refused, 5);
}

TEST(AxialForceProfile, ZeroAndInvalidHeadDisplacement) {
    SandPile p;
    double PAFORCE[MAXNODES];
    for (double& f : PAFORCE) f = 3.0;
    ASSERT_EQ(p.profile(-1.0, 0.0, PAFORCE), AxialStatus::Ok);
    for (int i = 0; i <= p.NE; ++i) EXPECT_EQ(PAFORCE[i], 0.0);
    PAFORCE[0] = 3.0;
    EXPECT_EQ(p.profile(-1.0, NAN, PAFORCE), AxialStatus::BadDisplacement);
    EXPECT_EQ(PAFORCE[0], 0.0);
    p.E = 0.0;
    EXPECT_EQ(p.profile(-1.0, 0.01, PAFORCE), AxialStatus::BadModulus);
}

}  // namespace

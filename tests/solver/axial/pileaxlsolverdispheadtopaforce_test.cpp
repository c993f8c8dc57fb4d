// The axial force along a pile for a head displacement: it rests on the same load transfer as
// the head curve, so a head displacement read from a curve must give back the curve's force.
#include <cmath>

#include <gtest/gtest.h>

#include "sandpile.h"
#include "soil/axialpilemodel.h"

namespace {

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
    // The element limits themselves: one element and 200.
    for (int NE : {1, 200}) {
        SandPile q;
        q.NE = NE;
        EXPECT_EQ(q.profile(-1.0, 0.001, PAFORCE), AxialStatus::Ok) << NE;
        EXPECT_GT(PAFORCE[0], 0.0) << NE;
    }
}

}  // namespace

#include "solver/group/calculatepilecaptopreaction.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pileheadfixture.h"

namespace {

void expectVector(const Vector6& got, const Vector6& want, double tol, const char* what = "") {
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(got(i), want(i), tol) << what << " component " << i;
}

// Four pinned vertical piles at (±1.5, ±1.0) under a settlement with rotations about x and z:
// no pile moves sideways, so only the axial curves act. Pile by pile, DISPU = -UY + z RX - x RZ:
//   (1.5, 1)    0.001 + 0.002 - 0.0015 =  0.0015   compression  150 kN
//   (1.5, -1)   0.001 - 0.002 - 0.0015 = -0.0025   uplift      -100 kN
//   (-1.5, 1)   0.001 + 0.002 + 0.0015 =  0.0045   compression  450 kN
//   (-1.5, -1)  0.001 - 0.002 + 0.0015 =  0.0005   compression   50 kN
// Each axial force P acts along u = -y at (x, 0, z): FY = -P, MX = z P, MZ = -x P.
TEST(CapReaction, TwoByTwoGroupOnLinearHeadCurves) {
    PileHeadFixture f;
    f.addPile(1.5, 1.0);
    f.addPile(1.5, -1.0);
    f.addPile(-1.5, 1.0);
    f.addPile(-1.5, -1.0);
    const PileHeadInputs in = f.inputs();
    const Vector6 R = f.reaction(in, capVector(0, -0.001, 0, 0.002, 0, 0.001));
    expectVector(R, capVector(0, -550, 0, 650, 0, 675), 1e-9);
    EXPECT_EQ(f.failures->count, 0);
    EXPECT_NEAR(f.work->trial[0].PILEFORCEL(2, 1), -100.0, 1e-9);
    EXPECT_NEAR(f.work->trial[0].PILEDEFOR(2, 1), -0.0025, 1e-15);

    // The same call again, into a reaction that held something: the same answer.
    Vector6 again = capVector(1, 2, 3, 4, 5, 6);
    CALCULATEPILECAPTOPREACTION(in, capVector(0, -0.001, 0, 0.002, 0, 0.001), *f.work, again, *f.failures);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(again(i), R(i));
}

// One pinned vertical pile at the origin, where no cap motion but a sideways one moves its
// head sideways: settlement, uplift, twists either way, beyond the curves' end, and nothing.
TEST(CapReaction, AxialAndTorsionSigns) {
    struct Case {
        const char* what;
        Vector6 D, want;
    };
    PileHeadFixture f;
    f.addPile(0.0, 0.0);
    const double T = 0.01 * f.kr;
    const Case cases[] = {
        {"nothing", capVector(0, 0, 0, 0, 0, 0), capVector(0, 0, 0, 0, 0, 0)},
        {"settlement", capVector(0, -0.002, 0, 0, 0, 0), capVector(0, -0.002 * f.kc, 0, 0, 0, 0)},
        {"uplift", capVector(0, 0.01, 0, 0, 0, 0), capVector(0, 0.01 * f.kt, 0, 0, 0, 0)},
        // ROTU = -RY; the torque about u = -y is a moment about +y of -ROTU kr.
        {"twist", capVector(0, 0, 0, 0, 0.01, 0), capVector(0, 0, 0, 0, T, 0)},
        {"twist back", capVector(0, 0, 0, 0, -0.01, 0), capVector(0, 0, 0, 0, -T, 0)},
        {"beyond the curve", capVector(0, -0.5, 0, 0, 0, 0), capVector(0, -0.049 * f.kc, 0, 0, 0, 0)},
        // A pinned head that only rotates carries nothing sideways.
        {"rotation only", capVector(0, 0, 0, 0.003, 0, -0.002), capVector(0, 0, 0, 0, 0, 0)},
    };
    const PileHeadInputs in = f.inputs();
    for (const Case& c : cases) expectVector(f.reaction(in, c.D), c.want, 1e-9, c.what);
    EXPECT_EQ(f.failures->count, 0);
}

TEST(CapReaction, NoPilesNoReaction) {
    PileHeadFixture f;
    const PileHeadInputs in = f.inputs();
    expectVector(f.reaction(in, capVector(0.1, 0.1, 0.1, 0.1, 0.1, 0.1)), capVector(0, 0, 0, 0, 0, 0), 0.0);
}

// A long elastic pile in Winkler soil: head shear 2 EI β³ y0 with a free head and 4 EI β³ y0
// with a fixed one, head moment 2 EI β² y0 against the fixed head, β = (KS / 4 EI)^(1/4).
// The cap moves along x, the plane UW of a vertical pile (w = +x); the fixed head's moment
// acts about z against the cap's motion.
TEST(CapReaction, SidewaysOnWinklerSoil) {
    const double y0 = 0.001;
    for (int connection : {0, 1}) {
        PileHeadFixture f;
        f.addPile(0.0, 0.0, connection);
        const double EI = f.E * f.I, beta = std::pow(f.KS / (4.0 * EI), 0.25);
        const PileHeadInputs in = f.inputs();
        const Vector6 R = f.reaction(in, capVector(y0, 0, 0, 0, 0, 0));
        EXPECT_EQ(f.failures->count, 0);
        const double shear = (connection == 0 ? 2.0 : 4.0) * EI * beta * beta * beta * y0;
        const double moment = connection == 0 ? 0.0 : 2.0 * EI * beta * beta * y0;
        EXPECT_NEAR(R(1), shear, 0.01 * shear) << "connection " << connection;
        EXPECT_NEAR(R(6), moment, 0.01 * shear) << "connection " << connection;
        for (int i : {2, 3, 4, 5}) EXPECT_NEAR(R(i), 0.0, 1e-9);
    }
}

// Plane UV of a vertical pile (v = -z, rotation about w = +x) on its own, against the long
// Winkler pile's head stiffnesses: shear 4 EI β³ y0 and moment 2 EI β² y0 for a fixed head
// moved sideways, shear 2 EI β² θ and moment 2 EI β θ for a head turned by θ in place. A head
// that leans towards +z turns about +x, so a fixed head moved along +z needs a moment about -x,
// and a head turned about +x pushes the soil towards -z. Plane UW has nothing to solve here.
TEST(CapReaction, PlaneUVOnWinklerSoil) {
    struct Case {
        const char* what;
        int connection;
        Vector6 D;
        double FZ, MX;  // in units of EI β³, EI β² (for UZ) and EI β², EI β (for RX)
    };
    const double y0 = 0.001, theta = 2.0e-4;
    const Case cases[] = {
        {"pinned, along z", 0, capVector(0, 0, y0, 0, 0, 0), 2.0, 0.0},
        {"rigid, along z", 1, capVector(0, 0, y0, 0, 0, 0), 4.0, -2.0},
        {"rigid, turned about x", 1, capVector(0, 0, 0, theta, 0, 0), -2.0, 2.0},
    };
    for (const Case& c : cases) {
        PileHeadFixture f;
        f.addPile(0.0, 0.0, c.connection);
        const double EI = f.E * f.I, beta = std::pow(f.KS / (4.0 * EI), 0.25);
        const bool turned = c.D(4) != 0.0;
        const double FZ = turned ? c.FZ * EI * beta * beta * theta : c.FZ * EI * beta * beta * beta * y0;
        const double MX = turned ? c.MX * EI * beta * theta : c.MX * EI * beta * beta * y0;
        const PileHeadInputs in = f.inputs();
        const Vector6 R = f.reaction(in, c.D);
        EXPECT_EQ(f.failures->count, 0) << c.what;
        EXPECT_EQ(f.work->trial[0].STATUSUV(1), PILESOLVE_CONVERGED) << c.what;
        EXPECT_EQ(f.work->trial[0].STATUSUW(1), 0) << c.what;  // not solved
        const double scale = std::max(std::fabs(FZ), std::fabs(MX));
        EXPECT_NEAR(R(3), FZ, 0.01 * scale) << c.what;
        EXPECT_NEAR(R(4), MX, 0.01 * scale) << c.what;
        for (int i : {1, 2, 5, 6}) EXPECT_NEAR(R(i), 0.0, 1e-9) << c.what << " component " << i;
    }
}

// Which planes of a vertical pile at the origin are solved: a plane whose head displacement and
// imposed rotation are both at most 1e-8 is not (the test includes 1e-8). The rotation that
// loads a plane is the cap's for a rigid head and for a spring with stiffness, none for a pin.
TEST(CapReaction, PlanesLeftUnsolved) {
    struct Case {
        const char* what;
        int connection;
        double spring;
        Vector6 D;
        int statusUV, statusUW;
    };
    const int solved = PILESOLVE_CONVERGED;
    const Case cases[] = {
        {"pinned, 1e-8 along x", 0, 0.0, capVector(1.0e-8, 0, 0, 0, 0, 0), 0, 0},
        {"pinned, just over 1e-8 along x", 0, 0.0, capVector(1.05e-8, 0, 0, 0, 0, 0), 0, solved},
        {"pinned, 2e-8 along z", 0, 0.0, capVector(0, 0, 2.0e-8, 0, 0, 0), solved, 0},
        {"pinned, turned", 0, 0.0, capVector(0, 0, 0, 0.001, 0, 0.001), 0, 0},
        {"spring without stiffness, turned", 2, 0.0, capVector(0, 0, 0, 0.001, 0, 0.001), 0, 0},
        {"spring, turned about x", 2, 1.0e4, capVector(0, 0, 0, 0.001, 0, 0), solved, 0},
        {"rigid, turned about x", 1, 0.0, capVector(0, 0, 0, 0.001, 0, 0), solved, 0},
        {"rigid, turned about z", 1, 0.0, capVector(0, 0, 0, 0, 0, 0.001), 0, solved},
        {"rigid, turned by 1e-8 about z", 1, 0.0, capVector(0, 0, 0, 0, 0, 1.0e-8), 0, 0},
    };
    for (const Case& c : cases) {
        PileHeadFixture f;
        f.addPile(0.0, 0.0, c.connection, c.spring);
        const PileHeadInputs in = f.inputs();
        const Vector6 R = f.reaction(in, c.D);
        EXPECT_EQ(f.work->trial[0].STATUSUV(1), c.statusUV) << c.what;
        EXPECT_EQ(f.work->trial[0].STATUSUW(1), c.statusUW) << c.what;
        if (c.statusUV == 0 && c.statusUW == 0)
            expectVector(R, capVector(0, 0, 0, 0, 0, 0), 0.0, c.what);
    }
}

// The partially restrained head is held against the cap: a very stiff spring behaves as a
// rigid connection and a zero spring as a pinned one, whatever the cap's rotation. A vertical
// pile under the cap's centre that only rotates with it is loaded through its spring alone.
TEST(CapReaction, PartialConnectionLimitsUnderCapRotation) {
    struct Case {
        double x, z, batterX, batterZ;
        Vector6 D;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0.0, capVector(0, 0, 0, 0.002, 0, 0)},    // rotation about w only
        {0.0, 0.0, 0.0, 0.0, capVector(0, 0, 0, 0, 0, -0.001)},   // rotation about v only
        {1.2, -0.8, 0.15, -0.1, capVector(0, 0, 0, 0.002, 0, 0)},
        {1.2, -0.8, 0.15, -0.1, capVector(0.002, 0, -0.001, 0.001, 0, 0.0015)},
    };
    for (const Case& c : cases) {
        auto reactionOf = [&](int connection, double spring) {
            PileHeadFixture f;
            f.addPile(c.x, c.z, connection, spring, c.batterX, c.batterZ);
            const PileHeadInputs in = f.inputs();
            const Vector6 R = f.reaction(in, c.D);
            EXPECT_EQ(f.failures->count, 0);
            return R;
        };
        const Vector6 rigid = reactionOf(1, 0.0);
        const Vector6 stiff = reactionOf(2, 1.0e12);
        const Vector6 pinned = reactionOf(0, 0.0);
        const Vector6 loose = reactionOf(2, 0.0);
        double scale = 0.0;
        for (int i = 1; i <= 6; ++i) scale = std::max(scale, std::fabs(rigid(i)));
        ASSERT_GT(scale, 1.0);
        expectVector(stiff, rigid, 1e-4 * scale, "stiff spring");
        expectVector(loose, pinned, 1e-6 * scale, "zero spring");
        // A spring between the two gives a reaction between them.
        const Vector6 middle = reactionOf(2, 4.0e4);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(std::min(rigid(i), pinned(i)) - 1e-6 * scale, middle(i));
            EXPECT_GE(std::max(rigid(i), pinned(i)) + 1e-6 * scale, middle(i));
        }
    }
}

// A group on linear springs has a symmetric tangent: the work of reaction i on a unit motion
// j equals that of j on i. Axial, lateral, moment and spring terms of raked piles all enter,
// so any sign slip between the cap and the pile planes breaks the symmetry.
TEST(CapReaction, LinearGroupTangentIsSymmetricAndPositive) {
    PileHeadFixture f;
    f.kt = f.kc;  // one axial stiffness both ways: linear through the origin
    f.addPile(1.5, 1.0, 1, 0.0, 0.2, 0.0);
    f.addPile(1.5, -1.0, 0, 0.0, 0.0, -0.15);
    f.addPile(-1.5, 1.0, 2, 3.0e5, -0.1, 0.1);
    f.addPile(-1.5, -1.0, 2, 5.0e4, 0.0, 0.0);
    const PileHeadInputs in = f.inputs();
    double K[6][6];
    for (int j = 1; j <= 6; ++j) {
        const double h = j <= 3 ? 1.0e-3 : 1.0e-4;
        Vector6 D;
        D(j) = h;
        const Vector6 R = f.reaction(in, D);
        ASSERT_EQ(f.failures->count, 0);
        for (int i = 1; i <= 6; ++i) K[i - 1][j - 1] = R(i) / h;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(K[i][i], 0.0) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NEAR(K[i][j], K[j][i], 1e-4 * std::sqrt(K[i][i] * K[j][j])) << i << "," << j;
    }
}

// The reactions at the group solver's seven displacements, formed in one call one after the
// other, are bit for bit those of seven separate evaluations, although a step in one direction
// leaves many planes where they were and those are not solved again. The first displacement
// moves the piles in plane UV only, so plane UW is skipped there and solved at some steps; pile 5
// is refused.
TEST(CapReaction, SevenDisplacementsInOneCallGiveTheSeparateReactionsBitForBit) {
    PileHeadFixture f;
    f.addPile(1.5, 1.0, 1, 0.0, 0.2, 0.0);
    f.addPile(1.5, -1.0, 0, 0.0, 0.0, -0.15);
    f.addPile(-1.5, 1.0, 2, 3.0e5, -0.1, 0.1);
    f.addPile(-1.5, -1.0, 2, 5.0e4, 0.0, 0.0);
    f.addPile(0.0, 0.0, 7);
    const PileHeadInputs in = f.inputs();
    const Vector6 u = capVector(0.004, -0.002, 0.0, 0.0, 0.0, 3.0e-4);
    Vector6 D[MAXCAPTRIALS], together[MAXCAPTRIALS];
    for (int t = 0; t < MAXCAPTRIALS; ++t) D[t] = u;
    for (int k = 1; k <= 6; ++k) D[k](k) += k <= 3 ? 1.0e-4 : 1.0e-5;
    // The displacements one after the other, each announced before its reaction is formed.
    for (Vector6& R : together) R.fill(std::nan(""));
    std::vector<int> announced;
    capReactionsAtTrials(in, MAXCAPTRIALS, D, *f.work, together, *f.failures, [&](int t) {
        announced.push_back(t);
        for (int e = 0; e < MAXCAPTRIALS; ++e) EXPECT_EQ(std::isnan(together[e](1)), e >= t) << t << " " << e;
    });
    EXPECT_EQ(announced, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    const int failedTogether = f.failures->count;

    for (int t = 0; t < MAXCAPTRIALS; ++t) {
        const Vector6 alone = f.reaction(in, D[t]);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(together[t](i)), std::bit_cast<std::uint64_t>(alone(i)))
                << "displacement " << t << " component " << i;
        if (t == 0) {
            EXPECT_EQ(failedTogether, f.failures->count);
        }
    }
    EXPECT_EQ(failedTogether, 2);  // pile 5 in both planes
}

// A failed lateral solve keeps the arithmetic (no shear, no moment from that plane) but is
// listed with its pile, plane and status.
TEST(CapReaction, FailedSolvesAreListed) {
    PileHeadFixture f;
    f.run->MAXDISP = 1.0e-4;  // the solves stop at this displacement: status 106
    f.addPile(0.0, 0.0);
    f.addPile(3.0, 0.0, 7);     // a connection code no project file holds
    const PileHeadInputs in = f.inputs();
    const Vector6 R = f.reaction(in, capVector(0.001, -0.001, 0, 0, 0, 0));
    const PileSolveFailure want[] = {{1, PileSolvePart::lateralUW, 106},
                                     {2, PileSolvePart::lateralUV, 108},
                                     {2, PileSolvePart::lateralUW, 108}};
    ASSERT_EQ(f.failures->count, 3);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(f.failures->list(n).pile, want[n - 1].pile) << n;
        EXPECT_EQ(f.failures->list(n).part, want[n - 1].part) << n;
        EXPECT_EQ(f.failures->list(n).status, want[n - 1].status) << n;
    }
    // Only the axial forces are left: both piles settle 0.001 and carry 100 kN; the one at
    // x = 3 turns the cap about z by -x P.
    expectVector(R, capVector(0, -200, 0, 0, 0, -300), 1e-9);
    EXPECT_EQ(pileSolveFailureText(f.failures->list(1)),
              "Pile 1, plane UW: the lateral solve reached the allowable displacement (status 106)");
}

// A pile whose section number lies outside the section table is handed to no lateral solve: its
// planes are listed as refused and carry nothing, while its axial force still comes off its curve.
TEST(CapReaction, ASectionOutsideTheTableIsNotSolvedSideways) {
    PileHeadFixture f;
    f.addPile(0.0, 0.0);
    f.addPile(0.0, 0.0);
    f.run->PTG(1) = 0;
    f.run->PTG(2) = 2;  // one section only
    const PileHeadInputs in = f.inputs();
    const Vector6 R = f.reaction(in, capVector(0.001, -0.001, 0.001, 0, 0, 0));
    ASSERT_EQ(f.failures->count, 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(f.failures->list(n).pile, (n + 1) / 2) << n;
        EXPECT_EQ(f.failures->list(n).status, PILESOLVE_REFUSED) << n;
    }
    expectVector(R, capVector(0, -200, 0, 0, 0, 0), 1e-9);
}

}  // namespace

#include "soil/calculatepileheadforce.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// A pile of NE elements with the same soil class and unit friction at every node.
struct UniformPile {
    int NE;
    double L = 20.0, D = 1.0, A = M_PI / 4.0, perimeter = M_PI;
    double EA = 2.0e6;
    double tmax = 50.0;
    int NODEM[MAXNODES];
    vl::Array2<double, MAXNODES, PYPARAROWS> NDPYPROP;
    double MAXSHAFTFRICTION[MAXNODES];
    double NODEEA[MAXNODES];
    double PAFORCE[MAXNODES];
    double head = 0, force = 0;

    UniformPile(int ne, int soilClass) : NE(ne) {
        for (int i = 1; i <= NE + 1; ++i) {
            const double DL = (i == 1 || i == NE + 1) ? 0.5 * L / NE : L / NE;
            NODEM[i - 1] = soilClass;
            MAXSHAFTFRICTION[i - 1] = tmax * DL * perimeter;
            NODEEA[i - 1] = EA;
        }
    }
    AxialStatus run(int installation, double endBearing, double toe) {
        return CALCULATEPILEHEADFORCE(NE, installation, NODEM, NDPYPROP, L, D, endBearing,
                                      MAXSHAFTFRICTION, A, perimeter, NODEEA, toe, head, force, PAFORCE);
    }
};

// In the linear range of the driven clay t-z (Y/D ≤ 0.0016) and of the Q-z (Y/D ≤ 0.002) the
// pile is an elastic bar on linear springs: with k the shaft spring per metre, Kb the toe
// spring and α = √(k/EA), at height x above the toe
//   w = w0·(cosh αx + Kb/(EA·α)·sinh αx),   P = w0·(EA·α·sinh αx + Kb·cosh αx).
TEST(LoadTransferFromToe, LinearRangeMatchesElasticBarOnSprings) {
    struct Case { const char* what; double Qmax; } cases[] = {{"compression", 1000.0}, {"tension", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UniformPile p(100, 2);
        const double w0 = 1e-4;
        ASSERT_EQ(p.run(1, c.Qmax, w0), AxialStatus::Ok);
        const double k = p.tmax * p.perimeter * (0.3 / 0.0016) / p.D;
        const double Kb = c.Qmax * (0.25 / 0.002) / p.D;
        const double alpha = std::sqrt(k / p.EA);
        auto w = [&](double x) { return w0 * (std::cosh(alpha * x) + Kb / (p.EA * alpha) * std::sinh(alpha * x)); };
        auto P = [&](double x) { return w0 * (p.EA * alpha * std::sinh(alpha * x) + Kb * std::cosh(alpha * x)); };
        ASSERT_LT(p.head / p.D, 0.0016);  // still on the linear branch
        EXPECT_NEAR(p.head, w(p.L), 2e-4 * w(p.L));
        EXPECT_NEAR(p.force, P(p.L), 2e-4 * P(p.L));
        EXPECT_DOUBLE_EQ(p.PAFORCE[0], p.force);
        EXPECT_DOUBLE_EQ(p.PAFORCE[100], Kb * w0);
        for (int i : {26, 51, 76}) EXPECT_NEAR(p.PAFORCE[i - 1], P(p.L - (i - 1) * 0.2), 5e-4 * P(p.L));

        // The segments are a midpoint rule: halving the elements quarters the error.
        UniformPile coarse(50, 2);
        coarse.run(1, c.Qmax, w0);
        const double ratio = (coarse.head - w(p.L)) / (p.head - w(p.L));
        EXPECT_GT(ratio, 3.5);
        EXPECT_LT(ratio, 4.5);
    }
}

TEST(LoadTransferFromToe, LimitingCases) {
    {
        SCOPED_TRACE("zero toe displacement: nothing moves, nothing is carried");
        UniformPile p(50, 3);
        ASSERT_EQ(p.run(2, 800.0, 0.0), AxialStatus::Ok);
        EXPECT_EQ(p.head, 0.0);
        EXPECT_EQ(p.force, 0.0);
        for (int i = 0; i <= 50; ++i) EXPECT_EQ(p.PAFORCE[i], 0.0);
    }
    {
        SCOPED_TRACE("null soil: no force, head moves with the toe");
        UniformPile p(50, 1);
        ASSERT_EQ(p.run(1, 800.0, 0.01), AxialStatus::Ok);
        EXPECT_EQ(p.force, 0.0);
        EXPECT_EQ(p.head, 0.01);
    }
    {
        SCOPED_TRACE("rigid pile: toe force plus the friction mobilised at the toe displacement");
        UniformPile p(50, 3);
        for (double& ea : p.NODEEA) ea = 1e15;
        const double toe = 0.001;  // driven sand t-z: 0.3937 of tmax
        ASSERT_EQ(p.run(1, 800.0, toe), AxialStatus::Ok);
        const double shaft = p.tmax * 393.70078740157476 * toe * p.perimeter * p.L;
        const double tip = 800.0 * 0.25 * (toe / p.D) / 0.002;
        EXPECT_NEAR(p.force, shaft + tip, 1e-6 * p.force);
        EXPECT_NEAR(p.head, toe, 1e-9);
    }
    {
        SCOPED_TRACE("tension against compression: the toe force is the whole difference of a rigid pile");
        UniformPile p(50, 2);
        for (double& ea : p.NODEEA) ea = 1e15;
        p.run(2, 0.0, 0.004);
        const double tension = p.force;
        EXPECT_EQ(p.PAFORCE[50], 0.0);
        p.run(2, 500.0, 0.004);
        EXPECT_GT(p.PAFORCE[50], 0.0);
        EXPECT_NEAR(p.force - tension, p.PAFORCE[50], 1e-6);
    }
}

// A slow fixed point: on the linear branch of the driven sand t-z the toe segment's mid
// displacement follows ZM(k) = w0 + r·ZM(k-1) with r = c·DH/(8EA), c = tmax·393.7·DH·perimeter.
// With r = 0.9 the relative change never falls below 1e-6, so the 24th pass stands: its
// friction is c·ZM(23) = c·w0·(1 - r^24)/(1 - r). The frictionless head segment only passes it on.
TEST(LoadTransferFromToe, TwentyFourPassesAtMostPerNode) {
    UniformPile p(1, 3);
    p.L = 2.0;  // DH = 1 m at both nodes
    p.D = 1.0;
    p.perimeter = 1.0;
    p.A = 1.0;
    p.NODEEA[0] = p.NODEEA[1] = 1000.0;
    const double r = 0.9, c = r * 8.0 * 1000.0;
    p.MAXSHAFTFRICTION[1] = c / 393.70078740157476;  // tmax over DH·perimeter = 1
    p.MAXSHAFTFRICTION[0] = 0.0;
    const double w0 = 1e-5;
    ASSERT_EQ(p.run(1, 0.0, w0), AxialStatus::Ok);
    const double expected = c * w0 * (1.0 - std::pow(r, 24)) / (1.0 - r);
    EXPECT_NEAR(p.force, expected, 1e-12 * expected);
    EXPECT_NEAR(p.PAFORCE[0], expected, 1e-12 * expected);
    EXPECT_EQ(p.PAFORCE[1], 0.0);
}

// Only a rock node hands its strength (its own row's column 2) to the curves. A rigid pile at a
// toe displacement Y = 2 mm, b = 1 m, tmax = 100 kPa: rock t = Y/(Y/tmax + 2.5 b/Em), the toe
// q = 4 Em Y/(pi 0.91 b) on the unit area, Em = 215 000 sqrt(UCS); the clay head node (whose row
// holds its own strength) follows the bored clay t-z, tmax R/(0.892937 R + 0.095155) at R = 100 Y/b.
TEST(LoadTransferFromToe, RockNodesReadTheirOwnStrength) {
    UniformPile p(2, 4);
    p.L = 2.0;
    p.D = 1.0;
    p.perimeter = 1.0;
    p.A = 1.0;
    const double DH[3] = {0.5, 1.0, 0.5};
    for (int i = 0; i < 3; ++i) {
        p.MAXSHAFTFRICTION[i] = 100.0 * DH[i];
        p.NODEEA[i] = 1e15;
    }
    p.NODEM[0] = 2;
    p.NDPYPROP(1, 2) = 60.0;  // su of the clay, no rock strength
    p.NDPYPROP(2, 2) = 4.0;
    p.NDPYPROP(3, 2) = 1.0;
    const double Y = 0.002;
    ASSERT_EQ(p.run(2, 1e6, Y), AxialStatus::Ok);
    const double Em2 = 215000.0 * 2.0, Em3 = 215000.0;
    const double toe = 4.0 * Em3 * Y / (M_PI * 0.91);
    const double t3 = Y / (Y / 100.0 + 2.5 / Em3), t2 = Y / (Y / 100.0 + 2.5 / Em2);
    const double t1 = 100.0 * 0.2 / (0.892937 * 0.2 + 0.095155);
    EXPECT_NEAR(p.PAFORCE[2], toe, 1e-9 * toe);
    EXPECT_NEAR(p.PAFORCE[1], toe + 0.5 * t3 + 0.5 * t2, 1e-9 * toe);
    EXPECT_NEAR(p.force, toe + 0.5 * t3 + t2 + 0.5 * t1, 1e-9 * toe);
}

TEST(LoadTransferFromToe, RefusesBadInput) {
    UniformPile p(20, 2);
    EXPECT_EQ(p.run(1, 100.0, NAN), AxialStatus::BadDisplacement);
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(p.PAFORCE[i], 0.0);
    p.NODEEA[7] = 0.0;
    EXPECT_EQ(p.run(1, 100.0, 0.01), AxialStatus::BadModulus);
    p.NODEEA[7] = p.EA;
    p.perimeter = 0.0;
    EXPECT_EQ(p.run(1, 100.0, 0.01), AxialStatus::BadPerimeter);
    p.perimeter = M_PI;
    // The toe area is read by the q-z curve of a bored pile on rock alone: a driven pile's
    // transfer is the same without it.
    ASSERT_EQ(p.run(1, 100.0, 0.01), AxialStatus::Ok);
    const double head = p.head, force = p.force;
    p.A = 0.0;
    EXPECT_EQ(p.run(1, 100.0, 0.01), AxialStatus::Ok);
    EXPECT_EQ(p.head, head);
    EXPECT_EQ(p.force, force);
    p.A = M_PI / 4.0;
    p.NODEM[3] = 7;
    EXPECT_EQ(p.run(1, 100.0, 0.01), AxialStatus::BadSoilClass);
    EXPECT_EQ(p.head, 0.0);
    EXPECT_EQ(p.force, 0.0);
    p.NE = 0;
    EXPECT_EQ(p.run(1, 100.0, 0.01), AxialStatus::BadElementCount);
}

}  // namespace

// Samples taken together are each bit for bit the sample alone, whatever the others do: one
// on the linear branch, two well into the plastic range (more passes per node), one refused.
TEST(LoadTransferFromToe, SamplesTogetherAsAlone) {
    UniformPile p(60, 2);
    const double toes[HEADFORCESAMPLES] = {1e-4, 0.02, NAN, 0.05};
    double heads[HEADFORCESAMPLES], forces[HEADFORCESAMPLES], profiles[HEADFORCESAMPLES][MAXNODES];
    double* const profile[HEADFORCESAMPLES] = {profiles[0], profiles[1], profiles[2], profiles[3]};
    AxialStatus status[HEADFORCESAMPLES];
    pileHeadForces(p.NE, 1, p.NODEM, p.NDPYPROP, p.L, p.D, 1000.0, p.MAXSHAFTFRICTION, p.A, p.perimeter, p.NODEEA,
                   HEADFORCESAMPLES, toes, heads, forces, profile, status);
    for (int s = 0; s < HEADFORCESAMPLES; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(status[s], p.run(1, 1000.0, toes[s]));
        EXPECT_EQ(std::memcmp(&heads[s], &p.head, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(&forces[s], &p.force, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(profiles[s], p.PAFORCE, (p.NE + 1) * sizeof(double)), 0);
    }
    EXPECT_EQ(status[2], AxialStatus::BadDisplacement);
    EXPECT_GT(heads[3], heads[1]);
}

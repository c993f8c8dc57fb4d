#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "solver/group/calculateumatrixgrp.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/debugfile.h"

namespace {

Vector6 capDisp(double ux, double uy, double uz, double rx, double ry, double rz) {
    Vector6 D;
    D(1) = ux; D(2) = uy; D(3) = uz; D(4) = rx; D(5) = ry; D(6) = rz;
    return D;
}

TEST(CapPointDisplacement, RigidCapMotion) {
    struct Case {
        Vector6 D;
        double x, z;
        double want[3];
    };
    const double t = 0.002;
    const Case cases[] = {
        {capDisp(0, 0, 0, 0, 0, 0), 3, -4, {0, 0, 0}},
        {capDisp(1, 0, 0, 0, 0, 0), 3, -4, {1, 0, 0}},
        {capDisp(0.1, -0.2, 0.3, 0.5, 0.6, 0.7), 0, 0, {0.1, -0.2, 0.3}},
        {capDisp(0, 0, 0, 0, t, 0), 3, -4, {-4 * t, 0, -3 * t}},  // (z θ, 0, -x θ)
        {capDisp(0, 0, 0, t, 0, 0), 3, -4, {0, 4 * t, 0}},         // (0, -z θ, 0)
        {capDisp(0, 0, 0, 0, 0, t), 3, -4, {0, 3 * t, 0}},         // (0, x θ, 0)
        {capDisp(0.01, 0.02, 0.03, t, -t, 2 * t), 1.5, 2.5,
         {0.01 + 2.5 * -t, 0.02 + 1.5 * 2 * t - 2.5 * t, 0.03 - 1.5 * -t}},
    };
    for (const Case& c : cases) {
        double d[3] = {9, 9, 9};
        CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(c.x, c.z, c.D, d[0], d[1], d[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c.want[i], 1e-15) << c.x << ", " << c.z;
    }
}

struct Piles {
    std::unique_ptr<PileArray> x = std::make_unique<PileArray>(), z = std::make_unique<PileArray>(),
                               alpha = std::make_unique<PileArray>(), beta = std::make_unique<PileArray>();
};

TEST(LocalToGlobal, PileAxesInGlobalComponents) {
    Piles p;
    (*p.x)(1) = 4.0;  (*p.z)(1) = -3.0;  // vertical: the head position does not matter
    (*p.x)(2) = -2.0; (*p.z)(2) = 5.0;  (*p.alpha)(2) = -11.309932; (*p.beta)(2) = 16.699244;
    const double unitVectors[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double vertical[3][3] = {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}};
    Matrix6 U;
    CALCULATEUMATRIXGRP(0, 0, 0, (*p.alpha)(2), (*p.beta)(2), U);
    for (int a = 0; a < 3; ++a) {
        double g[3];
        CONVERTUVWCOORD2XYZCOORD(2, *p.x, *p.z, *p.alpha, *p.beta, 1, unitVectors[a][0],
                                 unitVectors[a][1], unitVectors[a][2], g[0], g[1], g[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i], vertical[a][i], 1e-15);
        CONVERTUVWCOORD2XYZCOORD(2, *p.x, *p.z, *p.alpha, *p.beta, 2, unitVectors[a][0],
                                 unitVectors[a][1], unitVectors[a][2], g[0], g[1], g[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i], U(i + 1, a + 1), 1e-14);  // column a of R
    }
}

struct NodeTables {
    std::unique_ptr<PileNodeTable> nodeX = std::make_unique<PileNodeTable>(),
                                   nodeY = std::make_unique<PileNodeTable>(),
                                   dispV = std::make_unique<PileNodeTable>(),
                                   dispW = std::make_unique<PileNodeTable>(),
                                   rotV = std::make_unique<PileNodeTable>(),
                                   rotW = std::make_unique<PileNodeTable>();
    std::unique_ptr<PileDofTable> top = std::make_unique<PileDofTable>();
    std::unique_ptr<PileNodeTable> out[6];
    NodeTables() {
        for (auto& t : out) {
            t = std::make_unique<PileNodeTable>();
            t->fill(7.0);
        }
    }
    void run(const Piles& p, int N, int NE) {
        CALCULATEPILEDEFORGLOBALAXESFROMLOCALAXES(N, NE, *nodeX, *nodeY, *p.alpha, *p.beta, *top,
                                                  *dispV, *dispW, *rotV, *rotW, *out[0], *out[1],
                                                  *out[2], *out[3], *out[4], *out[5]);
    }
};

// The debug file of a test, in a folder of its own that goes with the test.
struct DebugFileInTemp {
    std::filesystem::path dir;
    DebugFileInTemp() {
        char pattern[] = "/tmp/vl_localtoglobal_XXXXXX";
        if (mkdtemp(pattern)) dir = pattern;
        YYDebugFileName((dir / "debug").string());
    }
    ~DebugFileInTemp() {
        YYDebugFileName("");
        std::filesystem::remove_all(dir);
    }
    // The lines written so far; the next line starts a new file.
    std::vector<std::string> lines() {
        YYDebugFileName("");  // closes the file
        const std::vector<std::string> all = harness::textFileLines((dir / "debug").string());
        std::filesystem::remove(dir / "debug");
        YYDebugFileName((dir / "debug").string());
        return all;
    }
};

TEST(LocalToGlobal, NodeDeformationsOfAVerticalPile) {
    DebugFileInTemp debug;
    Piles p;
    NodeTables t;
    const int NE = 4;
    (*t.top)(1, 1) = 0.01;   // axial head displacement, down the pile
    (*t.top)(2, 4) = 0.002;  // twist about u = -y, on a second pile with its nodes at the origin
    for (int j = 1; j <= NE + 1; ++j) {
        (*t.nodeX)(1, j) = 1.0;
        (*t.nodeY)(1, j) = 2.0 * (j - 1);  // depth: the node sits at (1, 0, -depth)
        (*t.dispV)(1, j) = 0.001 * j;      // along v = -z
        (*t.dispW)(1, j) = 0.002 * j;      // along w = +x
    }
    t.run(p, 2, NE);
    const double axial[5] = {0.01, 0.0075, 0.005, 0.0025, 0.0};
    for (int j = 1; j <= NE + 1; ++j) {
        // No rotations: the translations are R times the local ones, wherever the node is.
        EXPECT_NEAR((*t.out[0])(1, j), 0.002 * j, 1e-15);
        EXPECT_NEAR((*t.out[1])(1, j), -axial[j - 1], 1e-15);
        EXPECT_NEAR((*t.out[2])(1, j), -0.001 * j, 1e-15);
    }
    // The twist falls to zero at the toe; about u = -y it is a rotation about -Y.
    EXPECT_NEAR((*t.out[4])(2, 1), -0.002, 1e-15);
    EXPECT_NEAR((*t.out[4])(2, 3), -0.001, 1e-15);
    EXPECT_EQ((*t.out[4])(2, 5), 0.0);
    EXPECT_EQ((*t.out[4])(1, 1), 0.0);
    EXPECT_EQ((*t.out[0])(3, 1), 0.0);  // every other entry cleared
    EXPECT_EQ((*t.out[0])(1, NE + 2), 0.0);
}

// One debug line per node of the first pile, its local axial displacement; none for the others.
TEST(LocalToGlobal, AxialDisplacementsOfTheFirstPileGoToTheDebugFile) {
    DebugFileInTemp debug;
    Piles p;
    NodeTables t;
    (*t.top)(1, 1) = 0.01;
    (*t.top)(2, 1) = 0.02;
    t.run(p, 2, 4);
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{"PileDeforDULocal=0.10000E-01", "PileDeforDULocal=0.75000E-02",
                                                       "PileDeforDULocal=0.50000E-02", "PileDeforDULocal=0.25000E-02",
                                                       "PileDeforDULocal=0.0000"}));
    t.run(p, 0, 4);
    EXPECT_TRUE(debug.lines().empty());
}

// With rotations the translations are those of the reference point of the rigid motion that
// has the node's deformation at (NODEXG, 0, -NODEYG): node motion = S_t + S_r x p.
TEST(LocalToGlobal, RotationsCarryTheArm) {
    DebugFileInTemp debug;
    Piles p;
    (*p.alpha)(1) = -8.0;
    (*p.beta)(1) = 5.0;
    NodeTables t;
    (*t.nodeX)(1, 1) = 1.2;
    (*t.nodeY)(1, 1) = 3.0;
    (*t.dispV)(1, 1) = 0.004;
    (*t.dispW)(1, 1) = -0.003;
    (*t.rotV)(1, 1) = 0.0015;  // plane UV slope: rotation about w
    (*t.rotW)(1, 1) = -0.002;  // plane UW value: rotation about v
    (*t.top)(1, 1) = 0.005;
    (*t.top)(1, 4) = 0.001;
    t.run(p, 1, 2);

    Matrix6 U;
    CALCULATEUMATRIXGRP(0, 0, 0, -8.0, 5.0, U);
    const double local[6] = {0.005, 0.004, -0.003, 0.001, -0.002, 0.0015};
    double R[3][3], trans[3] = {0, 0, 0}, rot[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = U(i + 1, j + 1);
            trans[i] += R[i][j] * local[j];
            rot[i] += R[i][j] * local[j + 3];
        }
    const double S[6] = {(*t.out[0])(1, 1), (*t.out[1])(1, 1), (*t.out[2])(1, 1),
                         (*t.out[3])(1, 1), (*t.out[4])(1, 1), (*t.out[5])(1, 1)};
    const double pos[3] = {1.2, 0.0, -3.0};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(S[i + 3], rot[i], 1e-15);
    const double arm[3] = {S[4] * pos[2] - S[5] * pos[1], S[5] * pos[0] - S[3] * pos[2],
                           S[3] * pos[1] - S[4] * pos[0]};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(S[i] + arm[i], trans[i], 1e-15);
}

}  // namespace

// And no element at all: the fall of the axial displacement along the pile would divide by zero.
TEST(LocalToGlobal, CountsBeyondTheTablesLeaveEveryDeformationZero) {
    Piles p;
    NodeTables t;
    for (const auto& [N, NE] : {std::pair{MAXPILES + 1, 4}, std::pair{2, MAXNODES}, std::pair{2, 0}}) {
        t.run(p, N, NE);
        for (const auto& table : t.out) EXPECT_EQ((*table)(1, 1), 0.0) << N << " piles, " << NE << " elements";
    }
}

// Counts that fill the tables are converted: the last pile of a full group, one element, and
// as many elements as the nodes allow. A vertical pile's axial head displacement goes down -Y.
TEST(LocalToGlobal, CountsThatFillTheTablesAreConverted) {
    Piles p;
    NodeTables t;
    for (const auto& [N, NE] : {std::pair{MAXPILES, 1}, std::pair{1, MAXNODES - 1}}) {
        (*t.top)(N, 1) = 0.01;
        t.run(p, N, NE);
        EXPECT_NEAR((*t.out[1])(N, 1), -0.01, 1e-15) << N << " piles, " << NE << " elements";
        EXPECT_EQ((*t.out[1])(N, NE + 1), 0.0) << N << " piles, " << NE << " elements";
        (*t.top)(N, 1) = 0.0;
    }
}

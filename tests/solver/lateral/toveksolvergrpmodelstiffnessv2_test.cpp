#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One pile in uniform soil. The defaults: a 25 m pile, E I = 1e5 kN m2, on elastic springs
// Kh = 1e4 kN/m2 (beta L about 10, a long pile), pinned head pushed 10 mm.
struct PileCase {
    int NE = 50;
    double L = 25.0, b = 1.0, E = 2.5e7, I = 0.004;
    int headCode = HEADPINNED;
    double spring = 0.0, LH = 0.01, LM = 0.0;
    int model = 52;
    double modulus = 1.0e4, second = 0.0, peak = 1.0, yref = 0.0, pm = 1.0;
    int NSTEP = 100, stepLimit = 150;
    double TOL = 1e-6, MAXDISP = 1.0, first = 0.1;
    std::vector<int> node{1};
    std::vector<double> load{0.0}, moment{0.0}, soil{0.0};
    std::vector<double> segL, segEI;  // empty: one segment of E I
    bool noSegments = false;          // an empty table handed as it is
    int eiSwitch = 0;
};

struct PileResult {
    NodeArray disp, rot, bm, sf, sr, kss, ei;
    int steps = -1, status = -1;
};

PileResult solve(const PileCase& c, LateralSolveWork* work = nullptr, int* iterations = nullptr,
                 LateralStepRecorder* recorder = nullptr) {
    NodeArray PUPEAK, PURES, YREF, DEPTH;
    NodePyTable PY;
    for (int i = 1; i <= c.NE + 1 && i <= MAXNODES; ++i) {
        DEPTH(i) = c.L * (i - 1) / c.NE;
        PUPEAK(i) = c.peak;
        YREF(i) = c.yref;
        PY(i, 4) = c.modulus;
        PY(i, 5) = c.second;
        PY(i, 6) = c.model;
    }
    std::vector<double> segL = c.segL.empty() ? std::vector<double>{c.L} : c.segL;
    std::vector<double> segEI = c.segEI.empty() ? std::vector<double>{c.E * c.I} : c.segEI;
    if (c.noSegments) segL.clear(), segEI.clear();
    PileResult r;
    r.disp.fill(NAN);  // whatever the caller left there must not come back
    r.bm.fill(7.0);
    if (recorder) {
        LateralSolveOptions options;
        options.recorder = recorder;
        options.work = work;
        solveLateralPile(c.NE, c.NSTEP, c.stepLimit, c.TOL, c.MAXDISP, c.first, c.L, c.b, c.I, c.E, c.eiSwitch, segL,
                         segEI, c.headCode, c.spring, 1, 1, c.LH, c.LM, c.node, c.load, c.moment, c.soil, c.pm,
                         PUPEAK, PURES, YREF, DEPTH, PY, r.disp, r.rot, r.bm, r.sf, r.sr, r.kss, r.ei, r.steps,
                         r.status, options, iterations);
    } else if (work) {
        TOVEKSOLVERGRPMODELSTIFFNESSV2(c.NE, c.NSTEP, c.stepLimit, c.TOL, c.MAXDISP, c.first, c.L, c.b, c.I, c.E,
                                       c.eiSwitch, segL, segEI, c.headCode, c.spring, 1, 1, c.LH, c.LM, c.node,
                                       c.load, c.moment, c.soil, c.pm, PUPEAK, PURES, YREF, DEPTH, PY, r.disp,
                                       r.rot, r.bm, r.sf, r.sr, r.kss, r.ei, r.steps, r.status, *work, iterations);
    } else {
        TOVEKSOLVERGRPMODELSTIFFNESSV2(c.NE, c.NSTEP, c.stepLimit, c.TOL, c.MAXDISP, c.first, c.L, c.b, c.I, c.E,
                                       c.eiSwitch, segL, segEI, c.headCode, c.spring, 1, 1, c.LH, c.LM, c.node,
                                       c.load, c.moment, c.soil, c.pm, PUPEAK, PURES, YREF, DEPTH, PY, r.disp,
                                       r.rot, r.bm, r.sf, r.sr, r.kss, r.ei, r.steps, r.status, iterations);
    }
    return r;
}

bool allFinite(const PileResult& r, int nodes) {
    for (const NodeArray* a : {&r.disp, &r.rot, &r.bm, &r.sf, &r.sr, &r.kss, &r.ei})
        for (int i = 1; i <= nodes; ++i)
            if (!std::isfinite((*a)(i))) return false;
    return true;
}

bool resultsZero(const PileResult& r, int nodes) {
    for (const NodeArray* a : {&r.disp, &r.rot, &r.bm, &r.sf, &r.sr})
        for (int i = 1; i <= nodes; ++i)
            if ((*a)(i) != 0.0) return false;
    return true;
}

// Head shear, head moment and head rotation of a semi-infinite beam on a Winkler foundation
// (k per metre of beam) for a prescribed head displacement y0.
struct Winkler {
    double shear, moment, rotation;
};
Winkler winkler(const PileCase& c, bool fixedHead) {
    const double k = c.modulus * c.pm;
    const double beta = std::pow(k / (4.0 * c.E * c.I), 0.25);
    if (fixedHead) return {k * c.LH / beta, -k * c.LH / (2.0 * beta * beta), 0.0};
    return {k * c.LH / (2.0 * beta), 0.0, -beta * c.LH};
}

TEST(LateralSolver, LongElasticPileMatchesTheWinklerBeam) {
    for (bool fixedHead : {false, true}) {
        PileCase c;
        c.headCode = fixedHead ? HEADRIGID : HEADPINNED;
        c.pm = 0.8;
        const Winkler exact = winkler(c, fixedHead);
        double previous = INFINITY;
        for (int NE : {25, 50, 100, 200}) {
            c.NE = NE;
            const PileResult r = solve(c);
            ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << NE;
            // On linear springs every step is in equilibrium at once: the load factor runs 0.1,
            // 0.32, 0.82 (arc length times sqrt 5), overshoots to 1.82, 1.32 and 1.07 (each
            // rejected, arc length halved), then 0.95 and 1.
            EXPECT_EQ(r.steps, 8) << NE;
            const double shearError = std::fabs(r.sf(1) / exact.shear - 1.0);
            const double error = fixedHead ? std::max(shearError, std::fabs(r.bm(1) / exact.moment - 1.0))
                                           : std::max(shearError, std::fabs(r.rot(1) / exact.rotation - 1.0));
            // The lumped springs make the error shrink with the square of the element length.
            if (NE > 25) {
                EXPECT_NEAR(previous / error, 4.0, 0.5) << "fixed " << fixedHead << " NE " << NE;
            }
            previous = error;
            if (NE == 200) {
                EXPECT_LT(error, 1e-3) << "fixed " << fixedHead;
            }
            EXPECT_NEAR(r.disp(1), c.LH, 1e-6 * c.LH);
            if (fixedHead) {
                EXPECT_NEAR(r.rot(1), 0.0, 1e-12);
            } else {
                EXPECT_NEAR(r.bm(1), 0.0, 1e-6 * std::fabs(exact.shear));
            }
            EXPECT_NEAR(r.disp(NE + 1), 0.0, 1e-3 * c.LH);  // the toe of a long pile stays put
        }
    }
}

// The load steps on linear springs, where every iterate is in equilibrium at once: the first
// step reaches the first-step fraction, each acceptance below 0.85 multiplies the arc length by
// sqrt(5 / 1) (in single precision) up to ten times the first, a step beyond 1.001 is rejected
// with the load factor and state of the last accepted step and half the arc length, and above
// 0.85 the arc length aims at 1. A load factor in equilibrium just above 1, up to 1.001, is
// neither accepted nor rejected: the step iterates on to its iteration limit.
TEST(LateralSolver, LoadStepsOnLinearSprings) {
    struct Steps : LateralStepRecorder {
        std::vector<int> status;
        std::vector<double> LF, head;
        void passStarts() override {}
        void stepEnds(int, int stepStatus, double lf, const EquationArray& DISPT, const NodeArray&,
                      const NodeArray&, const NodeArray&, const NodeArray&) override {
            status.push_back(stepStatus);
            LF.push_back(lf);
            head.push_back(DISPT(1));
        }
    };
    const double grow = static_cast<double>(std::sqrt(5.0f));
    const double a1 = 0.1 * grow, a2 = a1 * grow, accepted = 0.1 + a1 + a2;  // 0.82
    const double a3 = 1.0;                                                  // ten times the first
    const double back = accepted + a3 / 8;                                  // after three halvings
    struct Case {
        const char* what;
        double first;
        int NSTEP;
        std::vector<int> status;  // of the first steps
        std::vector<double> LF;
    };
    const Case cases[] = {
        {"growth, overshoot and the approach to 1", 0.1, 100, {101, 101, 101, 102, 102, 102, 101, 101},
         {0.1, 0.1 + a1, accepted, accepted, accepted, accepted, back, 1.0}},
        {"equilibrium just above the full load", 1.0005, 4, {103, 101}, {0.0, 0.50025}},
    };
    for (const Case& k : cases) {
        PileCase c;
        c.NE = 10;
        c.L = 10.0;
        c.first = k.first;
        c.NSTEP = k.NSTEP;
        Steps steps;
        const PileResult r = solve(c, nullptr, nullptr, &steps);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << k.what;
        ASSERT_GE(steps.status.size(), k.status.size()) << k.what;
        for (std::size_t j = 0; j < k.status.size(); ++j) {
            EXPECT_EQ(steps.status[j], k.status[j]) << k.what << " step " << j + 1;
            EXPECT_NEAR(steps.LF[j], k.LF[j], 1e-9) << k.what << " step " << j + 1;
            EXPECT_NEAR(steps.head[j], k.LF[j] * c.LH, 1e-9 * c.LH) << k.what << " step " << j + 1;
        }
        if (k.status.front() == PILESOLVE_ITERATIONLIMIT) {  // the first step used every iteration
            c.stepLimit = 1;
            int iterations = 0;
            const PileResult one = solve(c, nullptr, &iterations);
            EXPECT_EQ(one.status, PILESOLVE_STEPLIMIT) << k.what;
            EXPECT_EQ(iterations, c.NSTEP) << k.what;
        }
    }
}

// A short, practically rigid pile on linear springs: statics of the lumped springs by hand.
TEST(LateralSolver, ShortRigidPileOnLinearSprings) {
    PileCase c;
    c.NE = 4;
    c.L = 2.0;
    c.E = 1.0e9;
    c.I = 1.0;
    c.modulus = 1000.0;
    const double k = c.modulus, y0 = c.LH, h = c.L / c.NE;
    double sw = 0.0, swz = 0.0, swzz = 0.0;
    for (int i = 1; i <= c.NE + 1; ++i) {
        const double w = (i == 1 || i == c.NE + 1) ? h / 2 : h;
        const double z = h * (i - 1);
        sw += w;
        swz += w * z;
        swzz += w * z * z;
    }
    // Pinned: no moment about the head, so the pile turns about a point below it.
    c.headCode = HEADPINNED;
    PileResult r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    const double theta = -y0 * swz / swzz;
    EXPECT_NEAR(r.rot(1), theta, 1e-4 * std::fabs(theta));
    EXPECT_NEAR(r.sf(1), k * (y0 * sw + theta * swz), 1e-4 * k * y0 * sw);
    EXPECT_NEAR(r.disp(c.NE + 1), y0 + theta * c.L, 1e-4 * y0);

    // Rigid head: the pile translates, the head takes the whole spring force and its moment.
    c.headCode = HEADRIGID;
    r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    EXPECT_NEAR(r.sf(1), k * y0 * c.L, 1e-4 * k * y0 * c.L);
    EXPECT_NEAR(r.bm(1), -k * y0 * c.L * c.L / 2, 1e-4 * k * y0 * c.L * c.L / 2);
    for (int i = 1; i <= c.NE + 1; ++i) EXPECT_NEAR(r.disp(i), y0, 1e-4 * y0);
}

// A stiff pile with a rigid head on massive rock: it translates by y0 and every metre takes
// p(y0) of the rock's hyperbola, p = y / (1/KIR + y/PU), whose initial modulus grows with the
// pile's own bending stiffness, KIR = KS (b / 0.305) e^-0.5 (EI / (KS b^4))^0.284. An iterate is
// in equilibrium to 1e-8 of its load vector, which the moved head columns (12 EI / h^3 y0)
// dominate: 1e-3 of the head force.
TEST(LateralSolver, ShortRigidPileOnMassiveRock) {
    PileCase c;
    c.NE = 2;
    c.L = 2.0;
    c.E = 1.0e8;
    c.I = 1.0;
    c.headCode = HEADRIGID;
    c.model = 43;
    c.modulus = 100.0;  // kPa
    c.peak = 200.0;
    const double EI = c.E * c.I, y0 = c.LH;
    const double KIR =
        c.modulus * (c.b / 0.305) * std::exp(-0.5) * std::pow(EI / (c.modulus * std::pow(c.b, 4)), 0.284);
    const double p = y0 / (1.0 / KIR + y0 / c.peak);  // 66.9 kN/m, a third of the peak
    const double tol = 1e-3;
    const PileResult r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    for (int i = 1; i <= c.NE + 1; ++i) {
        EXPECT_NEAR(r.disp(i), y0, tol * y0) << i;
        EXPECT_NEAR(r.sr(i), -p, tol * p) << i;
    }
    EXPECT_NEAR(r.sf(1), p * c.L, tol * p * c.L);
    EXPECT_NEAR(r.bm(1), -p * c.L * c.L / 2, tol * p * c.L * c.L / 2);
}

// The soil reactions balance the head force and moment, also where the soil has yielded.
TEST(LateralSolver, SoilReactionsBalanceTheHead) {
    struct Case {
        const char* what;
        int headCode;
        double spring, LH, LM;
    };
    const Case cases[] = {
        {"pinned", HEADPINNED, 0.0, 0.05, 0.0},
        {"rigid", HEADRIGID, 0.0, 0.05, -0.004},
        {"spring", HEADSPRING, 2.0e4, 0.05, 0.003},
    };
    for (const Case& k : cases) {
        PileCase c;
        c.NE = 30;
        c.L = 15.0;
        c.model = 51;  // elastic-plastic: KIR = 0.65 E / (1 - nu^2)
        c.modulus = 2.0e4;
        c.second = 0.3;
        c.peak = 60.0;  // yields within the top metres at 50 mm
        c.headCode = k.headCode;
        c.spring = k.spring;
        c.LH = k.LH;
        c.LM = k.LM;
        const PileResult r = solve(c);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << k.what;
        const double h = c.L / c.NE;
        double force = r.sf(1), moment = -r.bm(1);
        int yielded = 0;
        for (int i = 1; i <= c.NE + 1; ++i) {
            const double w = (i == 1 || i == c.NE + 1) ? h / 2 : h;
            force += r.sr(i) * w;
            moment += r.sr(i) * w * h * (i - 1);
            EXPECT_LE(std::fabs(r.sr(i)), c.peak * (1 + 1e-9)) << k.what << " node " << i;
            if (std::fabs(r.sr(i)) > c.peak * (1 - 1e-9)) ++yielded;
        }
        EXPECT_GT(yielded, 0) << k.what;
        // An accepted iterate is in equilibrium to 1e-8 of the load vector, whose norm the moved
        // head columns (12 E I / h^3 LH) dominate.
        EXPECT_NEAR(force, 0.0, 1e-5 * std::fabs(r.sf(1))) << k.what;
        EXPECT_NEAR(moment, 0.0, 1e-5 * std::fabs(r.sf(1)) * c.L) << k.what;
        if (k.headCode == HEADSPRING) {  // the spring acts on the rotation relative to the cap
            EXPECT_NEAR(r.bm(1), k.spring * (r.rot(1) - k.LM), 1e-6 * std::fabs(r.bm(1))) << k.what;
        }
    }
}

// The head spring between pile and cap: stiff, it is the rigid connection with the cap's
// rotation; zero, the pinned head, whatever the cap does.
TEST(LateralSolver, HeadSpringActsOnTheRotationRelativeToTheCap) {
    struct Case {
        double LH, capRotation;
    };
    for (const Case& k : {Case{0.02, 0.0}, Case{0.02, 0.003}, Case{0.0, 0.003}, Case{0.02, -0.01}}) {
        PileCase c;
        c.NE = 40;
        c.L = 20.0;
        c.model = 51;
        c.modulus = 2.0e4;
        c.second = 0.3;
        c.peak = 40.0;
        c.LH = k.LH;

        PileCase rigid = c, stiff = c, pinned = c, zero = c;
        rigid.headCode = HEADRIGID;
        rigid.LM = k.capRotation;
        stiff.headCode = HEADSPRING;
        stiff.spring = 1.0e12;
        stiff.LM = k.capRotation;
        pinned.headCode = HEADPINNED;
        zero.headCode = HEADSPRING;
        zero.LM = k.capRotation;

        const PileResult rr = solve(rigid), rs = solve(stiff), rp = solve(pinned), rz = solve(zero);
        for (const PileResult* r : {&rr, &rs, &rp, &rz}) ASSERT_EQ(r->status, PILESOLVE_CONVERGED);
        const double scale = std::fabs(rr.sf(1)) + std::fabs(rr.bm(1)) + 1.0;
        EXPECT_NEAR(rs.sf(1), rr.sf(1), 1e-4 * scale) << k.LH << " " << k.capRotation;
        EXPECT_NEAR(rs.bm(1), rr.bm(1), 1e-4 * scale) << k.LH << " " << k.capRotation;
        EXPECT_NEAR(rs.rot(1), k.capRotation, 1e-6);
        // Both reach the full head displacement only to within the tolerance, each by its own
        // load steps.
        for (int i = 1; i <= c.NE + 1; ++i) {
            EXPECT_NEAR(rz.sf(i), rp.sf(i), 1e-5 * scale) << i;
            EXPECT_NEAR(rz.bm(i), rp.bm(i), 1e-5 * scale) << i;
            EXPECT_NEAR(rz.disp(i), rp.disp(i), 1e-7) << i;
        }
    }
}

TEST(LateralSolver, NodeLoadsAndSoilDisplacement) {
    // A lateral load in the middle of a long pile whose head stays put: far from both ends the
    // pile is the infinite Winkler beam, deflecting P beta / (2k) under the load.
    PileCase c;
    c.NE = 200;
    c.L = 50.0;
    c.LH = 0.0;
    const int mid = 101;
    c.node = {1, mid};
    c.load = {0.0, 100.0};
    c.moment = {0.0, 0.0};
    c.soil = {0.0, 0.0};
    PileResult r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    const double k = c.modulus, beta = std::pow(k / (4 * c.E * c.I), 0.25);
    EXPECT_NEAR(r.disp(mid), 100.0 * beta / (2 * k), 2e-3 * 100.0 * beta / (2 * k));
    EXPECT_NEAR(r.rot(mid), 0.0, 1e-9);

    // A moment there instead turns the pile by M beta^3 / k without moving it sideways. Loads
    // listed for the head node are not the head's: the head keeps its own values.
    c.load = {50.0, 0.0};
    c.moment = {50.0, 100.0};
    r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    const double turn = 100.0 * beta * beta * beta / k;
    EXPECT_NEAR(std::fabs(r.rot(mid)), turn, 2e-3 * turn);
    EXPECT_NEAR(r.disp(mid), 0.0, 1e-9);

    // At the toe, the free end of a semi-infinite beam, a moment M turns the pile by
    // 4 M beta^3 / k and moves it by 2 M beta^2 / k (to 1 %: the end node's spring stands for
    // half an element).
    const int toe = c.NE + 1;
    c.node = {1, toe};
    c.load = {0.0, 0.0};
    c.moment = {0.0, 100.0};
    r = solve(c);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    const double endTurn = 4.0 * 100.0 * beta * beta * beta / k, endMove = 2.0 * 100.0 * beta * beta / k;
    EXPECT_NEAR(r.rot(toe), endTurn, 1e-2 * endTurn);
    EXPECT_NEAR(r.disp(toe), endMove, 1e-2 * endMove);

    // Soil moving 20 mm everywhere with the head moved as much: the pile rides along and the
    // soil pushes nowhere.
    PileCase s;
    s.NE = 10;
    s.headCode = HEADRIGID;
    s.LH = 0.02;
    s.peak = 1.0e6;
    s.node.clear();
    s.load.clear();
    s.moment.clear();
    s.soil.clear();
    for (int i = 1; i <= s.NE + 1; ++i) {
        s.node.push_back(i);
        s.load.push_back(0.0);
        s.moment.push_back(0.0);
        s.soil.push_back(20.0);
    }
    r = solve(s);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    for (int i = 1; i <= s.NE + 1; ++i) {
        EXPECT_NEAR(r.disp(i), 0.02, 1e-6) << i;
        EXPECT_NEAR(r.sr(i), 0.0, 1e-3) << i;
    }
}

// Head values beside the pure push: a head moment on a pinned head and a prescribed head
// rotation, alone and with a head displacement. The semi-infinite Winkler beam's head
// flexibility, H and M the head force and moment in the directions of the displacement and the
// rotation (slope with depth): y0 = 2 beta / k (H - beta M), theta0 = 2 beta^2 / k (2 beta M - H).
TEST(LateralSolver, HeadMomentAndHeadRotationMatchTheWinklerBeam) {
    struct Case {
        const char* what;
        int headCode;
        double LH, LM;
    };
    const Case cases[] = {
        {"pinned, head moment alone", HEADPINNED, 0.0, 50.0},
        {"pinned, displacement and moment", HEADPINNED, 0.01, 50.0},
        {"rigid, rotation alone", HEADRIGID, 0.0, 0.002},
        {"rigid, displacement and a rotation against it", HEADRIGID, 0.01, -0.003},
    };
    for (const Case& k : cases) {
        PileCase c;
        c.NE = 200;
        c.headCode = k.headCode;
        c.LH = k.LH;
        c.LM = k.LM;
        const double ks = c.modulus, EI = c.E * c.I, beta = std::pow(ks / (4.0 * EI), 0.25);
        double H, M, theta;
        if (k.headCode == HEADPINNED) {
            M = k.LM;
            H = ks * k.LH / (2.0 * beta) + beta * M;
            theta = 2.0 * beta * beta / ks * (2.0 * beta * M - H);
        } else {
            theta = k.LM;
            M = ks * k.LH / (2.0 * beta * beta) + ks * theta / (2.0 * beta * beta * beta);
            H = ks * k.LH / (2.0 * beta) + beta * M;
        }
        const PileResult r = solve(c);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << k.what;
        // The terms may cancel: each result is measured against the size of its terms.
        const double forceScale = ks * std::fabs(k.LH) / beta + beta * std::fabs(M);
        const double rotationScale = beta * std::fabs(k.LH) + std::fabs(theta) + std::fabs(M) / (EI * beta);
        EXPECT_NEAR(r.sf(1), H, 1e-3 * forceScale) << k.what;
        EXPECT_NEAR(-r.bm(1), M, 1e-3 * forceScale / beta) << k.what;
        EXPECT_NEAR(r.rot(1), theta, 1e-3 * rotationScale) << k.what;
        EXPECT_NEAR(r.disp(1), k.LH, 1e-6 * std::fabs(k.LH)) << k.what;
        // What the head prescribes it gets to the equilibrium tolerance.
        if (k.headCode == HEADPINNED) {
            EXPECT_NEAR(r.bm(1), -k.LM, 1e-6 * std::fabs(k.LM)) << k.what;
        } else {
            EXPECT_NEAR(r.rot(1), k.LM, 1e-6 * std::fabs(k.LM)) << k.what;
        }
    }
}

// A stiff pile 2 m long in four elements on linear springs k, its head held in place (pinned,
// no head displacement), pushed by the soil at its toe only. Stiff enough for statics by hand,
// but not so stiff that rounding in its internal forces reaches the equilibrium tolerance of
// the small soil push.
PileCase toePushedPile(double peak) {
    PileCase c;
    c.NE = 4;
    c.L = 2.0;
    c.E = 1.0e8;
    c.I = 1.0;
    c.modulus = 1000.0;
    c.peak = peak;
    c.LH = 0.0;
    c.node = {1, 5};
    c.load = {0.0, 0.0};
    c.moment = {0.0, 0.0};
    c.soil = {0.0, 10.0};  // mm
    return c;
}

// Statics of the lumped springs by hand (tributary lengths w, node depths z): the push F at the
// toe turns the pile about its head by theta = F L / (k sum w z^2), and the head holds what the
// springs do not. The push is w k d, d the soil displacement in m, unless the soil cannot give
// that much: then it is w (pu + k y_toe), which the soil-displacement passes converge to,
// F = w pu / (1 - w L^2 / sum w z^2).
TEST(LateralSolver, SoilDisplacementAtTheToeTurnsAStiffPile) {
    struct Case {
        const char* what;
        double peak;
        bool capped;
    };
    for (const Case& k : {Case{"push within the resistance", 1.0e6, false}, Case{"push capped", 4.0, true}}) {
        const PileCase c = toePushedPile(k.peak);
        const double ks = c.modulus, h = c.L / c.NE, wToe = h / 2, d = c.soil[1] * 0.001;
        double swz = 0.0, swzz = 0.0;
        for (int i = 1; i <= c.NE + 1; ++i) {
            const double w = (i == 1 || i == c.NE + 1) ? h / 2 : h;
            const double z = h * (i - 1);
            swz += w * z;
            swzz += w * z * z;
        }
        const double F = k.capped ? wToe * k.peak / (1.0 - wToe * c.L * c.L / swzz) : wToe * ks * d;
        ASSERT_LT(F, wToe * ks * d * (1 + 1e-12)) << k.what;  // the capped push is below w k d
        const double theta = F * c.L / (ks * swzz);

        const PileResult r = solve(c);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << k.what;
        const double tol = 1e-4;
        EXPECT_NEAR(r.rot(1), theta, tol * theta) << k.what;
        for (int i = 1; i <= c.NE + 1; ++i) {
            const double z = h * (i - 1);
            EXPECT_NEAR(r.disp(i), theta * z, tol * theta * c.L) << k.what << " node " << i;
            const double soil = i == c.NE + 1 ? d : 0.0;
            EXPECT_NEAR(r.sr(i), ks * (soil - theta * z), tol * ks * d) << k.what << " node " << i;
        }
        EXPECT_NEAR(r.sf(1), ks * theta * swz - F, tol * F) << k.what;
        EXPECT_NEAR(r.bm(1), 0.0, tol * F * c.L) << k.what;
    }
}

// Soil moving d = 20 mm past a short pile with a rigid head, held in place or moved y0 = 10 mm:
// every node meets the soil's movement less the pile's. On the elastic-plastic curve (KIR =
// 0.65 E = 650 kN/m2, p = KIR y up to PU = 5 kN/m, reached at 7.7 mm) each node then pushes
// with the peak, with the sign of that difference (the head node's: -y0), whatever little the
// pile bends; the head holds the lot: the reactions over the nodes' tributary lengths and their
// moment about the head. The toe is listed twice: the later row's movement is the toe's.
TEST(LateralSolver, SoilMovingPastAPileYieldsTheCurveAtTheDifference) {
    const double d = 20.0;  // mm, at every node below the head
    for (const double y0 : {0.0, 0.01}) {
        PileCase c = toePushedPile(5.0);
        c.E = 1.0e4;
        c.TOL = 1e-8;
        c.headCode = HEADRIGID;
        c.model = 51;
        c.second = 0.0;
        c.LH = y0;
        c.node = {1, 2, 3, 4, 5, 5};
        c.load = c.moment = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        c.soil = {0.0, d, d, d, -15.0, d};
        const double h = c.L / c.NE;
        double force = 0.0, moment = 0.0;
        std::vector<double> reaction(c.NE + 2);
        for (int i = 1; i <= c.NE + 1; ++i) {
            const double w = (i == 1 || i == c.NE + 1) ? h / 2 : h;
            const double relative = (i == 1 ? 0.0 : 0.001 * d) - y0;
            reaction[i] = relative == 0.0 ? 0.0 : std::copysign(c.peak, relative);
            force += reaction[i] * w;
            moment += reaction[i] * w * h * (i - 1);
        }

        const PileResult r = solve(c);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << y0;
        for (int i = 1; i <= c.NE + 1; ++i) {
            EXPECT_NEAR(r.sr(i), reaction[i], 1e-9 * c.peak) << y0 << " node " << i;
        }
        // The load phase ends within TOL of the full load vector, whose moved head columns
        // (12 EI / h^3 y0 = 9600 kN) would leave a tolerance of 1e-6 a percent of the force.
        EXPECT_NEAR(r.sf(1), -force, 1e-4 * std::fabs(force)) << y0;
        EXPECT_NEAR(r.bm(1), moment, 1e-4 * std::fabs(moment)) << y0;
    }
}

// Work arrays handed from solve to solve carry nothing over: a solve after another gives the
// bits of the same solve in fresh arrays.
TEST(LateralSolver, ReusedWorkArraysGiveTheBitsOfFreshOnes) {
    PileCase before = toePushedPile(4.0);
    before.node = {1};
    before.load = before.moment = before.soil = {0.0};
    before.LH = 0.05;  // the toe swings back
    const PileCase after = toePushedPile(4.0);

    int freshIterations = 0, reusedIterations = 0;
    const PileResult fresh = solve(after, nullptr, &freshIterations);
    auto work = std::make_unique<LateralSolveWork>();
    ASSERT_EQ(solve(before, work.get()).status, PILESOLVE_CONVERGED);
    const PileResult reused = solve(after, work.get(), &reusedIterations);

    ASSERT_EQ(fresh.status, PILESOLVE_CONVERGED);
    EXPECT_EQ(reused.status, fresh.status);
    EXPECT_EQ(reused.steps, fresh.steps);
    EXPECT_EQ(reusedIterations, freshIterations);
    const NodeArray PileResult::*arrays[] = {&PileResult::disp, &PileResult::rot, &PileResult::bm, &PileResult::sf,
                                             &PileResult::sr,   &PileResult::kss, &PileResult::ei};
    for (auto a : arrays)
        for (int i = 1; i <= after.NE + 1; ++i) EXPECT_EQ((reused.*a)(i), (fresh.*a)(i)) << i;
}

// Yield moments: a node whose elastic moment would exceed its yield moment gets the secant
// stiffness that holds the moment there. A long pile pushed at a pinned head, whose elastic
// moment peaks at 0.3224 H / beta, about 100 kN m, with a yield moment of 80 kN m.
TEST(LateralSolver, YieldMomentBoundsTheBendingMoment) {
    PileCase c;
    c.NE = 50;
    const double EI = c.E * c.I, ks = c.modulus, beta = std::pow(ks / (4.0 * EI), 0.25);
    const double yield = 80.0;
    ASSERT_GT(0.3224 * (ks * c.LH / (2.0 * beta)) / beta, 1.2 * yield);
    const PileResult elastic = solve(c);
    c.eiSwitch = 1;
    c.segL = {c.L};
    c.segEI = {yield};
    const PileResult r = solve(c);
    ASSERT_EQ(elastic.status, PILESOLVE_CONVERGED);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);

    int yielded = 0;
    for (int i = 1; i <= c.NE; ++i) {
        if (r.ei(i) < EI) {
            ++yielded;
            EXPECT_NEAR(std::fabs(r.bm(i)), yield, 1e-9 * yield) << "node " << i;
        } else {
            EXPECT_EQ(r.ei(i), EI) << "node " << i;
            EXPECT_LE(std::fabs(r.bm(i)), yield) << "node " << i;
        }
    }
    EXPECT_GT(yielded, 0);
    EXPECT_EQ(r.ei(c.NE + 1), r.ei(c.NE));
    // The weakened pile takes less force for the same head displacement, and its reactions
    // still balance the head.
    EXPECT_LT(r.sf(1), elastic.sf(1));
    const double h = c.L / c.NE;
    double force = r.sf(1), moment = -r.bm(1);
    for (int i = 1; i <= c.NE + 1; ++i) {
        const double w = (i == 1 || i == c.NE + 1) ? h / 2 : h;
        force += r.sr(i) * w;
        moment += r.sr(i) * w * h * (i - 1);
    }
    EXPECT_NEAR(force, 0.0, 1e-5 * r.sf(1));
    EXPECT_NEAR(moment, 0.0, 1e-5 * r.sf(1) * c.L);
}

// Every way a solve can fail ends with its status, zero results and only numbers.
TEST(LateralSolver, SolvesDrivenPastTheirLimits) {
    struct Case {
        const char* what;
        PileCase c;
        int status;
        int steps;  // -1: not checked
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, int status, int steps, auto change) {
        Case k{what, PileCase{}, status, steps};
        k.c.NE = 10;
        k.c.L = 10.0;
        change(k.c);
        cases.push_back(k);
    };
    add("displacement limit", PILESOLVE_DISPLIMIT, -1, [](PileCase& c) { c.MAXDISP = 0.005; });
    // Only the head gets there: the next node down moves about y0 e^(-beta h) cos(beta h) =
    // 0.62 y0 and the head turns by beta y0 = 0.004 rad, while the head passes 0.007 m in the
    // third step, at load factor 0.82.
    add("displacement limit reached by the head alone", PILESOLVE_DISPLIMIT, 3,
        [](PileCase& c) { c.MAXDISP = 0.007; });
    // Rotations count as they are, in rad: a cantilever 1 m long without soil, its head held,
    // pushed by 100 kN at the toe, turns there by P L^2 / (2 EI) = 5e-4 rad, more than it
    // moves anywhere (P L^3 / (3 EI)) and than it turns one node up (4.7e-4 rad); at the third
    // step's load factor 0.82 only the toe's turn is past 4e-4.
    add("displacement limit reached by the toe's rotation alone", PILESOLVE_DISPLIMIT, 3, [](PileCase& c) {
        c.NE = 4;
        c.L = 1.0;
        c.model = 11;
        c.headCode = HEADRIGID;
        c.LH = 0.0;
        c.node = {1, 5};
        c.load = {0.0, 100.0};
        c.moment = c.soil = {0.0, 0.0};
        c.MAXDISP = 4.0e-4;
    });
    // Reaching the limit is enough: a first arc of nothing keeps the pile at rest, where a limit
    // of nothing already is.
    add("displacement limit 0 at rest", PILESOLVE_DISPLIMIT, 1, [](PileCase& c) {
        c.first = 0.0;
        c.MAXDISP = 0.0;
    });
    add("step limit 1", PILESOLVE_STEPLIMIT, 1, [](PileCase& c) { c.stepLimit = 1; });
    add("one iteration per step in yielding soil", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) {
        c.model = 51;
        c.second = 0.3;
        c.peak = 5.0;
        c.NSTEP = 1;
    });
    add("no iterations", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) { c.NSTEP = 0; });
    add("exactly singular tangent: no soil under a pinned head", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) {
        c.NE = 1;
        c.L = 2.0;
        c.E = 1.0e5;
        c.I = 1.0;
        c.model = 11;
    });
    add("p-y curve without a reference displacement", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) {
        c.model = 21;
        c.peak = 50.0;
        c.yref = 0.0;
    });
    add("no load at all", PILESOLVE_CONVERGED, 1, [](PileCase& c) { c.LH = 0.0; });
    // A first arc of nothing accepts every step where it starts, at no load.
    add("zero first step", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) { c.first = 0.0; });
    // A negative first arc makes the largest arc negative too, so that every acceptance below
    // LF = 0.85 grows the arc's size by sqrt(5) without bound: the load factor swings ever
    // wider about zero until the head passes the displacement limit.
    add("negative first step", PILESOLVE_DISPLIMIT, -1, [](PileCase& c) { c.first = -0.1; });
    // Negative lengths, widths and stiffnesses are no pile, but no division by zero either:
    // solved as given.
    add("negative width", PILESOLVE_CONVERGED, -1, [](PileCase& c) { c.b = -1.0; });
    add("negative inertia", PILESOLVE_CONVERGED, -1, [](PileCase& c) { c.I = -0.004; });
    add("negative segment length", PILESOLVE_CONVERGED, -1, [](PileCase& c) {
        c.segL = {-10.0};
        c.segEI = {1e5};
    });
    // Values that are no numbers are solved as given: no step takes them.
    add("first step not a number", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) { c.first = NAN; });
    add("head displacement not a number", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) { c.LH = NAN; });
    add("infinite head spring", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) {
        c.headCode = HEADSPRING;
        c.spring = INFINITY;
    });
    add("node load not a number", PILESOLVE_STEPLIMIT, 150, [](PileCase& c) {
        c.node = {1, 10};
        c.load = {0.0, NAN};
        c.moment = {0.0, 0.0};
        c.soil = {0.0, 0.0};
    });
    for (const Case& k : cases) {
        const PileResult r = solve(k.c);
        EXPECT_EQ(r.status, k.status) << k.what;
        if (k.steps >= 0) {
            EXPECT_EQ(r.steps, k.steps) << k.what;
        }
        EXPECT_TRUE(allFinite(r, k.c.NE + 1)) << k.what;
        if (r.status != PILESOLVE_CONVERGED || k.c.LH == 0.0) {
            EXPECT_TRUE(resultsZero(r, k.c.NE + 1)) << k.what;
        }
    }
}

TEST(LateralSolver, RefusesInputItCannotSolve) {
    struct Case {
        const char* what;
        void (*change)(PileCase&);
    };
    const Case cases[] = {
        {"no elements", [](PileCase& c) { c.NE = 0; }},
        {"more elements than nodes", [](PileCase& c) { c.NE = MAXELEMENTS + 1; }},
        {"zero length", [](PileCase& c) { c.L = 0.0; }},
        {"zero width", [](PileCase& c) { c.b = 0.0; }},
        {"zero modulus", [](PileCase& c) { c.E = 0.0; }},
        {"zero inertia", [](PileCase& c) { c.I = 0.0; }},
        {"zero segment stiffness", [](PileCase& c) { c.segEI = {0.0}; }},
        {"no segment", [](PileCase& c) { c.noSegments = true; }},
        {"unknown head code", [](PileCase& c) { c.headCode = HEADUNCONSTRAINED; }},
        {"step limit 0", [](PileCase& c) { c.stepLimit = 0; }},
        {"node below the toe", [](PileCase& c) { c.node = {1, 52}; c.load = {0, 1}; c.moment = {0, 0}; c.soil = {0, 0}; }},
        {"lists of unequal length", [](PileCase& c) { c.load = {0.0, 1.0}; }},
        {"head soil displacement not a number", [](PileCase& c) { c.soil = {NAN}; }},
    };
    for (const Case& k : cases) {
        PileCase c;
        k.change(c);
        const PileResult r = solve(c);
        EXPECT_EQ(r.status, PILESOLVE_REFUSED) << k.what;
        EXPECT_EQ(r.steps, 0) << k.what;
        EXPECT_TRUE(resultsZero(r, MAXNODES)) << k.what;
        EXPECT_TRUE(allFinite(r, MAXNODES)) << k.what;
    }
}

// A negative p-multiplier or head spring is no division by zero: the solve takes it as given,
// the soil then pulling the pile along and the spring turning the head away from the cap.
TEST(LateralSolver, NegativeSpringsAreSolvedAsGiven) {
    PileCase soil;
    soil.pm = -0.01;
    PileCase head;
    head.headCode = HEADSPRING;
    head.spring = -1.0e3;
    head.LM = 0.002;
    for (const PileCase& c : {soil, head}) {
        const PileResult r = solve(c);
        ASSERT_EQ(r.status, PILESOLVE_CONVERGED) << c.pm << " " << c.spring;
        const double h = c.L / c.NE;
        double force = r.sf(1);
        for (int i = 1; i <= c.NE + 1; ++i) {
            EXPECT_NEAR(r.kss(i), c.modulus * c.pm, 1e-9 * c.modulus) << i;
            EXPECT_NEAR(r.sr(i), -c.modulus * c.pm * r.disp(i), 1e-9 * c.modulus * std::fabs(r.disp(i)) + 1e-12);
            force += r.sr(i) * ((i == 1 || i == c.NE + 1) ? h / 2 : h);
        }
        EXPECT_NEAR(force, 0.0, 1e-5 * std::fabs(r.sf(1)));
        EXPECT_NEAR(r.bm(1), c.spring * (r.rot(1) - c.LM), 1e-6 * std::fabs(r.sf(1)) * c.L);
    }
}

// A segment of no length is no division: the node at its depth takes the segment that follows,
// so a table that opens with one solves as the table without it.
TEST(LateralSolver, ASegmentOfNoLengthIsSolvedAsGiven) {
    PileCase plain;
    PileCase opened;
    opened.segL = {0.0, opened.L};
    opened.segEI = {1.0, opened.E * opened.I};
    const PileResult a = solve(plain);
    const PileResult r = solve(opened);
    ASSERT_EQ(r.status, PILESOLVE_CONVERGED);
    for (int i = 1; i <= opened.NE + 1; ++i) {
        EXPECT_EQ(r.ei(i), opened.E * opened.I) << i;
        EXPECT_EQ(r.bm(i), a.bm(i)) << i;
        EXPECT_EQ(r.sf(i), a.sf(i)) << i;
    }
}

}  // namespace

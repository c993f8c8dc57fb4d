#include "soil/calculatepycurveplotdisp.h"
#include "soil/calculatepycurvesforselectednodes.h"
#include "soil/pycalculation.h"

#include <gtest/gtest.h>

namespace {

using Curve = vl::Array2<double, PYCURVEPOINTS, MAXNODES>;

// A pile of six nodes, each in a different soil model, with the node values the analysis
// would leave: row 4 and 5 of the p-y table hold the moduli the curves read.
struct SixNodes {
    int NE = 5;
    double b = 0.6;
    vl::Array1<double, MAXNODES> DEPTH, PUPEAK, PURES, YREF, NODEEI;
    vl::Array2<double, MAXNODES, PYPARAROWS> NDPYPROP;
    vl::Array1<int, MAXNODES> NODEARRAY;
    Curve PYDISP, PYPU;

    void node(int i, double model, double z, double col4, double col5, double pup, double pur, double yref) {
        NDPYPROP(i, 6) = model;
        NDPYPROP(i, 4) = col4;
        NDPYPROP(i, 5) = col5;
        DEPTH(i) = z;
        PUPEAK(i) = pup;
        PURES(i) = pur;
        YREF(i) = yref;
        NODEEI(i) = 2.0e5;
        NODEARRAY(i) = i;
    }
    SixNodes() {
        node(1, 12, 0.0, 0, 0, 0, 0, 0);
        node(2, 21.7, 2.0, 0.5, 0, 120, 60, 0.01);  // J = 0.5 in column 4 is not a modulus
        node(3, 25, 2.4, 0, 3e5, 300, 100, 0.004);   // z = 4 b: A_s = 0.6
        node(4, 31, 3.0, 0, 2e4, 400, 400, 0.0225);
        node(5, 44, 3.0, 1e5, 0.25, 500, 500, 99.0); // YREF replaced by the yield displacement
        node(6, 43, 5.0, 2e5, 0.3, 800, 800, 0.0);
    }
    void run(int loadType, int nsel, double pMultiplier = 1.0, int N = 10) {
        CALCULATEPYCURVESFORSELECTEDNODES(NE, loadType, N, DEPTH, NDPYPROP, PUPEAK, PURES, YREF, b, NODEEI,
                                          NODEARRAY, nsel, pMultiplier, PYDISP, PYPU);
    }
};

TEST(PyCurvesForSelectedNodes, DisplacementsPerModel) {
    SixNodes s;
    s.run(1, 6);
    // Null material at b = 0.6: steps of 0.003 m by summation, no reaction.
    for (int J = 1; J <= 25; ++J) {
        EXPECT_NEAR(s.PYDISP(J, 1), (J - 1) * 0.003, 1e-15);
        EXPECT_EQ(s.PYPU(J, 1), 0.0);
    }
    // Soft clay, YREF = 0.01, static then cyclic.
    EXPECT_DOUBLE_EQ(s.PYDISP(2, 2), 0.00008);
    EXPECT_DOUBLE_EQ(s.PYDISP(3, 2), 0.0025);
    EXPECT_DOUBLE_EQ(s.PYDISP(14, 2), 0.03);
    EXPECT_DOUBLE_EQ(s.PYDISP(15, 2), 0.08);
    EXPECT_DOUBLE_EQ(s.PYDISP(25, 2), 0.1);
    // Stiff clay with free water: times A_s YREF = 0.0024.
    EXPECT_DOUBLE_EQ(s.PYDISP(25, 3), 27 * 0.6 * 0.004);
    // API sand: fractions of b.
    EXPECT_DOUBLE_EQ(s.PYDISP(21, 4), 0.0375 * 0.6);
    // Calcareous rock: multiples of PUPEAK / (0.65 KS / (1 - MU^2)), whatever YREF holds.
    const double yu = 500.0 / (0.65 * 1e5 / 0.9375);
    EXPECT_DOUBLE_EQ(s.PYDISP(2, 5), 0.2 * yu);
    EXPECT_DOUBLE_EQ(s.PYDISP(25, 5), 12 * yu);
    // The curve there: elastic to yu, PUPEAK to 3 yu, half at 4 yu, a tenth from 10 yu (z <= 6 b).
    EXPECT_DOUBLE_EQ(s.PYPU(6, 5), 500.0);
    EXPECT_NEAR(s.PYPU(16, 5), 250.0, 1e-9);
    EXPECT_NEAR(s.PYPU(25, 5), 50.0, 1e-9);
    // Massive rock: fractions of b.
    EXPECT_DOUBLE_EQ(s.PYDISP(25, 6), 0.12 * 0.6);

    s.run(0, 6);
    EXPECT_DOUBLE_EQ(s.PYDISP(15, 2), 0.05);
    EXPECT_DOUBLE_EQ(s.PYDISP(25, 2), 0.25);
    // Cyclic stiff clay with free water: times yp = 4.1 A_s YREF.
    EXPECT_NEAR(s.PYDISP(25, 3), 2.6 * 4.1 * 0.6 * 0.004, 1e-15);
    // The soft clay curve falls from 0.72 pu at 3 YREF to the residual at 15 YREF.
    EXPECT_DOUBLE_EQ(s.PYPU(14, 2), 120.0 / 0.72 * 0.72);
    EXPECT_DOUBLE_EQ(s.PYPU(20, 2), 60.0);
}

// Each point of a node's curve is the evaluator's value there, with the model code, moduli and
// reference displacement the node's row and results give.
TEST(PyCurvesForSelectedNodes, CurveIsTheEvaluatorAtItsPoints) {
    SixNodes s;
    for (int load : {1, 0}) {
        s.run(load, 6, 0.8, 25);
        struct Args { int model; double KS, MU, YREF; };
        const double yu = 500.0 / (0.65 * 1e5 / 0.9375);
        const Args args[] = {{12, 0, 0, 0},   {21, 0, 0, 0.01},    {25, 3e5, 0, 0.004},
                             {31, 2e4, 0, 0.0225}, {44, 1e5, 0.25, yu}, {43, 2e5, 0, 0.0}};
        for (int i = 1; i <= 6; ++i) {
            const Args& a = args[i - 1];
            for (int J = 1; J <= 25; ++J) {
                double p = -1;
                PYCALCULATION(a.model, load, 25, s.b, s.DEPTH(i), a.KS, a.MU, 2.0e5, s.PUPEAK(i), s.PURES(i), a.YREF,
                              s.PYDISP(J, i), 0.8, p);
                EXPECT_EQ(s.PYPU(J, i), p) << "node " << i << " point " << J;
            }
            EXPECT_EQ(s.PYDISP(1, i), 0.0);
        }
    }
}

// The modulus and second parameter each model's curve is drawn with: column 5 and none for 24
// and 32, columns 4 and 5 for 41, 51 and 52; model 51 is drawn against PUPEAK / (0.65 KS /
// (1 - MU^2)). Columns 4 and 5 differ, and the moduli are small enough that the initial line
// shows, so a curve drawn from the wrong column is another curve.
TEST(PyCurvesForSelectedNodes, EachModelReadsItsColumns) {
    SixNodes s;
    s.node(1, 24, 2.0, 9e4, 100, 100, 100, 0.01);
    s.node(2, 32, 2.4, 9e4, 500, 300, 300, 0.0225);
    s.node(3, 41, 2.0, 100, 0.3, 1000, 1000, 0.0005);
    s.node(4, 51, 3.0, 2e4, 0.3, 300, 300, 0.0);
    s.node(5, 52, 3.0, 3e4, 0.3, 0, 0, 0.0);
    struct Args { double KS, MU, reference; };
    const Args args[] = {{100, 0, 0.01}, {500, 0, 0.0225}, {100, 0.3, 0.0005},
                         {2e4, 0.3, 300 / (0.65 * 2e4 / 0.91)}, {3e4, 0.3, 0.0}};
    for (int load : {1, 0}) {
        s.run(load, 5);
        for (int i = 1; i <= 5; ++i) {
            const Args& a = args[i - 1];
            const int model = static_cast<int>(s.NDPYPROP(i, 6));
            vl::Array1<double, PYCURVEPOINTS> y;
            CALCULATEPYCURVEPLOTDISP(model, load, s.b, s.DEPTH(i), a.reference, y);
            for (int J = 1; J <= 25; ++J) {
                double p = -1;
                PYCALCULATION(model, load, 10, s.b, s.DEPTH(i), a.KS, a.MU, 2.0e5, s.PUPEAK(i), s.PURES(i),
                              a.reference, y(J), 1.0, p);
                EXPECT_EQ(s.PYDISP(J, i), y(J)) << "model " << model << " point " << J;
                EXPECT_EQ(s.PYPU(J, i), p) << "model " << model << " point " << J;
            }
        }
    }
}

TEST(PyCurvesForSelectedNodes, ListOrderMultiplierAndStatelessness) {
    SixNodes s;
    s.run(1, 6);
    Curve plainDisp = s.PYDISP, plainPu = s.PYPU;
    // The list picks nodes in its own order.
    s.NODEARRAY(1) = 5;
    s.NODEARRAY(2) = 2;
    s.run(1, 2, 0.8);
    for (int J = 1; J <= 25; ++J) {
        EXPECT_EQ(s.PYDISP(J, 1), plainDisp(J, 5));
        EXPECT_DOUBLE_EQ(s.PYPU(J, 1), 0.8 * plainPu(J, 5));
        EXPECT_DOUBLE_EQ(s.PYPU(J, 2), 0.8 * plainPu(J, 2));
    }
    // Columns beyond NSEL, and everything with NSEL = 0, stay as they were.
    EXPECT_EQ(s.PYDISP(25, 3), plainDisp(25, 3));
    Curve before = s.PYPU;
    s.run(1, 0);
    for (int J = 1; J <= 25; ++J) EXPECT_EQ(s.PYPU(J, 1), before(J, 1));
}

TEST(PyCurvesForSelectedNodes, UnknownModelAndNodeOutsideThePileGiveZeros) {
    SixNodes s;
    s.NDPYPROP(2, 6) = 27.0;
    s.NODEARRAY(3) = 7;   // beyond NE + 1
    s.NODEARRAY(4) = 0;
    s.PYDISP.fill(-1.0);
    s.PYPU.fill(-1.0);
    s.run(1, 4);
    for (int i = 2; i <= 4; ++i) {
        for (int J = 1; J <= 25; ++J) {
            EXPECT_EQ(s.PYDISP(J, i), 0.0);
            EXPECT_EQ(s.PYPU(J, i), 0.0);
        }
    }
    // The plot displacements of an unknown code are not written at all.
    vl::Array1<double, PYCURVEPOINTS> d;
    d.fill(7.0);
    CALCULATEPYCURVEPLOTDISP(30, 1, 1.0, 1.0, 0.01, d);
    EXPECT_EQ(d(1), 7.0);
}

}  // namespace

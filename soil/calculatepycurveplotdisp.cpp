/*
 * Spreads the 25 displacements of a p-y curve by multiplying a fixed list of rising multipliers by
 * one length. The model code picks both the list and its scale, which is the reference
 * displacement or the pile width. Models 11 and 12 add up equal steps instead of reading a list,
 * and model 25 also takes a coefficient from the clay chart. Nothing is kept between calls.
 */
#include "soil/calculatepycurveplotdisp.h"

#include "soil/calculateclayreeseasc.h"

namespace {

using Multipliers = double[PYCURVEPOINTS];

// Soft clays: dense up to 3·YREF, then up to the plateau (static) or along the fall to the
// residual at 15·YREF and beyond (cyclic).
constexpr Multipliers SOFTCLAYSTATIC = {0, 0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75,
                                        3.0, 8.0, 8.2, 8.4, 8.6, 8.8, 9.0, 9.2, 9.4, 9.6, 9.8, 10.0};
// The same as the static list up to point 14, then even steps of 2, so that point 20 falls on 15:
// with YREF = 0.01 m that is 0.15 m.
constexpr Multipliers SOFTCLAYCYCLIC = {0, 0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75,
                                        3.0, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 17.0, 19.0, 21.0, 23.0, 25.0};
constexpr Multipliers STIFFCLAY = {0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4, 0.8, 1.2, 1.6, 4.0,
                                   8.0, 16.0, 16.4, 16.8, 17.2, 17.6, 18.0, 18.4, 18.8, 19.2, 19.6, 20.0};
// Stiff clay with free water: times A_s·YREF (static) and times yp = 4.1·A_s·YREF (cyclic).
constexpr Multipliers STIFFCLAYWATERSTATIC = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0,
                                              10.0, 14.0, 18.0, 19.0, 20.0, 21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0};
// Point 15 falls on 0.6 and point 21 on 1.8. With YREF = 0.01 m and A_s = 0.5 the scale is
// 4.1·0.5·0.01 = 0.0205 m, which puts point 15 at 0.0123 m.
constexpr Multipliers STIFFCLAYWATERCYCLIC = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.48, 0.51, 0.54,
                                              0.57, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6};
// Times b.
constexpr Multipliers SAND = {0, 0.0017, 0.0033, 0.005, 0.0067, 0.0083, 0.01, 0.0117, 0.0133, 0.015, 0.0167,
                              0.0188, 0.0208, 0.0229, 0.025, 0.0271, 0.0292, 0.0313, 0.0333, 0.0354, 0.0375,
                              0.0396, 0.0417, 0.0438, 0.0458};
// Steps of about YREF/15: point 16 falls on YREF itself and the last on 1.6·YREF.
constexpr Multipliers LIQUEFIEDSAND = {0, 0.07, 0.13, 0.2, 0.27, 0.33, 0.4, 0.47, 0.53, 0.6, 0.67, 0.73, 0.8,
                                       0.87, 0.93, 1.0, 1.07, 1.13, 1.2, 1.27, 1.33, 1.4, 1.47, 1.53, 1.6};
constexpr Multipliers WEAKROCK = {0, 0.8, 1.6, 2.4, 3.2, 4.0, 4.8, 5.6, 6.4, 7.2, 8.0, 8.8, 9.6,
                                  10.4, 11.2, 12.0, 12.8, 13.6, 14.4, 15.2, 16.0, 16.8, 17.6, 18.4, 19.2};
// Times b.
constexpr Multipliers STRONGROCK = {0, 0.0004, 0.0005, 0.0006, 0.0007, 0.0008, 0.0009, 0.001, 0.0011, 0.0012,
                                    0.0013, 0.0014, 0.0015, 0.0016, 0.0017, 0.0018, 0.0019, 0.002, 0.0021,
                                    0.0022, 0.0023, 0.0024, 0.0025, 0.0026, 0.0027};
// Times b.
constexpr Multipliers MASSIVEROCKELASTIC = {0, 0.005, 0.01, 0.015, 0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05,
                                            0.055, 0.06, 0.065, 0.07, 0.075, 0.08, 0.085, 0.09, 0.095, 0.1,
                                            0.105, 0.11, 0.115, 0.12};
// Times the yield displacement: the softening branches end at 3, 4 and 10 times it.
constexpr Multipliers CALCAREOUSROCK = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.4, 1.8, 2.2, 2.6, 3.0, 3.2, 3.4,
                                        3.6, 3.8, 4.0, 5.2, 6.4, 7.6, 8.8, 10.0, 10.5, 11.0, 11.5, 12.0};
// Point 21 falls on the scale itself, so four points lie beyond it and show the curve past its
// yield.
constexpr Multipliers ELASTICPLASTIC = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6,
                                        0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2};

// The list counts from 0 and PYDISP from 1, hence the J - 1. All 25 entries are overwritten; a
// zero scale puts every point at zero.
void scaled(const Multipliers& m, double scale, vl::Array1<double, PYCURVEPOINTS>& PYDISP) {
    for (int J = 1; J <= PYCURVEPOINTS; ++J) PYDISP(J) = m[J - 1] * scale;
}

}  // namespace

void CALCULATEPYCURVEPLOTDISP(const int& modelCode, const int& loadType, const double& b,
                              const double& z, const double& YREF,
                              vl::Array1<double, PYCURVEPOINTS>& PYDISP) {
    switch (modelCode) {
    case 11:
    case 12:
        PYDISP(1) = 0.0;
        // Each point adds b/200 to the one before: for b = 1 m the step is 0.005 m and point 25
        // lies at 24·0.005 = 0.12 m.
        for (int J = 2; J <= PYCURVEPOINTS; ++J) PYDISP(J) = PYDISP(J - 1) + 0.1 * b / 20.0;
        break;
    case 21:
    case 22:
        scaled(loadType == 1 ? SOFTCLAYSTATIC : SOFTCLAYCYCLIC, YREF, PYDISP);
        break;
    case 23:
    case 24:
        scaled(STIFFCLAY, YREF, PYDISP);
        break;
    case 25: {
        // The static coefficient under both loadings.
        double AS = 0.0;
        const int staticChart = 1;
        CALCULATECLAYREESEASC(b, z, staticChart, AS);
        for (int J = 1; J <= PYCURVEPOINTS; ++J) {
            // The loading picks the list and the factor 4.1, but not AS, so a change to AS moves
            // both curves alike.
            PYDISP(J) = loadType == 1 ? STIFFCLAYWATERSTATIC[J - 1] * YREF * AS
                                      : STIFFCLAYWATERCYCLIC[J - 1] * YREF * 4.1 * AS;
        }
        break;
    }
    case 31:
    case 32:
        // The width alone sets the scale. The list holds b/60 and 3b/80, the bends of the Reese
        // sand curve, as 0.0167 and 0.0375.
        scaled(SAND, b, PYDISP);
        break;
    case 33:
        scaled(LIQUEFIEDSAND, YREF, PYDISP);
        break;
    case 41:
        scaled(WEAKROCK, YREF, PYDISP);
        break;
    case 42:
        scaled(STRONGROCK, b, PYDISP);
        break;
    case 43:
    case 52:
        scaled(MASSIVEROCKELASTIC, b, PYDISP);
        break;
    case 44:
        scaled(CALCAREOUSROCK, YREF, PYDISP);
        break;
    case 51:
        scaled(ELASTICPLASTIC, YREF, PYDISP);
        break;
    // PYDISP keeps what it held, so a caller that wants zeros must set them before the call.
    default:
        break;
    }
}

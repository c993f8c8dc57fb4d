#include "soil/calculatepydisppu.h"

#include "model/inputpara.h"
#include "model/lateralplane.h"
#include "model/vellisontunit.h"
#include "soil/calculatepilenodepyprop.h"
#include "soil/calculatepycurvesforselectednodes.h"
#include "toolkit/base/debugfile.h"

#include <memory>

namespace {

// The work arrays of one call.
struct PileCurves {
    vl::Array1<double, MAXLAYERS> LTHK;
    vl::Array1<int, MAXLAYERS> LT, LW;
    vl::Array2<double, PYPARAROWS, MAXLAYERS> SOILPROP;
    double NODEROWS[MAXNODES * PYPARAROWS];  // the p-y rows as built, NE + 1 rows per column
    vl::Array2<double, MAXNODES, PYPARAROWS> NDPYPROP;
    vl::Array1<double, MAXNODES> PUPEAK, PURES, YREF, EDEPTH, NODEEI;
    vl::Array1<int, MAXNODES> PLOTNODEARRAY;
    vl::Array2<double, PYCURVEPOINTS, MAXNODES> PYDISP, PYPU;
};

}  // namespace

void CALCULATEPYDISPPU(int PN) {
    const int NODENUM = NE + 1;
    WDebugInteger("PN = ", PN);

    // Only a pile of the model, with its section and nodes inside the capacities, is read.
    if (PN < 1 || PN > PILEN || PN > MAXPILES) return;
    const int k = PILETYPEG(PN);
    if (k < 1 || k > MAXSECTIONS || NE < 1 || NODENUM > MAXNODES || LAYERNO < 0 || LAYERNO > MAXLAYERS) return;

    auto w = std::make_unique<PileCurves>();
    for (int j = 1; j <= LAYERNO; ++j) {
        w->LTHK(j) = LAYERTHK(j);
        w->LT(j) = LAYERTYPE(j);
        w->LW(j) = WATERTABLE(j);
        for (int m = 1; m <= PYPARAROWS; ++m) w->SOILPROP(m, j) = PYPARA(m, j);
    }

    const double pileLength = PILELG(PN);
    const double pyFactor = PYGC(PN);
    WDebugDouble("PYFactor = ", pyFactor);
    // The curves of the x loading plane: the width across x and the node resistances computed for
    // it. The plane that bears on that width bends about z, so its inertia is taken: a massive-rock
    // curve, the one that reads the bending stiffness, is then the curve the analysis used.
    const LateralPlane plane = LateralPlane::UW;
    const PlaneSection section =
        planeSection(plane, PILEDXSECTION(k), PILEDZSECTION(k), PILEIXXSECTION(k), PILEIZZSECTION(k));
    const double b = section.width;
    const double PILEIXXPY = section.inertia;
    const auto& PUP = planeSoil(plane, PUPXGC, PUPZGC);
    const auto& PUR = planeSoil(plane, PURXGC, PURZGC);
    const auto& YR = planeSoil(plane, YRXGC, YRZGC);
    const auto& ED = planeSoil(plane, EDEPTHXGC, EDEPTHZGC);

    if (!CALCULATEPILENODEPYPROP(NE, pileLength, LAYERNO, w->LT.at(1), w->LW.at(1), w->LTHK.at(1),
                                 w->SOILPROP.column(1), w->NODEROWS)) {
        return;
    }
    for (int m = 1; m <= PYPARAROWS; ++m) {
        for (int i = 1; i <= NODENUM; ++i) w->NDPYPROP(i, m) = w->NODEROWS[(i - 1) + (m - 1) * NODENUM];
    }

    for (int i = 1; i <= NODENUM; ++i) {
        w->PUPEAK(i) = PUP(PN, i);
        WDebugDouble("PuPeak = ", w->PUPEAK(i));
        w->PURES(i) = PUR(PN, i);
        WDebugDouble("PuRes = ", w->PURES(i));
        w->YREF(i) = YR(PN, i);
        WDebugDouble("YRef = ", w->YREF(i));
        w->EDEPTH(i) = ED(PN, i);
        WDebugDouble("EDpeth = ", w->EDEPTH(i));
        w->PLOTNODEARRAY(i) = i;
        w->NODEEI(i) = PILEESECTION(k) * PILEIXXPY;
    }

    // The curves sit at each node's equivalent depth from the analysis, not its depth along the pile.
    const int LOADTYPEOPTION = DEFAULTCYCLELOADING;
    const int N = CYCLELOADNUMBER;
    CALCULATEPYCURVESFORSELECTEDNODES(NE, LOADTYPEOPTION, N, w->EDEPTH, w->NDPYPROP, w->PUPEAK, w->PURES, w->YREF, b,
                                      w->NODEEI, w->PLOTNODEARRAY, NODENUM, pyFactor, w->PYDISP, w->PYPU);

    PYDISPG.fill(0.0);
    PYPUG.fill(0.0);
    for (int i = 1; i <= NODENUM; ++i) {
        for (int J = 1; J <= PYCURVEPOINTS; ++J) {
            PYDISPG(J, i) = w->PYDISP(J, i);
            PYPUG(J, i) = w->PYPU(J, i);
            WDebugDouble("PyPu = ", w->PYPU(J, i));
            WDebugDouble("PyPuG = ", PYPUG(J, i));
        }
    }
}

void DEBUGPURESULTS() {
    for (int i = 1; i <= MAXNODES; ++i) SINGLEPILERESULTS.PUC(i) = 0.0;
}

#include "soil/calculatepileselfweight.h"

#include <cmath>

#include "model/pilesectionproperties.h"
#include "soil/nodesoilprofile.h"
#include "toolkit/base/fixedarray.h"

namespace {
constexpr double GAMMACONCRETE = 24.0;
constexpr double GAMMASTEEL = 78.5;
constexpr double GAMMAWATER = 10.0;
}  // namespace

AxialStatus CALCULATEPILESELFWEIGHT(const int& NE, const double& P1, const double& P2,
                                    const double& P3, const double& P4, const double& pileLength,
                                    const int& /*installationType*/, const int& sectionShape,
                                    const int& NL, const int* LAYERTYPE, const int* WATERTABLE,
                                    const double* LAYERTHK, double* PILEWEIGHT) {
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    for (int i = 0; i <= NE; ++i) PILEWEIGHT[i] = 0.0;
    if (!std::isfinite(pileLength)) return AxialStatus::BadLength;
    if (sectionShape < 1 || sectionShape > 8) return AxialStatus::BadSectionShape;
    if (NL < 1 || NL > MAXLAYERS) return AxialStatus::BadLayerCount;

    const double PL = pileLength > 0.001 ? pileLength : 0.001;
    double perimeter = 0, grossArea = 0, PILESECAS = 0, Ixx = 0, Izz = 0;
    PILESECTIONPROPERTIES(sectionShape, P1, P2, P3, P4, P4, perimeter, grossArea, PILESECAS, Ixx, Izz);
    // A section without material weighs nothing; a negative area would lift the pile.
    if (!(PILESECAS >= 0.0) || !std::isfinite(PILESECAS)) return AxialStatus::BadArea;
    const bool steel = sectionShape == 4 || sectionShape == 5 || sectionShape == 8;
    const double gamma = steel ? GAMMASTEEL : GAMMACONCRETE;

    // The node soil profile places the nodes in the layers; the weights are summed layer by
    // layer with the pile material's unit weight, buoyant below the water table.
    vl::Array1<double, PYPARAROWS * MAXLAYERS> noSoil;
    NodeSoilProfile column;
    buildNodeSoilProfile(NE, PL, NL, LAYERTYPE, WATERTABLE, LAYERTHK, noSoil.at(1), column);
    vl::Array1<double, MAXLAYERS> TEMPGAMMA, SIGMALAYERTOP, SIGMALAYERBOT;
    for (int j = 1; j <= NL; ++j) {
        TEMPGAMMA(j) = WATERTABLE[j - 1] == 1 ? gamma - GAMMAWATER : gamma;
        SIGMALAYERTOP(j) = j == 1 ? 0.0 : SIGMALAYERBOT(j - 1);
        SIGMALAYERBOT(j) = SIGMALAYERTOP(j) + PILESECAS * LAYERTHK[j - 1] * TEMPGAMMA(j);
    }
    for (int i = 1; i <= NE + 1; ++i) {
        const int j = column.NODELAYER(i);
        // Below the profile the last layer is continued downward from its bottom.
        const double NDEPTHFROMLYT = column.DEPTH(i) >= column.LYB(NL)
                                         ? LAYERTHK[NL - 1] + (column.DEPTH(i) - column.LYB(NL))
                                         : column.NDEPTHFROMLYT(i);
        PILEWEIGHT[i - 1] = SIGMALAYERTOP(j) + PILESECAS * TEMPGAMMA(j) * NDEPTHFROMLYT;
    }
    return AxialStatus::Ok;
}

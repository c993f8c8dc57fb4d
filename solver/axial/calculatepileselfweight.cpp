#include "solver/axial/calculatepileselfweight.h"

#include <cmath>

#include "model/pilesectionproperties.h"
#include "soil/nodesoilprofile.h"
#include "toolkit/base/fixedarray.h"

namespace {
constexpr double GAMMACONCRETE = 24.0;
constexpr double GAMMASTEEL = 78.5;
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

    // The weight per unit section area above a node is the overburden of a column of pile
    // material: the node soil profile computes exactly that when every layer weighs what the
    // pile does (buoyant below the water table, and the last layer continued downward).
    vl::Array1<double, PYPARAROWS * MAXLAYERS> material;
    for (int j = 0; j < NL; ++j) material(j * PYPARAROWS + 1) = gamma;
    NodeSoilProfile column;
    buildNodeSoilProfile(NE, PL, NL, LAYERTYPE, WATERTABLE, LAYERTHK, material.at(1), column);
    for (int i = 1; i <= NE + 1; ++i) PILEWEIGHT[i - 1] = PILESECAS * column.SIGMA(i);
    return AxialStatus::Ok;
}

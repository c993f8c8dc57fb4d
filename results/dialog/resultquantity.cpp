#include "results/dialog/resultquantity.h"

#include <cmath>

#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"

namespace {

using namespace resultsdialog;

constexpr double inchPerMm = 0.03937007874015748, ftKipsPerKnM = 0.7375621484914061,
                 kipsPerKn = 0.22480894286018063, lbfInPerKnM = 5.710147155;

// The x quantities take the UW plane's deflection, shear and soil reaction but the UV plane's
// moment; the z quantities the reverse.
const std::array<ResultQuantity, RESULTQUANTITYCOUNT> quantities = {{
    {DeflectionUxRadio, &DISPUW, nullptr, 1000, inchPerMm, "Ux (mm)", "Ux (inch)", "Deflection, Ux (mm)"},
    {DeflectionUzRadio, &DISPUV, nullptr, 1000, inchPerMm, "Uz (mm)", "Uz (inch)", "Deflection, Uz (mm)"},
    {DeflectionUxzRadio, &DISPUW, &DISPUV, 1000, inchPerMm, "Uxz (mm)", "Uxz (inch)", "Resultant Deflection, Uxz (mm)"},
    {MomentMxRadio, &BMUV, nullptr, 1, ftKipsPerKnM, "Mx (kN.m)", "Mx (ft-kips)", "Bending Moment, Mx (kN.m)"},
    {MomentMzRadio, &BMUW, nullptr, 1, ftKipsPerKnM, "Mz (kN.m)", "Mz (ft-kips)", "Bending Moment, Mz (kN.m)"},
    {MomentMxzRadio, &BMUW, &BMUV, 1, ftKipsPerKnM, "Mxz (kN.m)", "Mxz (ft-kips)",
     "Resultant Bending Moment, Mxz (kN.m)"},
    {ShearQxRadio, &SFUW, nullptr, 1, kipsPerKn, "Qx (kN)", "Qx (kips)", "Shear Force, Qx (kN)"},
    {ShearQzRadio, &SFUV, nullptr, 1, kipsPerKn, "Qz (kN)", "Qz (kips)", "Shear Force, Qz (kN)"},
    {ShearQxzRadio, &SFUV, &SFUW, 1, kipsPerKn, "Qxz (kN)", "Qxz (kips)", "Resultant Shear Force, Qxz (kN)"},
    {SoilReactionSRxRadio, &SRUW, nullptr, 1, lbfInPerKnM, "SRx (kN/m)", "SRx (lbf/in)", "Soil Reaction, SRx (kN/m)"},
    {SoilReactionSRzRadio, &SRUV, nullptr, 1, lbfInPerKnM, "SRz (kN/m)", "SRz (lbf/in)", "Soil Reaction, SRz (kN/m)"},
    {SoilReactionSRxzRadio, &SRUV, &SRUW, 1, lbfInPerKnM, "SRxz (kN/m)", "SRxz (lbf/in)",
     "Resultant Soil Reaction, SRxz (kN/m)"},
    {AxialForceFyRadio, &PAFORCE, nullptr, 1, kipsPerKn, "Fy (kN)", "Fy (Kips)", "Axial Force, Fy (kN)"},
}};

}  // namespace

const std::array<int, RESULTQUANTITYCOUNT> RESULTQUANTITYRADIOS = [] {
    std::array<int, RESULTQUANTITYCOUNT> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = quantities[i].radio;
    return ids;
}();

const ResultQuantity* resultQuantity(int code) {
    if (code < 1 || code > RESULTQUANTITYCOUNT) return nullptr;
    return &quantities[static_cast<std::size_t>(code - 1)];
}

double resultValue(const ResultQuantity& q, int pile, int node) {
    const double a = q.factor * (*q.component)(pile, node);
    if (!q.other) return a;
    const double b = q.factor * (*q.other)(pile, node);
    return std::sqrt(a * a + b * b);
}

// Each component rounded to single precision, the resultant the single root of the single sum
// of their squares; a sum past the single range (a component beyond 1.8E+19, a displacement of
// 1.8E+16 m in mm) would be infinite, and is formed in double instead.
float resultValueSingle(const ResultQuantity& q, int pile, int node) {
    const float a = static_cast<float>(q.factor * (*q.component)(pile, node));
    if (!q.other) return a;
    const float b = static_cast<float>(q.factor * (*q.other)(pile, node));
    const float sum = a * a + b * b;
    if (std::isfinite(sum)) return std::sqrt(sum);
    return static_cast<float>(resultValue(q, pile, node));
}

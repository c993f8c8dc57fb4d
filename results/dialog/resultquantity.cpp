#include "results/dialog/resultquantity.h"

#include <cmath>

#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"

namespace {

using namespace resultsdialog;

constexpr double inchPerMm = 0.03937007874015748, ftKipsPerKnM = 0.7375621484914061,
                 kipsPerKn = 0.22480894286018063, lbfInPerKnM = 5.710147155;

// The x quantities take the UW plane's deflection, shear and soil reaction but the UV plane's
// moment; the z quantities the reverse. The sign lines say in each quantity's words what the
// tables along the piles say for all of them: the lateral solver's moment is EI times the
// curvature of its plane's displacement (Mx of Uz, Mz of Ux), its shear the force on the part
// below, its soil reaction the spring's force on the pile.
const std::array<ResultQuantity, RESULTQUANTITYCOUNT> quantities = {{
    {DeflectionUxRadio, &DISPUW, nullptr, 1000, inchPerMm, "Ux (mm)", "Ux (inch)", "Deflection, Ux (mm)",
     "Ux: displacement along the pile's local +x"},
    {DeflectionUzRadio, &DISPUV, nullptr, 1000, inchPerMm, "Uz (mm)", "Uz (inch)", "Deflection, Uz (mm)",
     "Uz: displacement along the pile's local +z"},
    {DeflectionUxzRadio, &DISPUW, &DISPUV, 1000, inchPerMm, "Uxz (mm)", "Uxz (inch)", "Resultant Deflection, Uxz (mm)",
     "Uxz: the resultant of Ux and Uz, never negative"},
    {MomentMxRadio, &BMUV, nullptr, 1, ftKipsPerKnM, "Mx (kN.m)", "Mx (ft-kips)", "Bending Moment, Mx (kN.m)",
     "Mx: a positive moment stretches the pile's -z face"},
    {MomentMzRadio, &BMUW, nullptr, 1, ftKipsPerKnM, "Mz (kN.m)", "Mz (ft-kips)", "Bending Moment, Mz (kN.m)",
     "Mz: a positive moment stretches the pile's -x face"},
    {MomentMxzRadio, &BMUW, &BMUV, 1, ftKipsPerKnM, "Mxz (kN.m)", "Mxz (ft-kips)",
     "Resultant Bending Moment, Mxz (kN.m)", "Mxz: the resultant of Mx and Mz, never negative"},
    {ShearQxRadio, &SFUW, nullptr, 1, kipsPerKn, "Qx (kN)", "Qx (kips)", "Shear Force, Qx (kN)",
     "Qx: force on the pile below, along its local +x"},
    {ShearQzRadio, &SFUV, nullptr, 1, kipsPerKn, "Qz (kN)", "Qz (kips)", "Shear Force, Qz (kN)",
     "Qz: force on the pile below, along its local +z"},
    {ShearQxzRadio, &SFUV, &SFUW, 1, kipsPerKn, "Qxz (kN)", "Qxz (kips)", "Resultant Shear Force, Qxz (kN)",
     "Qxz: the resultant of Qx and Qz, never negative"},
    {SoilReactionSRxRadio, &SRUW, nullptr, 1, lbfInPerKnM, "SRx (kN/m)", "SRx (lbf/in)", "Soil Reaction, SRx (kN/m)",
     "SRx: the soil's force on the pile, along its local +x"},
    {SoilReactionSRzRadio, &SRUV, nullptr, 1, lbfInPerKnM, "SRz (kN/m)", "SRz (lbf/in)", "Soil Reaction, SRz (kN/m)",
     "SRz: the soil's force on the pile, along its local +z"},
    {SoilReactionSRxzRadio, &SRUV, &SRUW, 1, lbfInPerKnM, "SRxz (kN/m)", "SRxz (lbf/in)",
     "Resultant Soil Reaction, SRxz (kN/m)", "SRxz: the resultant of SRx and SRz, never negative"},
    {AxialForceFyRadio, &PAFORCE, nullptr, 1, kipsPerKn, "Fy (kN)", "Fy (Kips)", "Axial Force, Fy (kN)",
     "Fy: axial force, positive in compression"},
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

float resultValueSingle(const ResultQuantity& q, int pile, int node) {
    const float a = static_cast<float>(q.factor * (*q.component)(pile, node));
    if (!q.other) return a;
    const float b = static_cast<float>(q.factor * (*q.other)(pile, node));
    return std::sqrt(a * a + b * b);
}

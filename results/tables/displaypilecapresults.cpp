#include "results/tables/displaypilecapresults.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/piletopvalue.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilecapresults;

namespace {

// The cap fields: the vertical component first in each group, as the dialog lists them.
struct CapField {
    int field;
    const vl::Array1<double, 6>& values;  // CAPDOF order
    int component;
    const char* format;
};
const std::array<CapField, 12> capFields = {{
    {CapAxialForceFY, LOADRESULTANT, 2, "(F13.2)"},   // Axial Force FY
    {CapShearForceFX, LOADRESULTANT, 1, "(F13.2)"},   // Shear Force FX
    {CapShearForceFZ, LOADRESULTANT, 3, "(F13.2)"},   // Shear Force FZ
    {CapTorsionMY, LOADRESULTANT, 5, "(F13.2)"},      // Torsion MY
    {CapMomentMX, LOADRESULTANT, 4, "(F13.2)"},       // Moment MX
    {CapMomentMZ, LOADRESULTANT, 6, "(F13.2)"},       // Moment MZ
    {CapDisplacementY, DISPTPILECAPGC, 2, "(F13.5)"}, // Displacement Y
    {CapDisplacementX, DISPTPILECAPGC, 1, "(F13.5)"}, // Displacement X
    {CapDisplacementZ, DISPTPILECAPGC, 3, "(F13.5)"}, // Displacement Z
    {CapRotationY, DISPTPILECAPGC, 5, "(F13.10)"},    // Rotation Y
    {CapRotationX, DISPTPILECAPGC, 4, "(F13.10)"},    // Rotation X
    {CapRotationZ, DISPTPILECAPGC, 6, "(F13.10)"},    // Rotation Z
}};

// The pile's real fields. In the pile's axes y is the pile axis (PILEHEADDOF 1, twist 4), z the
// lateral direction 2 (rotation 5) and x the lateral direction 3 (rotation 6).
struct PileField {
    int field;
    PileTopValue value;
};
const std::array<PileField, 16> pileFields = {{
    {PileLength, {PileTopValue::Length, 0, "(F13.3)"}},
    {PileDiameter, {PileTopValue::Diameter, 0, "(F13.3)"}},
    {PileX, {PileTopValue::X, 0, "(F13.3)"}},
    {PileZ, {PileTopValue::Z, 0, "(F13.3)"}},
    {PileDisplacementY, {PileTopValue::Displacement, 1, "(F13.5)"}},
    {PileDisplacementX, {PileTopValue::Displacement, 3, "(F13.5)"}},
    {PileDisplacementZ, {PileTopValue::Displacement, 2, "(F13.5)"}},
    {PileRotationY, {PileTopValue::Displacement, 4, "(F13.10)"}},
    {PileRotationX, {PileTopValue::Displacement, 6, "(F13.10)"}},
    {PileRotationZ, {PileTopValue::Displacement, 5, "(F13.10)"}},
    {PileAxialForceFy, {PileTopValue::Reaction, 1, "(F13.5)"}},
    {PileShearForceFx, {PileTopValue::Reaction, 3, "(F13.5)"}},
    {PileShearForceFz, {PileTopValue::Reaction, 2, "(F13.5)"}},
    {PileTorsionMy, {PileTopValue::Reaction, 4, "(F13.5)"}},
    {PileMomentMx, {PileTopValue::Reaction, 6, "(F13.5)"}},
    {PileMomentMz, {PileTopValue::Reaction, 5, "(F13.5)"}},
}};

void putPileFields(int pile) {
    if (!isResultPile(pile)) return;
    WDialogPutInteger(PileNumberField, pile);
    for (const PileField& f : pileFields) WDialogPutDouble(f.field, pileTopValue(f.value, pile), f.value.format);
}

}  // namespace

void DISPLAYPILECAPRESULTS(const int& pile) {
    WDialogLoad(CapDialog);
    for (const CapField& f : capFields) WDialogPutDouble(f.field, f.values(f.component), f.format);
    putPileFields(pile);
    WDialogPutImage(PilePlotButton, PilePlotIcon, 2);
    WDialogPutImage(SummaryButton, SummaryIcon, 2);
    const int n = std::min(PILEN, MAXPILES);
    std::vector<std::string> PILEARRAY;
    PILEARRAY.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) PILEARRAY.push_back(pileNumberText(i));
    // No choice, and no error, for a pile that is not in the list.
    WDialogPutMenu(PileMenu, PILEARRAY, n, isResultPile(pile) ? pile : -1);
}

void UPDATEPILECAPRESULTS(const int& pile) {
    WDialogSelect(CapDialog);
    putPileFields(pile);
}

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
    {1377, LOADRESULTANT, 2, "(F13.2)"},   // Axial Force FY
    {1375, LOADRESULTANT, 1, "(F13.2)"},   // Shear Force FX
    {1379, LOADRESULTANT, 3, "(F13.2)"},   // Shear Force FZ
    {1381, LOADRESULTANT, 5, "(F13.2)"},   // Torsion MY
    {1383, LOADRESULTANT, 4, "(F13.2)"},   // Moment MX
    {1385, LOADRESULTANT, 6, "(F13.2)"},   // Moment MZ
    {1392, DISPTPILECAPGC, 2, "(F13.5)"},  // Displacement Y
    {1393, DISPTPILECAPGC, 1, "(F13.5)"},  // Displacement X
    {1394, DISPTPILECAPGC, 3, "(F13.5)"},  // Displacement Z
    {1395, DISPTPILECAPGC, 5, "(F13.10)"}, // Rotation Y
    {1396, DISPTPILECAPGC, 4, "(F13.10)"}, // Rotation X
    {1397, DISPTPILECAPGC, 6, "(F13.10)"}, // Rotation Z
}};

// The pile's real fields. In the pile's axes y is the pile axis (PILEHEADDOF 1, twist 4), z the
// lateral direction 2 (rotation 5) and x the lateral direction 3 (rotation 6).
struct PileField {
    int field;
    PileTopValue value;
};
const std::array<PileField, 16> pileFields = {{
    {1428, {PileTopValue::Length, 0, "(F13.3)"}},
    {1430, {PileTopValue::Diameter, 0, "(F13.3)"}},
    {1432, {PileTopValue::X, 0, "(F13.3)"}},
    {1434, {PileTopValue::Z, 0, "(F13.3)"}},
    {1401, {PileTopValue::Displacement, 1, "(F13.5)"}},   // Displacement y
    {1403, {PileTopValue::Displacement, 3, "(F13.5)"}},   // Displacement x
    {1405, {PileTopValue::Displacement, 2, "(F13.5)"}},   // Displacement z
    {1439, {PileTopValue::Displacement, 4, "(F13.10)"}},  // Rotation y
    {1409, {PileTopValue::Displacement, 6, "(F13.10)"}},  // Rotation x
    {1411, {PileTopValue::Displacement, 5, "(F13.10)"}},  // Rotation z
    {1413, {PileTopValue::Reaction, 1, "(F13.5)"}},       // Axial Force Fy
    {1415, {PileTopValue::Reaction, 3, "(F13.5)"}},       // Shear Force Fx
    {1417, {PileTopValue::Reaction, 2, "(F13.5)"}},       // Shear Force Fz
    {1419, {PileTopValue::Reaction, 4, "(F13.5)"}},       // Torsion My
    {1421, {PileTopValue::Reaction, 6, "(F13.5)"}},       // Moment Mx
    {1423, {PileTopValue::Reaction, 5, "(F13.5)"}},       // Moment Mz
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

#include "input/soil/soilreactions.h"

#include <array>

#include "input/inputstate.h"
#include "input/soil/advantablayout.h"
#include "input/soil/basicpagelayout.h"
#include "input/soil/savesoilprops.h"
#include "input/soil/soildefaults.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

// The reaction to a new model lays page 122 out with formats of its own, and with the ranges
// the model's fields give a model just chosen.
const ModelPageLayout ReactionLayouts[] = {
    {21, true, {"(F5.3)", "(F4.2)"}},
    {22, true, {"(F5.3)", "(F4.2)"}},
    {23, true, {"(F5.3)", "(F4.2)"}},
    {24, true, {"(F5.3)", "(F4.2)", "(F10.1)"}},
    {25, true, {"(F5.3)", "(F10.1)"}},
    {31, true, {"(F10.1)"}},
    {32, true, {"(F10.1)"}},
    {33, false, {}},
    {41, true, {"(F7.5)", "(F12.1)", "(F5.1)"}},
    {42, false, {}},
    {43, true, {"(F10.1)", "(F5.1)", "(F5.1)"}},
    {44, true, {"(F10.1)", "(F6.2)"}},
    {51, false, {"(F10.1)", "(F4.2)"}},
    {52, false, {"(F10.1)"}},
};

// The fields the default box switches, with the formats their defaults are put with (none: the
// field only changes state).
struct DefaultSwitch {
    int code;
    int count;
    std::array<const char*, 3> formats;
};
constexpr DefaultSwitch DefaultSwitches[] = {
    {21, 2, {"(F5.3)", "(F4.2)"}}, {22, 2, {"(F5.3)", "(F4.2)"}}, {23, 2, {"(F5.3)", "(F4.2)"}},
    {24, 3, {"(F5.3)", "(F4.2)", "(F10.1)"}}, {25, 2, {"(F5.3)", "(F10.1)"}},
    {31, 1, {"(F10.1)"}}, {32, 1, {"(F10.1)"}},
    {41, 3, {"(F7.5)", "(F12.1)", "(F5.1)"}}, {43, 3, {"(F12.1)", "(F5.1)", "(F5.1)"}},
    {44, 2, {"(F12.1)", "(F6.2)"}}, {51, 2, {}}, {52, 1, {}},
};

// The values a model starts from, in the order of its rows.
std::array<double, 3> modelDefaults(int code, const SoilDefaults& d) {
    switch (code) {
        case 21: case 22: case 23: return {d.eps50, d.J, 0};
        case 24: return {d.eps50, d.J, d.kClay};
        case 25: return {d.eps50, d.kClay, 0};
        case 31: case 32: return {d.kSand, 0, 0};
        case 41: return {d.epsRm, d.em, d.rqd};
        case 43: return {d.em, d.mi, d.gsi};
        case 44: return {d.em, d.mur, 0};
        case 51: return {100000.0, 0.3, 0};
        case 52: return {100000.0, 0, 0};
        default: return {0, 0, 0};
    }
}

// The strength page 121 shows (page 121 is selected afterwards). A blank field proposes nothing
// new: the stored strength stands in for it.
double pageStrength(int layer) {
    WDialogSelect(BasicPage);
    double strength = PYPARA(2, layer);
    readNumberField(Strength, strength);
    return strength;
}

// The defaults of the class from what page 121 shows.
SoilDefaults pageDefaults(int soilClass, int layer) {
    const double strength = pageStrength(layer);
    return soilDefaults(soilClass, strength, checkBoxState(WaterBox), DEFAULTCYCLELOADING);
}

// A class just chosen words two strength texts its own way; a layer shown takes those of
// model/soilvalueranges.h (page 121 selected).
void putChosenClassTexts(int soilClass) {
    if (soilClass == CohesiveSoil) {
        WDialogPutString(StrengthLabel, "Undrained shear strength");
        WDialogPutString(StrengthIncrementLabel, "Strength Increment with Layer Depth,Su-inc");
    } else if (soilClass == RockSoil) {
        WDialogPutString(StrengthIncrementLabel, "Strength Increment with Layer Depth,UCS-inc");
    }
}

}  // namespace

void CLICKSOILTYPEMENU() {
    WDialogSelect(SoilLayerDialog);
    const int c = chosenItemNumber(ClassMenu);
    const int n = chosenItemNumber(LayerList);
    if (!isLayerInUse(n)) return;
    if (c != 0) {
        WDialogSetTab(Tabs, BasicPage);
        layOutBasicPageRows(c, ReadOnly);
        if (c == CohesiveSoil || c == RockSoil) {
            WDialogPutCheckBox(StrengthDefaultBox, 1);
            WDialogPutDouble(StrengthIncrement, 0.0, "(F8.1)");
        }
        putBasicPageTexts(c);
        putChosenClassTexts(c);
        WDialogSelect(SoilLayerDialog);
        WDialogTabState(Tabs, AdvancedPage, c == NullSoil ? 0 : 1);
    }
    if (c >= CohesiveSoil && c <= RockSoil && LAYERTYPE(n) != c) {
        const double strength = pageStrength(n);
        const SoilDefaults d = soilDefaults(c, strength, checkBoxState(WaterBox), DEFAULTCYCLELOADING);
        const int code = 10 * c + 1;
        const std::array<double, 3> v = modelDefaults(code, d);
        switch (c) {
            case CohesiveSoil: ADVANTABLAYOUTMODEL21(1, v[0], v[1], v[0], v[1]); break;
            case GranularSoil: ADVANTABLAYOUTMODEL31(1, v[0], v[0]); break;
            default: ADVANTABLAYOUTMODEL41(1, 1, v[0], v[1], v[2], v[0], v[1], v[2], 0.0); break;
        }
        LAYERTYPE(n) = c;
        // Row 2 the strength, rows 3 to 5 where the first model keeps its parameters.
        const double rows[7] = {strength,
                                c == CohesiveSoil ? d.eps50 : c == RockSoil ? d.epsRm : 0.0,
                                c == CohesiveSoil ? d.J : c == RockSoil ? d.em : 0.0,
                                c == GranularSoil ? d.kSand : c == RockSoil ? d.rqd : 0.0,
                                static_cast<double>(code), 0.0, 0.0};
        for (int k = 2; k <= 8; ++k) PYPARA(k, n) = rows[k - 2];
        DEFAULTSTRENGTH(n) = DEFAULTSTIFFNESS(n) = DEFAULTPYPARA(n) = 1;
    }
    WDialogSelect(SoilLayerDialog);
    SAVESOILPROPS(chosenItemNumber(LayerList));
}

void CLICKPYMODELMENU() {
    WDialogSelect(SoilLayerDialog);
    const int c = chosenItemNumber(ClassMenu);
    const int n = chosenItemNumber(LayerList);
    WDialogSelect(AdvancedPage);
    const int code = pyModelCode(c, chosenItemNumber(ModelMenu));
    if (!isLayerInUse(n) || code == 0) return;
    PYPARA(6, n) = code;
    const SoilDefaults d = pageDefaults(c, n);
    for (const ModelPageLayout& l : ReactionLayouts) {
        if (l.code != code) continue;
        const std::array<double, 3> v = modelDefaults(code, d);
        const double values[3] = {v[0], v[1], v[2]};
        // The menu keeps the user's choice.
        layOutModelPage(l, 1, 1, values, values, 0.0, 0, RowRanges::Chosen);
    }
}

void CLICKPYDEFAULTOPTION() {
    WDialogSelect(SoilLayerDialog);
    const int c = chosenItemNumber(ClassMenu);
    const int n = chosenItemNumber(LayerList);
    WDialogSelect(AdvancedPage);
    const int entry = chosenItemNumber(ModelMenu);
    const int ticked = checkBoxState(PyDefaultBox);
    if (!isLayerInUse(n) || c < CohesiveSoil || c > RockSoil) return;
    const SoilDefaults d = pageDefaults(c, n);
    WDialogSelect(AdvancedPage);
    const int code = pyModelCode(c, entry);
    for (const DefaultSwitch& s : DefaultSwitches) {
        if (s.code != code) continue;
        const std::array<double, 3> v = modelDefaults(code, d);
        for (int r = 0; r < s.count; ++r) {
            const int field = ParameterRows[r].value;
            WDialogFieldState(field, ticked == 1 ? ReadOnly : Enabled);
            // As the page shows a default when laid out: a file's strength can give one beyond
            // the field's range, and the store takes it whatever the field shows.
            if (ticked == 1 && s.formats[r]) showStoredNumber(field, v[r], s.formats[r]);
        }
    }
}

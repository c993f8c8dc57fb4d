/*
 * Shapes the basic page to a soil class from the shared range tables, so that the fields accept
 * what the tables allow. layOutBasicPageRows comes first: it selects the page, shows or hides rows
 * and sets the ranges. Values may be put after that, and putBasicPageTexts relies on the page
 * still being selected.
 */
#include "input/soil/basicpagelayout.h"

#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/soilvalueranges.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

bool hasIncrement(int soilClass) { return strengthIncrementRange(soilClass) != nullptr; }

}  // namespace

// The class is checked before the page is selected, so a refused class leaves even the dialog
// selection alone. The check also keeps the later dereference of strengthRange to classes 2 to 4.
bool layOutBasicPageRows(int soilClass, int incrementState) {
    if (soilClass < NullSoil || soilClass > RockSoil) return false;
    WDialogSelect(BasicPage);
    const int group = hasIncrement(soilClass) ? Enabled : Hidden;
    for (int id : {StrengthGroup, StrengthDefaultBox, StrengthIncrementLabel, StrengthIncrementUnit})
        WDialogFieldState(id, group);
    // Set apart from its group because the caller may want it read-only while the label and box
    // stay enabled.
    WDialogFieldState(StrengthIncrement, hasIncrement(soilClass) ? incrementState : Hidden);
    // Null soil keeps its thickness but has neither unit weight nor strength.
    const int strength = soilClass == NullSoil ? Hidden : Enabled;
    for (int id : {UnitWeight, UnitWeightLabel, UnitWeightUnit, Strength, StrengthLabel, StrengthUnit})
        WDialogFieldState(id, strength);
    // The ranges come before any value is put: the fields refuse what lies outside.
    WDialogRangeDouble(Thickness, LAYERTHICKNESSRANGE.low, LAYERTHICKNESSRANGE.high);
    if (soilClass == NullSoil) return true;
    WDialogRangeDouble(UnitWeight, UNITWEIGHTRANGE.low, UNITWEIGHTRANGE.high);
    const SoilValueRange& strengthField = *strengthRange(soilClass);
    WDialogRangeDouble(Strength, strengthField.low, strengthField.high);
    // Granular soils hide the increment; the field still takes the range the other classes give it.
    const SoilValueRange* increment = strengthIncrementRange(soilClass);
    if (!increment) increment = &SUINCREMENTRANGE;
    WDialogRangeDouble(StrengthIncrement, increment->low, increment->high);
    return true;
}

void putBasicPageTexts(int soilClass) {
    // Null soil is turned away here, unlike in the row layout, because it has no strength text to
    // fetch.
    if (soilClass <= NullSoil || soilClass > RockSoil) return;
    const SoilValueRange& strength = *strengthRange(soilClass);
    WDialogPutString(StrengthLabel, strength.label);
    WDialogPutString(StrengthUnit, strength.unit);
    const SoilValueRange* increment = strengthIncrementRange(soilClass);
    // Where the increment rows are hidden, their old texts stay.
    if (!increment) return;
    WDialogPutString(StrengthIncrementLabel, increment->label);
    WDialogPutString(StrengthIncrementUnit, increment->unit);
}

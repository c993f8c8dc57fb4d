#include "input/soil/basicpagelayout.h"

#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

bool hasIncrement(int soilClass) { return soilClass == CohesiveSoil || soilClass == RockSoil; }

struct BasicPageTexts {
    const char* strengthLabel;
    const char* strengthUnit;
    const char* incrementLabel;  // classes with a strength increment only
    const char* incrementUnit;
};
constexpr BasicPageTexts Texts[5] = {
    {}, {},
    {"Undrained Shear Strength", "(kPa)", "Strength increment with layer depth,Su-inc", "(kPa/m)"},
    {"Effective Friction Angle", "(Deg)", nullptr, nullptr},
    {"Unconfined Compressive Strength", "(MPa)", "Strength increment with layer depth,UCS-inc", "(MPa/m)"},
};

}  // namespace

bool layOutBasicPageRows(int soilClass, int incrementState) {
    if (soilClass < NullSoil || soilClass > RockSoil) return false;
    WDialogSelect(BasicPage);
    const int group = hasIncrement(soilClass) ? Enabled : Hidden;
    for (int id : {StrengthGroup, StrengthDefaultBox, StrengthIncrementLabel, StrengthIncrementUnit})
        WDialogFieldState(id, group);
    WDialogFieldState(StrengthIncrement, hasIncrement(soilClass) ? incrementState : Hidden);
    const int strength = soilClass == NullSoil ? Hidden : Enabled;
    for (int id : {UnitWeight, UnitWeightLabel, UnitWeightUnit, Strength, StrengthLabel, StrengthUnit})
        WDialogFieldState(id, strength);
    if (soilClass == NullSoil) return true;
    if (soilClass == GranularSoil) WDialogRangeDouble(Strength, 1.0, 60.0);
    else WDialogRangeDouble(Strength, 0.1, 999.0);
    WDialogRangeDouble(StrengthIncrement, 0.0, 999.0);
    return true;
}

void putBasicPageTexts(int soilClass) {
    if (soilClass <= NullSoil || soilClass > RockSoil) return;
    const BasicPageTexts& t = Texts[soilClass];
    WDialogPutString(StrengthLabel, t.strengthLabel);
    WDialogPutString(StrengthUnit, t.strengthUnit);
    if (!hasIncrement(soilClass)) return;
    WDialogPutString(StrengthIncrementLabel, t.incrementLabel);
    WDialogPutString(StrengthIncrementUnit, t.incrementUnit);
}

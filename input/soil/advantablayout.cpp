/*
 * Writes the advanced page for one p-y model by joining two tables: the formats kept here and the
 * labels, units and ranges found through pyModelFields. Each ADVANTABLAYOUTMODEL function packs
 * its named arguments into three-slot arrays in row order and hands them to layOutStored, which
 * finds the layout by code and calls layOutModelPage. That function selects the page first,
 * because every later field call acts on the selected dialog, then sets the menu, default box,
 * parameter rows, increment row and notes. Nothing is kept between calls, so the page shows just
 * what the caller passes.
 */
#include "input/soil/advantablayout.h"

#include <string>

#include "input/inputstate.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soilmodeltable.h"
#include "model/soilvalueranges.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

// Format r belongs to parameter row r and is read only when that row has a range, so a model's
// list must cover each row its fields give a range. Slots left out are null pointers. Models 33
// and 42 need no formats, and 51 and 52 have formats but no default rules.
const ModelPageLayout StoredLayouts[] = {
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
    {43, true, {"(F10.1)", "(F10.1)", "(F5.1)"}},
    {44, true, {"(F10.1)", "(F6.2)"}},
    {51, false, {"(F10.1)", "(F6.2)"}},
    {52, false, {"(F10.1)"}},
};

// Expects the advanced page to be selected already. For the class-bound models the last digit of
// the code is the menu position, so 23 marks entry 3. Models 51 and 52 appear in the menus of
// several classes at differing positions, so theirs is looked up by class.
void putModelMenu(int code, int soilClass) {
    const std::vector<std::string>* menu = pyModelMenu(code, soilClass);
    if (!menu) return;
    const int entry = code == 51 || code == 52 ? pyModelEntry(soilClass, code) : code % 10;
    WDialogPutMenu(ModelMenu, *menu, static_cast<int>(menu->size()), entry);
}

// Fills the row below the parameters. A null `row` means the model has no depth increment, and all
// five fields are hidden with their old contents left in place.
void layOutIncrementRow(const SoilValueRange* row, int stiffnessDefaultFlag, double increment) {
    if (!row) {
        for (int id : {StiffnessGroup, StiffnessDefaultBox, IncrementLabel, IncrementUnit, Increment})
            WDialogFieldState(id, Hidden);
        return;
    }
    // The increment field is left out of this loop because its state depends on the default flag:
    // read-only at the default, editable otherwise.
    for (int id : {StiffnessGroup, StiffnessDefaultBox, IncrementLabel, IncrementUnit}) WDialogFieldState(id, Enabled);
    WDialogPutString(IncrementLabel, row->label);
    WDialogRangeDouble(Increment, row->low, row->high);
    if (stiffnessDefaultFlag == 1) {
        WDialogPutCheckBox(StiffnessDefaultBox, 1);
        // With the default on, the caller's increment is not shown at all; the field holds 0.0. A
        // flag value other than 1 counts as off.
        WDialogFieldState(Increment, ReadOnly);
        WDialogPutDouble(Increment, 0.0, "(F11.2)");
    } else {
        WDialogPutCheckBox(StiffnessDefaultBox, 0);
        WDialogFieldState(Increment, Enabled);
        // (F11.2) has room for eleven characters, which 99999999.99 fills exactly. A larger number
        // such as 250000000 goes to the exponent form, 2.5000E+08, instead of overflowing the
        // width.
        showStoredNumber(Increment, increment, increment <= 99999999.99 ? "(F11.2)" : "(ES11.4)");
    }
}

// The layouts of the fourteen models.
void layOutStored(int code, int pyDefaultFlag, int stiffnessDefaultFlag, const double (&defaults)[3],
                  const double (&values)[3], double increment, int menuClass) {
    // An unknown code leaves everything as it was, including which dialog is selected. The ranges
    // are those of a stored layer, the default of layOutModelPage.
    if (const ModelPageLayout* l = storedModelLayout(code))
        layOutModelPage(*l, pyDefaultFlag, stiffnessDefaultFlag, defaults, values, increment, menuClass);
}

}  // namespace

// The result points into the static table, so it stays valid for the whole run and the caller must
// not free it.
const ModelPageLayout* storedModelLayout(int code) {
    for (const ModelPageLayout& l : StoredLayouts)
        if (l.code == code) return &l;
    return nullptr;
}

// Row r takes its label, unit and range from the model's fields, its format from `layout` and its
// number from slot r of `values` or `defaults`, so the three orders must agree. For model 24 the
// third row pairs slot 2 with (F10.1).
void layOutModelPage(const ModelPageLayout& layout, int pyDefaultFlag, int stiffnessDefaultFlag,
                     const double (&defaults)[3], const double (&values)[3], double increment, int menuClass,
                     RowRanges ranges) {
    WDialogSelect(AdvancedPage);
    // The menu lies on the page just selected, so it cannot be put before the selection.
    if (menuClass != 0) putModelMenu(layout.code, menuClass);
    // Both conditions are needed: a model without default rules shows its values editable even if
    // the flag passed is 1, since the user would have no box to clear.
    const bool showDefaults = layout.hasDefaults && pyDefaultFlag == 1;
    if (layout.hasDefaults) {
        WDialogFieldState(PyDefaultBox, Enabled);
        WDialogPutCheckBox(PyDefaultBox, showDefaults ? 1 : 0);
    } else {
        WDialogFieldState(PyDefaultBox, Hidden);
    }
    // Null when the code has no fields; the three rows, their frame and the increment row are then
    // hidden.
    const PyModelFields* fields = pyModelFields(layout.code);
    // The first row alone decides whether the frame shows, so a model's fields must be filled from
    // the first row down.
    const bool anyRow = fields && fields->rows[0].range;
    WDialogFieldState(ParameterFrame, anyRow ? Enabled : Hidden);
    for (int r = 0; r < 3; ++r) {
        const PyParameterField* field = fields ? &fields->rows[r] : nullptr;
        // chosenRange is asked only once the field is known to have a range.
        const SoilValueRange* row =
            !field || !field->range ? nullptr : ranges == RowRanges::Chosen ? &field->chosenRange() : field->range;
        const ParameterRowIds& ids = ParameterRows[r];
        // A hidden row keeps its old text, range and number, and its format is never touched,
        // which is why the null formats in the table do no harm.
        if (!row) {
            for (int id : {ids.label, ids.value, ids.unit}) WDialogFieldState(id, Hidden);
            continue;
        }
        WDialogFieldState(ids.label, Enabled);
        WDialogPutString(ids.label, row->label);
        // A parameter may have no unit. The unit field is then hidden so that the unit of the
        // model shown before does not stay beside it.
        if (row->unit) {
            WDialogFieldState(ids.unit, Enabled);
            WDialogPutString(ids.unit, row->unit);
        } else {
            WDialogFieldState(ids.unit, Hidden);
        }
        WDialogFieldState(ids.value, showDefaults ? ReadOnly : Enabled);
        // The field refuses a value outside the range it has, so the range comes first.
        WDialogRangeDouble(ids.value, row->low, row->high);
        showStoredNumber(ids.value, showDefaults ? defaults[r] : values[r], layout.formats[r]);
    }
    layOutIncrementRow(fields ? fields->increment : nullptr, stiffnessDefaultFlag, increment);
    WDialogPutString(Notes, pyModelNotes(layout.code));
}

// Model 21 fills two rows; the third slot is padding, matching its two formats. It has no
// stiffness default, so that flag and the increment go in as 0.
void ADVANTABLAYOUTMODEL21(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J) {
    layOutStored(21, pyDefault, 0, {defaultEps50, defaultJ, 0}, {eps50, J, 0}, 0, CohesiveSoil);
}
void ADVANTABLAYOUTMODEL22(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J) {
    layOutStored(22, pyDefault, 0, {defaultEps50, defaultJ, 0}, {eps50, J, 0}, 0, CohesiveSoil);
}
void ADVANTABLAYOUTMODEL23(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J) {
    layOutStored(23, pyDefault, 0, {defaultEps50, defaultJ, 0}, {eps50, J, 0}, 0, CohesiveSoil);
}
// The one clay model here with three parameters, so no slot is padding.
void ADVANTABLAYOUTMODEL24(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& defaultKic, const double& eps50, const double& J, const double& kic) {
    layOutStored(24, pyDefault, 0, {defaultEps50, defaultJ, defaultKic}, {eps50, J, kic}, 0, CohesiveSoil);
}
// Without a J, kic moves up to the second slot, where model 24 has it in the third. The formats of
// 25 follow the same order.
void ADVANTABLAYOUTMODEL25(const int& pyDefault, const double& defaultEps50, const double& defaultKic,
                           const double& eps50, const double& kic) {
    layOutStored(25, pyDefault, 0, {defaultEps50, defaultKic, 0}, {eps50, kic, 0}, 0, CohesiveSoil);
}
void ADVANTABLAYOUTMODEL31(const int& pyDefault, const double& defaultKis, const double& kis) {
    layOutStored(31, pyDefault, 0, {defaultKis, 0, 0}, {kis, 0, 0}, 0, GranularSoil);
}
void ADVANTABLAYOUTMODEL32(const int& pyDefault, const double& defaultKis, const double& kis) {
    layOutStored(32, pyDefault, 0, {defaultKis, 0, 0}, {kis, 0, 0}, 0, GranularSoil);
}
// With no values to show, the zeros only fill the argument list.
void ADVANTABLAYOUTMODEL33() { layOutStored(33, 0, 0, {0, 0, 0}, {0, 0, 0}, 0, GranularSoil); }
// The increment travels apart from the three row values because it goes to its own row with its
// own default flag.
void ADVANTABLAYOUTMODEL41(const int& pyDefault, const int& stiffnessDefault, const double& defaultEpsRm,
                           const double& defaultEm, const double& defaultRqd, const double& epsRm,
                           const double& em, const double& rqd, const double& emIncrement) {
    layOutStored(41, pyDefault, stiffnessDefault, {defaultEpsRm, defaultEm, defaultRqd}, {epsRm, em, rqd},
                 emIncrement, RockSoil);
}
void ADVANTABLAYOUTMODEL42() { layOutStored(42, 0, 0, {0, 0, 0}, {0, 0, 0}, 0, RockSoil); }
// The row order is em, mi, gsi, so em comes first here but second in model 41.
void ADVANTABLAYOUTMODEL43(const int& pyDefault, const int& stiffnessDefault, const double& defaultEm,
                           const double& defaultMi, const double& defaultGsi, const double& em,
                           const double& mi, const double& gsi, const double& emIncrement) {
    layOutStored(43, pyDefault, stiffnessDefault, {defaultEm, defaultMi, defaultGsi}, {em, mi, gsi}, emIncrement,
                 RockSoil);
}
void ADVANTABLAYOUTMODEL44(const int& pyDefault, const int& stiffnessDefault, const double& defaultEm,
                           const double& defaultMur, const double& em, const double& mur,
                           const double& emIncrement) {
    layOutStored(44, pyDefault, stiffnessDefault, {defaultEm, defaultMur, 0}, {em, mur, 0}, emIncrement, RockSoil);
}
// The model has no default rules, so the same numbers serve as defaults and values. The class is
// passed along because the code does not tell it: 51 / 10 is 5, which is no soil class.
void ADVANTABLAYOUTMODEL51(const int& stiffnessDefault, const int& soilClass, const double& es,
                           const double& mu, const double& esIncrement) {
    // A class without models 51 and 52 keeps the menu as it is.
    layOutStored(51, 0, stiffnessDefault, {es, mu, 0}, {es, mu, 0}, esIncrement, soilClass);
}
// One parameter and the class for the menu, handled as for model 51.
void ADVANTABLAYOUTMODEL52(const int& stiffnessDefault, const int& soilClass, const double& kh,
                           const double& khIncrement) {
    layOutStored(52, 0, stiffnessDefault, {kh, 0, 0}, {kh, 0, 0}, khIncrement, soilClass);
}

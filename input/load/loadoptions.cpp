#include "input/load/loadoptions.h"

#include <algorithm>

#include "input/inputstate.h"
#include "input/load/distributedloadtable.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/load/tablerows.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;

namespace {

bool loaded(int dialog) { return findDialogById(dialog) != nullptr; }

void storeCyclicPage() {
    if (checkedRadioPosition(CyclicPage, CyclicRadio) == 1) {
        DEFAULTCYCLELOADING = 1;
        CYCLELOADNUMBER = 0;
    } else {
        DEFAULTCYCLELOADING = 0;
        WDialogGetInteger(CycleField, CYCLELOADNUMBER);
    }
}

// "No Group Effects" stores multipliers of 1.0, which whoever reads PMARRAY takes whatever the
// option says (the text companion file, the single-pile routines).
void storeGroupEffectPage() {
    if (checkedRadioPosition(GroupEffectPage, NoGroupRadio) == 1) {
        DEFAULTGROUPEFFECTS = 1;
        setLayerMultipliersToOne();
        return;
    }
    DEFAULTGROUPEFFECTS = 0;
    if (!loaded(PMultiplierTable)) return;
    WDialogSelect(PMultiplierTable);
    for (int i = 1; i <= LAYERNO && i <= MAXLAYERS; ++i) setLayerMultiplier(i, gridNumber(PMultiplierGrid, 2, i));
}

}  // namespace

void setLayerMultiplier(int layer, double value) { PMARRAY(layer) = value; }

void setLayerMultipliersToOne() {
    for (int i = 1; i <= MAXLAYERS; ++i) setLayerMultiplier(i, 1.0);
}

int checkedRadioPosition(int page, int radio) {
    WDialogSelect(page);
    int position = 0;
    WDialogGetRadioButton(radio, &position);
    return position;
}

void setCyclicPage() {
    WDialogSelect(CyclicPage);
    if (DEFAULTCYCLELOADING == 1) {
        WDialogPutRadioButton(StaticRadio);
        WDialogFieldState(CyclicRadio, Enabled);
        WDialogFieldState(CycleLabel, Hidden);
        WDialogFieldState(CycleField, Hidden);
    } else if (DEFAULTCYCLELOADING == 0) {
        WDialogPutRadioButton(CyclicRadio);
        for (int f : {StaticRadio, CyclicRadio, CycleLabel, CycleField}) WDialogFieldState(f, Enabled);
        showStoredInteger(CycleField, CYCLELOADNUMBER);
    }
}

void showDistributedOption(bool manual) {
    WDialogSelect(DistributedPage);
    WDialogPutRadioButton(manual ? ManualDistributedRadio : NoDistributedRadio);
    WDialogFieldState(manual ? ManualDistributedRadio : NoDistributedRadio, Enabled);
    WDialogFieldState(DefineDistributed, manual ? Enabled : Hidden);
}

void showGroupEffectOption(bool manual) {
    WDialogSelect(GroupEffectPage);
    WDialogPutRadioButton(manual ? ManualGroupRadio : NoGroupRadio);
    WDialogFieldState(manual ? ManualGroupRadio : NoGroupRadio, Enabled);
    WDialogFieldState(DefineGroup, manual ? Enabled : Hidden);
}

// Any option but 1 is a manual table, as the text companion file reads and writes it: a page set
// for 0 alone would keep an earlier showing's choice, and "No ..." stored from it would drop
// the table the companion gave.
void setDistributedPage() { showDistributedOption(DEFAULTDISTRIBUTEDLOAD != 1); }

void setGroupEffectPage() { showGroupEffectOption(DEFAULTGROUPEFFECTS != 1); }

// The option's one template is also the cyclic page of the Loads dialog, which is loaded with
// its pages while a project is open, so its id always names that page here. A page is shown,
// hidden and unloaded only with its dialog, and the template has no frame of its own: the
// command opens the Loads dialog on that page, with the option's icon.
void OPENCYCLICLOADDIALOG() {
    INPUTSTEP = 42;
    openLoadsDialog(CyclicPage);
    WDialogSelect(LoadsDialog);
    WDialogTitle(std::nullopt, CyclicIcon);
}

void SAVECYCLELOADPARA() {
    if (loaded(CyclicPage)) storeCyclicPage();
}

void LOADPMULTIPLIERTABLE() {
    WDialogLoad(PMultiplierTable);
    const int layers = std::min(LAYERNO, MAXLAYERS);
    setTableRows(PMultiplierGrid, layers, 2, 2);
    for (int i = 1; i <= layers; ++i) {
        WGridPutCellInteger(PMultiplierGrid, 1, i, i);
        // An emptied cell's 0 lies outside the column's range: refused, the cell would keep what
        // an earlier showing left there, and the store would take that.
        showGridNumber(PMultiplierGrid, 2, i, PMARRAY(i));
        WGridColourCell(PMultiplierGrid, 1, i, -1, LAYERCOLOR(i));
    }
}

void SAVEPMGROUPPARA() {
    if (loaded(GroupEffectPage)) storeGroupEffectPage();
}

void LOADPARA() {
    if (loaded(CyclicPage)) storeCyclicPage();
    if (loaded(DistributedPage)) {
        if (checkedRadioPosition(DistributedPage, NoDistributedRadio) == 1) {
            DEFAULTDISTRIBUTEDLOAD = 1;
        } else {
            DEFAULTDISTRIBUTEDLOAD = 0;
            // A page switch asks for no store: rows at odds keep the table as typed, unsaid.
            if (loaded(DistributedTable)) readDistributedLoadRows(false, false);
        }
    }
    if (loaded(GroupEffectPage)) storeGroupEffectPage();
}

void OPENPMGROUPDIALOG() {
    INPUTSTEP = 44;
    openLoadsDialog(GroupEffectPage);
}

#include "input/load/loadsdialog.h"

#include "input/load/distributedloadtable.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "toolkit/dialogs/fieldaccess.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/tabfield.h"
#include "toolkit/dialogs/wdialog.h"

using namespace loads;

namespace {

int position(int page, int radio) {
    WDialogSelect(page);
    int p = 0;
    WDialogGetRadioButton(radio, &p);
    return p;
}

void cyclicChoice() {
    WDialogSelect(CyclicPage);
    if (position(CyclicPage, CyclicRadio) == 1) {
        DEFAULTCYCLELOADING = 1;
        setCyclicPage();
    } else {
        DEFAULTCYCLELOADING = 0;
        setCyclicPage();
        // The engineer enters the count afresh.
        WDialogPutInteger(CycleField, 2);
    }
}

void showDistributedChoice(bool manual) {
    WDialogSelect(DistributedPage);
    WDialogPutRadioButton(manual ? ManualDistributedRadio : NoDistributedRadio);
    WDialogFieldState(manual ? ManualDistributedRadio : NoDistributedRadio, Enabled);
    WDialogFieldState(DefineDistributed, manual ? Enabled : Hidden);
}

void showGroupChoice(bool manual) {
    WDialogSelect(GroupEffectPage);
    WDialogPutRadioButton(manual ? ManualGroupRadio : NoGroupRadio);
    WDialogFieldState(manual ? ManualGroupRadio : NoGroupRadio, Enabled);
    WDialogFieldState(DefineGroup, manual ? Enabled : Hidden);
}

}  // namespace

void openLoadsDialog(int page) {
    WDialogLoad(LoadsDialog);
    WDialogSetTab(LoadsTab, page);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    setCyclicPage();
    setDistributedPage();
    setGroupEffectPage();
    LOADDISTRIBUTEDLOADSTABLE();
    LOADPMULTIPLIERTABLE();
    if (page == LoadCasePage) OPENPILELOADINFO();
    WDialogSelect(page);
}

void loadsTabChanged(int page) {
    switch (page) {
        case LoadCasePage: OPENPILELOADINFO(); return;
        case CyclicPage: setCyclicPage(); return;
        case DistributedPage:
            setDistributedPage();
            LOADDISTRIBUTEDLOADSTABLE();
            LOADPARA();
            return;
        case GroupEffectPage:
            setGroupEffectPage();
            LOADPARA();
            return;
        default: return;
    }
}

bool loadOptionFieldChanged(int field) {
    switch (field) {
        case StaticRadio:
        case CyclicRadio: cyclicChoice(); return true;
        case NoDistributedRadio: showDistributedChoice(position(DistributedPage, field) != 1); return true;
        case ManualDistributedRadio:
            if (position(DistributedPage, field) == 2) {
                showDistributedChoice(true);
                DEFAULTDISTRIBUTEDLOAD = 0;
                LOADDISTRIBUTEDLOADSTABLE();
            } else {
                showDistributedChoice(false);
                DEFAULTDISTRIBUTEDLOAD = 1;
                resetDistributedLoads();
            }
            return true;
        case NoGroupRadio:
            if (position(GroupEffectPage, field) == 1) {
                showGroupChoice(false);
                PMARRAY.fill(1.0);
            } else {
                showGroupChoice(true);
            }
            return true;
        case ManualGroupRadio:
            if (position(GroupEffectPage, field) == 2) {
                showGroupChoice(true);
                LOADPMULTIPLIERTABLE();
            } else {
                showGroupChoice(false);
            }
            return true;
        case DistributedGrid: distributedLoadCellChanged(); return true;
        default: return false;
    }
}

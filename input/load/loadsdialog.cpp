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

void cyclicChoice() {
    WDialogSelect(CyclicPage);
    if (checkedRadioPosition(CyclicPage, CyclicRadio) == 1) {
        DEFAULTCYCLELOADING = 1;
        setCyclicPage();
    } else {
        DEFAULTCYCLELOADING = 0;
        setCyclicPage();
        // The engineer enters the count afresh.
        WDialogPutInteger(CycleField, 2);
    }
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
        case NoDistributedRadio: showDistributedOption(checkedRadioPosition(DistributedPage, field) != 1); return true;
        case ManualDistributedRadio:
            if (checkedRadioPosition(DistributedPage, field) == 2) {
                showDistributedOption(true);
                DEFAULTDISTRIBUTEDLOAD = 0;
                LOADDISTRIBUTEDLOADSTABLE();
            } else {
                showDistributedOption(false);
                DEFAULTDISTRIBUTEDLOAD = 1;
                resetDistributedLoads();
            }
            return true;
        case NoGroupRadio:
            if (checkedRadioPosition(GroupEffectPage, field) == 1) {
                showGroupEffectOption(false);
                PMARRAY.fill(1.0);
            } else {
                showGroupEffectOption(true);
            }
            return true;
        case ManualGroupRadio:
            if (checkedRadioPosition(GroupEffectPage, field) == 2) {
                showGroupEffectOption(true);
                LOADPMULTIPLIERTABLE();
            } else {
                showGroupEffectOption(false);
            }
            return true;
        case DistributedGrid: distributedLoadCellChanged(); return true;
        default: return false;
    }
}

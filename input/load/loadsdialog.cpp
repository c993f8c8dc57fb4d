/*
 * Opens the tabbed load dialog and turns tab changes and radio clicks into changes of the page and
 * the model. The pages are set from the stored options first, and only then does LOADPARA read
 * them back, so the store finds the model's own choice on the page turned to. Clicks on the cyclic
 * pair have their own routine; the other two pairs are looked up in a table of reactions.
 */
#include "input/load/loadsdialog.h"

#include "input/load/distributedloadtable.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadids.h"
#include "input/load/loadoptions.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;

namespace {

void cyclicChoice() {
    WDialogSelect(CyclicPage);
    if (checkedRadioPosition(CyclicPage, CyclicRadio) == 1) {
        DEFAULTCYCLELOADING = 1;
        setCyclicPage();
    } else {
        DEFAULTCYCLELOADING = 0;
        // This shows the stored count, so the 2 has to be put in afterwards; CYCLELOADNUMBER
        // itself changes only when the page is stored.
        setCyclicPage();
        // The engineer enters the count afresh.
        WDialogPutInteger(CycleField, 2);
    }
}

void manualDistributedLoads() {
    DEFAULTDISTRIBUTEDLOAD = 0;
    LOADDISTRIBUTEDLOADSTABLE();
}

void noDistributedLoads() {
    DEFAULTDISTRIBUTEDLOAD = 1;
    resetDistributedLoads();
}


// The radio pairs of pages 112 and 123: what a click does depends on the button clicked and on
// the button that is on when it is handled. The page always shows the option that is on; a
// pair may act on the model besides.
struct RadioPairReaction {
    int page, clicked;
    bool manualOn;           // "Manual settings" is the button on
    void (*show)(bool manual);
    void (*then)();          // null: the page's state only
};
// Each radio button has one row for either state of its pair, so a click on it always finds
// exactly one match. Only the ManualDistributedRadio rows write an option here;
// DEFAULTGROUPEFFECTS waits for the store of its page.
constexpr RadioPairReaction RadioPairs[] = {
    {DistributedPage, NoDistributedRadio, false, showDistributedOption, nullptr},
    {DistributedPage, NoDistributedRadio, true, showDistributedOption, nullptr},
    {DistributedPage, ManualDistributedRadio, true, showDistributedOption, manualDistributedLoads},
    {DistributedPage, ManualDistributedRadio, false, showDistributedOption, noDistributedLoads},
    {GroupEffectPage, NoGroupRadio, false, showGroupEffectOption, setLayerMultipliersToOne},
    {GroupEffectPage, NoGroupRadio, true, showGroupEffectOption, nullptr},
    {GroupEffectPage, ManualGroupRadio, true, showGroupEffectOption, LOADPMULTIPLIERTABLE},
    {GroupEffectPage, ManualGroupRadio, false, showGroupEffectOption, nullptr},
};

}  // namespace

void openLoadsDialog(int page) {
    WDialogLoad(LoadsDialog);
    WDialogSetTab(LoadsTab, page);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    setCyclicPage();
    setDistributedPage();
    setGroupEffectPage();
    LOADDISTRIBUTEDLOADSTABLE();
    LOADPMULTIPLIERTABLE();
    if (page == LoadCasePage) OPENPILELOADINFO();
    // Filling the tables and page 126 makes other dialogs current, so the requested page is
    // selected again last.
    WDialogSelect(page);
}

void loadsTabChanged(int page) {
    switch (page) {
        case LoadCasePage: OPENPILELOADINFO(); return;
        case CyclicPage: setCyclicPage(); return;
        case DistributedPage:
            setDistributedPage();
            LOADDISTRIBUTEDLOADSTABLE();
            // This reads every loaded option page, not just this one, and takes the distributed
            // rows from the table, which is why the table is filled before it.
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
    if (field == StaticRadio || field == CyclicRadio) {
        cyclicChoice();
        return true;
    }
    for (const RadioPairReaction& p : RadioPairs) {
        if (p.clicked != field) continue;
        // Position 2 is the manual button. A click on ManualGroupRadio that leaves it on gives 2,
        // so the row with manualOn true applies and loads the multiplier table.
        const bool manual = checkedRadioPosition(p.page, field) == 2;
        if (manual != p.manualOn) continue;
        p.show(manual);
        if (p.then) p.then();
        return true;
    }
    return false;
}

#include "app/commands/showanalysisdialog.h"

#include <optional>

#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/layout/drawpilelength.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/piletopconnection.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/section/sectionids.h"
#include "input/section/sectionpropertypanel.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/treeviewfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Dialog N loaded (or selected), shown semi-modeless and filled.
template <int N, void (*Fill)()>
void showAndFill() {
    WDialogLoad(N);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    Fill();
}

// The pile sketch over the dialog filled for the current pile. The new-model length and the
// top level alone would be stored into that pile by the dialog's close.
void showPileLength() {
    WDialogLoad(pilelayout::PileLayoutDialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    LOADPILELENGTHINFO();
    DRAWPILELENGTH();
}

// The connection table with the group's single pile-head condition, which the table's loading
// puts into the dialog's hidden radio group and spring field; the spring and its label are
// shown for a partially restrained head only. The table is filled too, for the dialog's close
// stores it.
void showTopConnection() {
    using namespace pilelayout;
    LOADPILETOPCONNECTIONINPUT();
    if (BOUNDARYOPTION < 0 || BOUNDARYOPTION > 2) return;
    WDialogSelect(ConnectionDialog);
    const int state = BOUNDARYOPTION == 2 ? Enabled : Hidden;
    WDialogFieldState(SpringLabel, state);
    WDialogFieldState(SpringField, state);
}

void showSoilSummary() {
    shellHooks().SHOWSOILLAYERINPUTSUMMARY();
    WDialogSelect(inputsummary::SoilSummaryDialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

template <int Page>
void showLoadsPage() {
    openLoadsDialog(Page);
}

struct Leaf {
    int item;
    int inputStep;
    void (*open)();
};

constexpr Leaf leaves[] = {
    {40022, 11, showAndFill<projectdialogs::TitleDialog, LOADTITLEINFO>},     // "Project Title"
    {40023, 12, showAndFill<projectdialogs::OptionsDialog, LOADOPTIONINFO>},  // "Analysis Settings"
    {1122, 21, showAndFill<section::SectionPropertyPanel, LOADPILEINFO>},     // "Pile Section"
    {1048, 22, showPileLength},                                               // "Pile Length"
    {40027, 24, showTopConnection},                                           // "Top Connections"
    {40019, 31, openSoilLayerDialog},                                         // "Soil Layer Input"
    {40021, 62, showSoilSummary},                                             // "Input Summary"
    {40032, 41, showLoadsPage<loads::LoadCasePage>},                          // "General Loads"
    {40033, 42, showLoadsPage<loads::CyclicPage>},                            // "Cyclic Loads"
    {40034, 43, showLoadsPage<loads::DistributedPage>},                       // "Distributed Loads"
    {40035, 44, showLoadsPage<loads::GroupEffectPage>},                       // "Group Effects"
};

}  // namespace

void SHOWANALYSISDIALOG() {
    WDialogSelect(IDD_NAVIGATIONTREE);
    if (!findDialogById(IDD_NAVIGATIONTREE)) return;
    int item = 0;
    WDialogGetTreeview(IDC_NAVIGATIONTREE, item);
    for (const Leaf& leaf : leaves) {
        if (leaf.item != item) continue;
        INPUTSTEP = leaf.inputStep;
        leaf.open();
        return;
    }
}

#include "app/inputlock.h"

#include <initializer_list>

#include "app/commands/picturecopies.h"
#include "app/commands/view3dcommands.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "input/layout/layoutids.h"
#include "input/load/pycurveoutput.h"
#include "input/section/sectionids.h"
#include "input/soil/profileids.h"
#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"
#include "results/plots/plotdialogids.h"
#include "results/report/savevellisontresultsintortf.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Ids = std::initializer_list<int>;

// On the root window: the input commands. The Define and Analyze popups stay enabled, so that
// their other entries (Project Title, Analysis Option, Run Analysis and the like) stay offered.
constexpr Ids inputCommands = {40029, 40007, 40008, 40108, 40106, 40113, 40147,
                               40114, 40119, 40111, 40112, 40123, 40120};
// On the root window: the result entries a run switches, then those only the lock switches.
constexpr Ids runResultCommands = {40054, 40009, 40058, 40030, 40047, 40081, 40049, 40014, 40083,
                                   40015, 40050, 40084, 40052, 40053, 40085, 40016, 40068, 40069,
                                   40070, 40072, 40073, 40074, 40075, 40076, 40077};
constexpr Ids lockResultCommands = {40062, 40088, 40090, 40089};
// On the input pane's toolbar: the result buttons a run switches, and the report's.
constexpr Ids runResultButtons = {40137, 40121, 40103, 40110, 40107};
constexpr int reportButton = 40148;
// The panels' push buttons.
constexpr Ids sectionButtons = {section::AddSectionButton, section::DeleteSectionButton, section::EditButton};
constexpr Ids pileButtons = {pilelayout::AddButton, pilelayout::DeleteButton, pilelayout::EditButton,
                             pilelayout::TableButton};

// The dialogs that show results: the plots along the piles, the p-y and pile-head curves with
// their tables, the pile cap results with their summary and contours, and the result tables.
constexpr Ids resultDialogs = {resultsdialog::DialogId,       pycurveoutput::PyCurvesDialog,
                               headcurves::DialogId,          headcurves::TableDialog,
                               pilecapresults::CapDialog,     pilecapresults::SummaryDialog,
                               pilecapresults::ContourDialog, resulttables::CurveTableDialog,
                               resulttables::NodeTableDialog, resulttables::HeadTableDialog};

// The pictures of the project's input that stay as drawn until asked again: the ground profile
// and the layout plan.
constexpr Ids inputPictures = {profile::Dialog, pilelayout::LayoutPlotDialog};

void hideShown(Ids dialogs) {
    for (int dialog : dialogs)
        if (findDialogById(dialog)) {
            WDialogSelect(dialog);
            WDialogHide();
        }
}

void setCommands(Ids ids, int state) {
    for (int id : ids) WMenuSetState(id, 1, state);
}

void setButtons(int dialog, Ids fields, int state) {
    WDialogSelect(dialog);
    for (int field : fields) WDialogFieldState(field, state);
}

// locked 1 locks, 0 unlocks.
void setInputLock(int locked) {
    const int unlocked = 1 - locked;
    WindowSelect(ROOTWINDOW);
    setCommands({IDM_SAVE, IDM_SAVEAS}, 1);
    WMenuSetState(IDM_UNLOCK, 1, locked);
    setCommands(inputCommands, unlocked);
    setCommands(runResultCommands, locked);
    setCommands(lockResultCommands, locked);
    WindowSelect(INPUTPANE);
    setCommands(runResultButtons, locked);
    WMenuSetState(reportButton, 1, locked);
    // Push button state 2 greys the button; tab state 0 disables the page.
    setButtons(section::SectionListPanel, sectionButtons, locked ? 2 : 1);
    WDialogSelect(IDD_INPUTTABS);
    for (int page : {section::SectionListPanel, pilelayout::PileListPanel})
        shellHooks().WDialogTabState(IDC_INPUTTAB, page, unlocked);
    setButtons(pilelayout::PileListPanel, pileButtons, locked ? 2 : 1);
    // The lists' own routines set Add and Delete by the counts again when they next run.
    if (!locked) hideResultDialogs();
}

}  // namespace

void LOCKVELLISONTINPUT() { setInputLock(1); }

void UNLOCKVELLISONTINPUT() { setInputLock(0); }

void hideResultDialogs() {
    closeReportWindow();
    hideShown(resultDialogs);
}

void closeProjectWindows() {
    hideResultDialogs();
    hideShown(inputPictures);
    closeBitmapViewers();
}

void greyResultCommands() {
    hideResultDialogs();
    WindowSelect(INPUTPANE);
    setCommands(runResultButtons, 0);
    WMenuSetState(reportButton, 1, 0);
    WindowSelect(ROOTWINDOW);
    setCommands(runResultCommands, 0);
    setCommands(lockResultCommands, 0);
}

void RESETRESULTSTOOLBAR(int CID) {
    if (CID >= 1) {
        // The results no longer belong to the model: the report and the lock's own result
        // entries go with the rest, else they would show what the model no longer gives. The
        // lock stays until Unlock.
        greyResultCommands();
        // The deformed view would draw results the model no longer has.
        showUndeformedModel();
    }
    WDebugInteger("CID =", CID);
}

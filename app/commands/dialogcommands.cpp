/*
 * Turns a menu command id into an opened dialog, a plot or a print. dialogCommand offers the id to
 * the results plots first, then tests for Print, then looks it up in the openings table and gives
 * the matching row to openDialog, which runs the row's load, fill and show. The rows differ only
 * in which of those steps they fill in, so a new dialog command normally needs a new row and no
 * new branch. The input summaries have one step more: after the opening, the check mark in the
 * menu moves to the one just used.
 */
#include "app/commands/dialogcommands.h"

#include "app/commands/dialogopening.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultbuttons.h"
#include "app/commands/resultsplotpicture.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/pilelayoutevents.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadoptions.h"
#include "input/load/pycurveoutput.h"
#include "input/section/loadpilesection.h"
#include "input/soil/pilegroundprofile.h"
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "input/soil/soillayerids.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"

namespace {

// Print has no row in the table because it opens no dialog: it draws the ground profile and hands
// that picture to the printer.
constexpr int PrintCommand = 40042;

// The dialog always opens at pile 1, which the plan and the 3D views then mark.
void openPileCapResults() {
    // The pile number is stored before the hooks run, and both hooks get the same 1, so the stored
    // choice and the drawn pile agree.
    RESULTSPILENUM = 1;
    shellHooks().DISPLAYPILECAPRESULTS(1);
    shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(1);
}

// One row for each command. A field left out stays zero or null, which openDialog takes as a step
// to skip: the row of 40029 has only a fill, so INPUTSTEP is kept, nothing is loaded or shown
// here, and openLayoutTable does all the work. A row must have fill or fillIfAny, since openDialog
// calls fill without a test when fillIfAny is null. The ids must differ, because the search stops
// at the first match.
const DialogOpening openings[] = {
    // Define
    {.id = 40043, .step = 11, .loaded = projectdialogs::TitleDialog, .fill = LOADTITLEINFO,
     .shown = projectdialogs::TitleDialog, .mode = DialogSemiModeless, .showFirst = true},
    {.id = 40005, .step = 12, .loaded = projectdialogs::OptionsDialog, .icon = projectdialogs::OptionsIcon,
     .fill = LOADOPTIONINFO, .shown = projectdialogs::OptionsDialog, .mode = DialogSemiModeless, .showFirst = true},
    {.id = 40029, .fill = openLayoutTable},
    // The wizard's first page, dialog 168, does not exist: the wizard opens on its layout page.
    {.id = 40093, .fill = openLayoutWizard},
    {.id = 40036, .step = 24, .fill = openPileTopConnection},
    {.id = 40007, .step = 31, .loaded = soillayer::SoilLayerDialog, .icon = soillayer::DialogIcon,
     .fill = openSoilLayerDialog},
    {.id = 40008, .fill = LOADPILELOADTABLEINPUT},
    {.id = 40048, .step = 42, .fill = OPENCYCLICLOADDIALOG},
    {.id = 40055, .step = 44, .loaded = groupfactors::GroupFactorsDialog, .icon = groupfactors::DialogIcon,
     .fill = OPENGROUPFACTORSDIALOG, .shown = groupfactors::GroupFactorsDialog, .mode = DialogSemiModeless},
    {.id = 40147, .fill = LOADPILESECTION},
    // Project: the input summaries
    {.id = 40056, .step = 63, .fill = [] { shellHooks().SHOWPILEINPUTSUMMARY(); },
     .shown = inputsummary::PileSummaryDialog, .mode = DialogSemiModeless},
    {.id = 40057, .step = 62, .fill = [] { shellHooks().SHOWSOILLAYERINPUTSUMMARY(); },
     .shown = inputsummary::SoilSummaryDialog, .mode = DialogSemiModeless},
    {.id = 40059, .fill = [] { shellHooks().SHOWLOADINPUTSUMMARY(); }, .shown = inputsummary::LoadSummaryDialog,
     .mode = DialogSemiModeless},
    // Result Graph and the results toolbar
    {.id = 40054, .step = 501, .loaded = pilecapresults::CapDialog, .icon = pilecapresults::CapIcon,
     .fill = openPileCapResults, .shown = pilecapresults::CapDialog, .mode = DialogModeless},
    {.id = 40137, .step = 502, .loaded = pilecapresults::ContourDialog, .icon = pilecapresults::ContourIcon,
     .fill = [] {
         // This call names no dialog and so acts on the current one. The row's showFirst has
         // openDialog select and show the contour dialog before this fill runs.
         WDialogPutRadioButton(pilecapresults::ContourUxRadio);
         shellHooks().DRAWPILECAPDISPCONTOURPLOT(1);
     }, .shown = pilecapresults::ContourDialog, .mode = DialogModeless, .showFirst = true},
    {.id = 40058, .step = 53, .loaded = pycurveoutput::PyCurvesDialog, .icon = pycurveoutput::DialogIcon,
     .fill = LOADPYCURVEDIALOG, .shown = pycurveoutput::PyCurvesDialog, .mode = DialogSemiModeless},
    {.id = 40009, .step = 54, .loaded = headcurves::DialogId, .icon = headcurves::DialogIcon,
     .fill = [] { shellHooks().LOADHYCURVEDIALOG(); }, .shown = headcurves::DialogId, .mode = DialogSemiModeless},
    {.id = 40090, .fill = [] { shellHooks().LOADRESULTSTABLE(); }},
    {.id = 40089, .fill = [] { shellHooks().LOADPILEHEADRESULTSTABLE(); }},
    {.id = 40092, .fillIfAny = [] { return shellHooks().SHOWHYCURVERESULTSTABLE(); },
     .shown = headcurves::TableDialog, .mode = DialogSemiModeless},
    // The pictures of the 3D view's context menu
    {.id = 40082, .step = 72, .loaded = profile::Dialog, .icon = profile::Icon, .fill = [] { PILEGROUNDPROFILE(0); },
     .shown = profile::Dialog, .mode = DialogModeless, .showFirst = true},
    {.id = 40094, .fill = showLayoutPlot},
    // Help
    {.id = 40063, .step = 61, .loaded = IDD_ABOUT, .fill = [] { WDialogPutImage(IDC_ABOUTICON, 0, 2); },
     .shown = IDD_ABOUT, .mode = DialogSemiModeless},
};

// The input summaries: the one used last carries the check mark.
constexpr int summaryCommands[] = {40056, 40057, 40059};

// Sets the state of all three entries and not only the new one, so the old mark goes without
// anyone remembering it: for 40057 the entries 40056 and 40059 get 0 and 40057 gets 1.
void checkSummary(int command) {
    // The menu entries belong to the root window and WMenuSetState works on the current window,
    // which an opened dialog's routines may have changed.
    WindowSelect(ROOTWINDOW);
    for (int id : summaryCommands) WMenuSetState(id, 2, id == command ? 1 : 0);
}

}  // namespace

// True means that the id was recognised, not that a dialog came up: openDialog reports nothing
// back, so a row whose resource is missing still ends the search with true.
bool dialogCommand(int command) {
    if (resultsPlotCommand(command)) return true;
    if (command == PrintCommand) {
        // The profile of the model in memory: nothing redraws the hidden dialog at an opening.
        PILEGROUNDPROFILE(0);
        printPicture(profile::Dialog, profile::Picture, "Tarnwik Ground Profile", "Ground Profile");
        return true;
    }
    for (const DialogOpening& o : openings) {
        if (o.id != command) continue;
        openDialog(o);
        // The mark is set after the opening and for the three summary ids only; other commands
        // leave the earlier mark where it is.
        for (int id : summaryCommands)
            if (id == command) checkSummary(command);
        return true;
    }
    return false;
}

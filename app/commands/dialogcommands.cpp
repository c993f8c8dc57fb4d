#include "app/commands/dialogcommands.h"

#include "app/commands/dialogopening.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultbuttons.h"
#include "app/commands/resultsplotpicture.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/pilegridevents.h"
#include "input/layout/plotpilelayout.h"
#include "input/load/groupfactorsdialog.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadoptions.h"
#include "input/load/pycurveoutput.h"
#include "input/section/loadpilesection.h"
#include "input/soil/pilegroundprofile.h"
#include "input/soil/soillayerdialog.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/wmenusetstate.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"

namespace {

constexpr int PrintCommand = 40042;
constexpr int ProfileDialog = 130, ProfilePicture = 1369;
constexpr int ProgramIconField = 1243;  // the About box's icon
constexpr int UxContourRadio = 1465;    // dialog 158

const DialogOpening openings[] = {
    // Define
    {40043, 11, 101, 0, LOADTITLEINFO, 101, 3},
    {40005, 12, 104, 2024, LOADOPTIONINFO, 104, 3},
    {40029, 0, 0, 0, openLayoutTable, 0, 0},
    // The wizard's first page, dialog 168, does not exist: the wizard opens on its layout page.
    {40093, 0, 0, 0, openLayoutWizard, 0, 0},
    {40036, 24, 0, 0, openPileTopConnection, 0, 0},
    {40007, 31, 120, 2007, openSoilLayerDialog, 0, 0},
    {40008, 0, 0, 0, LOADPILELOADTABLEINPUT, 0, 0},
    {40048, 42, 0, 0, OPENCYCLICLOADDIALOG, 0, 0},
    {40055, 44, 151, 2038, OPENGROUPFACTORSDIALOG, 151, 3},
    {40147, 0, 0, 0, LOADPILESECTION, 0, 0},
    // Project: the input summaries
    {40056, 63, 0, 0, [] { shellHooks().SHOWPILEINPUTSUMMARY(); }, 160, 3},
    {40057, 62, 0, 0, [] { shellHooks().SHOWSOILLAYERINPUTSUMMARY(); }, 108, 3},
    {40059, 0, 0, 0, [] { shellHooks().SHOWLOADINPUTSUMMARY(); }, 176, 3},
    // Result Graph and the results toolbar
    {40054, 501, 156, 2049,
     [] {
         RESULTSPILENUM = 1;
         shellHooks().DISPLAYPILECAPRESULTS(1);
         shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(1);
     },
     156, 2},
    {40137, 502, 158, 2051,
     [] {
         WDialogPutRadioButton(UxContourRadio);
         shellHooks().DRAWPILECAPDISPCONTOURPLOT(1);
     },
     158, 2},
    {40058, 53, 103, 2032, LOADPYCURVEDIALOG, 103, 3},
    {40009, 54, 143, 2052, [] { shellHooks().LOADHYCURVEDIALOG(); }, 143, 3},
    {40090, 0, 0, 0, [] { shellHooks().LOADRESULTSTABLE(); }, 0, 0},
    {40089, 0, 0, 0, [] { shellHooks().LOADPILEHEADRESULTSTABLE(); }, 0, 0},
    {40092, 0, 0, 0, [] { shellHooks().SHOWHYCURVERESULTSTABLE(); }, 180, 3},
    // The pictures of the 3D view's context menu
    {40082, 72, 130, 2005, [] { PILEGROUNDPROFILE(0); }, 130, 2},
    {40094, 0, 185, 2009, PLOTPILELAYOUT, 185, 2},
    // Help
    {40063, 61, 146, 0, [] { WDialogPutImage(ProgramIconField, 0, 2); }, 146, 3},
};

// The input summaries: the one used last carries the check mark.
constexpr int summaryCommands[] = {40056, 40057, 40059};

void checkSummary(int command) {
    WindowSelect(ROOTWINDOW);
    for (int id : summaryCommands) WMenuSetState(id, 2, id == command ? 1 : 0);
}

}  // namespace

bool dialogCommand(int command) {
    if (resultsPlotCommand(command)) return true;
    if (command == PrintCommand) {
        // The profile of the model in memory: nothing redraws the hidden dialog at an opening.
        PILEGROUNDPROFILE(0);
        printPicture(ProfileDialog, ProfilePicture, "Tarnwik Ground Profile", GROUNDPROFILEBITMAP, refreshGroundProfile);
        return true;
    }
    for (const DialogOpening& o : openings) {
        if (o.id != command) continue;
        openDialog(o);
        for (int id : summaryCommands)
            if (id == command) checkSummary(command);
        return true;
    }
    return false;
}

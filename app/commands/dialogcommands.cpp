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
#include "input/soil/profileids.h"
#include "input/soil/soillayerdialog.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/wmenusetstate.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"

namespace {

constexpr int PrintCommand = 40042;
constexpr int ProgramIconField = 1243;  // the About box's icon
constexpr int UxContourRadio = 1465;    // dialog 158

const DialogOpening openings[] = {
    // Define
    {.id = 40043, .step = 11, .loaded = 101, .fill = LOADTITLEINFO, .shown = 101, .mode = DialogSemiModeless},
    {.id = 40005, .step = 12, .loaded = 104, .icon = 2024, .fill = LOADOPTIONINFO, .shown = 104,
     .mode = DialogSemiModeless},
    {.id = 40029, .fill = openLayoutTable},
    // The wizard's first page, dialog 168, does not exist: the wizard opens on its layout page.
    {.id = 40093, .fill = openLayoutWizard},
    {.id = 40036, .step = 24, .fill = openPileTopConnection},
    {.id = 40007, .step = 31, .loaded = 120, .icon = 2007, .fill = openSoilLayerDialog},
    {.id = 40008, .fill = LOADPILELOADTABLEINPUT},
    {.id = 40048, .step = 42, .fill = OPENCYCLICLOADDIALOG},
    {.id = 40055, .step = 44, .loaded = 151, .icon = 2038, .fill = OPENGROUPFACTORSDIALOG, .shown = 151,
     .mode = DialogSemiModeless},
    {.id = 40147, .fill = LOADPILESECTION},
    // Project: the input summaries
    {.id = 40056, .step = 63, .fill = [] { shellHooks().SHOWPILEINPUTSUMMARY(); }, .shown = 160,
     .mode = DialogSemiModeless},
    {.id = 40057, .step = 62, .fill = [] { shellHooks().SHOWSOILLAYERINPUTSUMMARY(); }, .shown = 108,
     .mode = DialogSemiModeless},
    {.id = 40059, .fill = [] { shellHooks().SHOWLOADINPUTSUMMARY(); }, .shown = 176, .mode = DialogSemiModeless},
    // Result Graph and the results toolbar
    {.id = 40054, .step = 501, .loaded = 156, .icon = 2049, .fill = [] {
         RESULTSPILENUM = 1;
         shellHooks().DISPLAYPILECAPRESULTS(1);
         shellHooks().DRAWPILELAYOUTRESULTSDISPLAY(1);
     }, .shown = 156, .mode = DialogModeless},
    {.id = 40137, .step = 502, .loaded = 158, .icon = 2051, .fill = [] {
         WDialogPutRadioButton(UxContourRadio);
         shellHooks().DRAWPILECAPDISPCONTOURPLOT(1);
     }, .shown = 158, .mode = DialogModeless},
    {.id = 40058, .step = 53, .loaded = 103, .icon = 2032, .fill = LOADPYCURVEDIALOG, .shown = 103,
     .mode = DialogSemiModeless},
    {.id = 40009, .step = 54, .loaded = 143, .icon = 2052, .fill = [] { shellHooks().LOADHYCURVEDIALOG(); },
     .shown = 143, .mode = DialogSemiModeless},
    {.id = 40090, .fill = [] { shellHooks().LOADRESULTSTABLE(); }},
    {.id = 40089, .fill = [] { shellHooks().LOADPILEHEADRESULTSTABLE(); }},
    {.id = 40092, .fill = [] { shellHooks().SHOWHYCURVERESULTSTABLE(); }, .shown = 180, .mode = DialogSemiModeless},
    // The pictures of the 3D view's context menu
    {.id = 40082, .step = 72, .loaded = IDD_PROFILE, .icon = 2005, .fill = [] { PILEGROUNDPROFILE(0); },
     .shown = IDD_PROFILE,
     .mode = DialogModeless},
    {.id = 40094, .loaded = 185, .icon = 2009, .fill = PLOTPILELAYOUT, .shown = 185, .mode = DialogModeless},
    // Help
    {.id = 40063, .step = 61, .loaded = 146, .fill = [] { WDialogPutImage(ProgramIconField, 0, 2); }, .shown = 146,
     .mode = DialogSemiModeless},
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
        printPicture(IDD_PROFILE, IDC_PROFILEPICTURE, "Tarnwik Ground Profile", GROUNDPROFILEBITMAP, refreshGroundProfile);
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

#include "app/commands/refreshsteps.h"

#include <string>

#include "app/inputlock.h"
#include "app/inputtree/loadvellisontinputtreeview.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "input/inputstate.h"
#include "input/soil/pilegroundprofile.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/vellisontunit.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/pilecapresultsids.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void hideDialog(int dialog) {
    WDialogSelect(dialog);
    // A failed selection keeps the current dialog, which is not the one to hide.
    if (findDialogById(dialog)) WDialogHide();
}

void refreshInputTree() { LOADVELLISONTINPUTTREEVIEW(); }

void refreshGroundProfile() { PILEGROUNDPROFILE(0); }

void refreshCapContours() {
    // Ux, Uz, Uy in the order of the buttons.
    constexpr int kinds[] = {1, 3, 2};
    WDialogSelect(pilecapresults::ContourDialog);
    int button = 0, identifier = 0;
    YYDialogGetRadioButton(pilecapresults::ContourUxRadio, button, identifier);
    if (button >= 1 && button <= 3) shellHooks().DRAWPILECAPDISPCONTOURPLOT(kinds[button - 1]);
}

int headCurveKindShown() {
    WDialogSelect(headcurves::DialogId);
    int option = 0, identifier = 0;
    YYDialogGetRadioButton(headcurves::AxialOption, option, identifier);
    return option == 1 ? 1 : 2;
}

void select3DPane() { WindowSelect(VIEW3DPANE); }

void refreshUndeformed3DView() {
    shellHooks().BUILDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

void refreshCurrent3DView() {
    if (RESULTSDISPLAY == 1)
        shellHooks().BUILDDEFORMEDVELLISONT3DVIEW();
    else
        shellHooks().BUILDVELLISONT3DVIEW();
    shellHooks().VELLISONT3DVIEW();
}

void checkInputChange() {
    int code = 0;
    CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
    // Only an input change takes the results away; a colour or a deleted result is saved alone.
    RESETRESULTSTOOLBAR(isInputChange(code) ? code : FILEUNCHANGED);
}

void withdrawStaleResults() {
    // No project open (at start, or between New and the start dialog's choice): nothing to
    // compare with.
    const std::string name = INPUTFILENAME.trimmed();
    if (RESULTSFLAG != 1 || !projectInMainWindow() || name.empty()) return;
    int code = FILEUNCHANGED;
    CHECKINPUTBINARYFILECHANGE(name, code);
    if (isInputChange(code)) RESETRESULTSTOOLBAR(code);
}

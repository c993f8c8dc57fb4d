#include "app/commands/refreshsteps.h"

#include "app/inputlock.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "input/soil/pilegroundprofile.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/vellisontunit.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/wdialog.h"

void hideDialog(int dialog) {
    WDialogSelect(dialog);
    // A failed selection keeps the current dialog, which is not the one to hide.
    if (findDialogById(dialog)) WDialogHide();
}

void refreshInputTree() { shellHooks().LOADVELLISONTINPUTTREEVIEW(); }

void refreshGroundProfile() { PILEGROUNDPROFILE(0); }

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
    RESETRESULTSTOOLBAR(code);
}

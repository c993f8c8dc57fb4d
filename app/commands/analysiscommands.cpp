#include "app/commands/analysiscommands.h"

#include "app/commands/analysisprogress.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/view3dcommands.h"
#include "app/inputlock.h"
#include "app/resid.h"
#include "app/shellhooks.h"
#include "model/vellisontunit.h"
#include "model/verifyinputfile.h"
#include "model/view3dstate.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/wdialog.h"

void finishAnalysisRun(int flag) {
    // After a failure the result data hold the failed run's values and no valid results, so the
    // report and the tabulated results go with the other result commands; the lock stays as it
    // was. Only a successful run brings them back.
    if (flag == FLAGCONVERGED) {
        LOCKVELLISONTINPUT();
    } else {
        greyResultCommands();
    }
}

void runAnalysisCommand() {
    WDialogSelect(IDD_ANALYZE);
    WDialogPutString(IDC_ANALYZESUMMARY, "");
    // The outcome shown and the commands switched before the run writes the project file.
    const AnalysisOutcome outcome = RUNTARNWIK([](const AnalysisOutcome& ended) {
        // The run's own words (the pile of a failed solve, the model's fault) replace the general
        // reason.
        if (!ended.message.empty()) showAnalysisOutcome(NOINPUTCHECK, ended.flag, ended.message);
        finishAnalysisRun(ended.flag);
    });
    // A project file that was not written would leave the results on screen unsaved without a word.
    if (!outcome.save.project.ok)
        WMessageBox(0, 1, 1,
                    "The analysis has ended but the project file was not written.\r\n" + outcome.save.message,
                    "Vellisont");
    else if (!outcome.save.message.empty())
        WMessageBox(0, 1, 1, outcome.save.message, "Vellisont");
}

void analyzeDialogOk() {
    WDialogSelect(IDD_ANALYZE);
    WDialogHide();
    // "Deformed Shape" marked whatever the outcome; the view then shows the deformed shape after
    // a success, the model after a failure.
    markViewEntry(IDM_DEFORMEDSHAPE);
    WindowRaise(VIEW3DPANE);
    VIEW3DQUANTITY = 10;
    VIEW3DSTATE.options.SHOWLOCALAXES = 0;
    VIEW3DSTATE.options.SHOWPILECAP = 1;
    ShellHooks& h = shellHooks();
    if (RESULTSDISPLAY == 1)
        h.BUILDDEFORMEDVELLISONT3DVIEW();
    else
        h.BUILDVELLISONT3DVIEW();
    h.VELLISONT3DVIEW();
}

void unlockCommand() {
    WMessageBox(1, 4, 1,
                "The analysis file will be unlocked and all existing results will be deleted.Please press 'OK' "
                "Button to continue or 'Cancel' button to ignore.",
                "Vellisont");
    if (WInfoDialog(InfoDialog::RawAnswer) != 1) return;
    UNLOCKVELLISONTINPUT();
    RESULTSFLAG = 0;
    RESULTSDISPLAY = 0;
    // The view check mark stays on the view command last used.
    refreshUndeformed3DView();
}

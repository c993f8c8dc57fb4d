#include "app/commands/shellbuttons.h"

#include <optional>

#include "app/commands/analysiscommands.h"
#include "app/commands/filecommands.h"
#include "app/commands/inputbuttons.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultbuttons.h"
#include "app/commands/showanalysisdialog.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "legacy/calcproperty.h"
#include "legacy/legacyids.h"
#include "legacy/runanalysis.h"
#include "model/vellisontunit.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/table/wdialog.h"

void startNewProject() {
    hideDialog(IDD_START);
    if (!OPENDEFAULTWINDOWINPUT(1)) showStartDialog();
}

void startOpenProject() {
    // After New the question was asked already; this one finds nothing to lose.
    if (!saveChangesFirst()) return;
    PathText chosen;
    if (!askProjectName(false, "Load Input File for Analysis", chosen)) return;
    // A file the opening refuses, a name of no file too, is told and brings the dialog back for
    // another choice, as File > Open tells it.
    hideDialog(IDD_START);
    if (!openProjectFile(chosen.trimmed())) showStartDialog();
}

void pushButtonDispatch(MessageRecordType& record) {
    // Every button of the navigation tree, its close too, activates the current item first.
    if (record.win == IDD_NAVIGATIONTREE) SHOWANALYSISDIALOG();
    if (record.value1 == IDC_CLOSE) {
        shellHooks().dialogClose(record);
        return;
    }
    if (resultDialogButton(record.win, record.value1)) return;
    if (inputDialogButton(record)) return;
    // The single-pile run answers its "Start Analysis" identifier from whichever dialog sends it.
    if (record.value1 == singlepile::StartButton) return RUNANALYSIS();
    struct Button {
        int dialog, button;
        void (*run)();
    };
    static constexpr Button buttons[] = {
        {IDD_START, IDC_STARTNEW, startNewProject},
        {IDD_START, IDC_STARTOPEN, startOpenProject},
        {IDD_ANALYZE, IDC_ANALYZEOK, analyzeDialogOk},
        // The older pile dialog's "Calculate".
        {singlepile::PileDialog, singlepile::CalculateButton, CALCPROPERTY},
    };
    for (const Button& b : buttons)
        if (b.dialog == record.win && b.button == record.value1) return b.run();
}

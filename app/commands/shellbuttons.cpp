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
#include "app/tovekguipara.h"
#include "legacy/calcproperty.h"
#include "legacy/legacyids.h"
#include "legacy/runanalysis.h"
#include "model/vellisontunit.h"
#include "toolkit/base/osservices.h"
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
    if (!IOsFileExists(chosen.trimmed())) return;
    hideDialog(IDD_START);
    if (!openProjectFile(chosen.trimmed())) showStartDialog();
}

void pushButtonDispatch(MessageRecordType& record) {
    // Closing the navigation tree opens nothing: only its other buttons activate an item.
    if (record.value1 == IDC_CLOSE) {
        dialogCloseDispatch(record);
        return;
    }
    if (record.win == IDD_NAVIGATIONTREE) SHOWANALYSISDIALOG();
    if (resultDialogButton(record.value1)) return;
    if (inputDialogButton(record)) return;
    switch (record.value1) {
        case IDC_STARTNEW: startNewProject(); break;
        case IDC_STARTOPEN: startOpenProject(); break;
        case IDC_ANALYZEOK: analyzeDialogOk(); break;
        // The older single-pile dialogs: "Start Analysis" of "Run", "Calculate" of "Pile".
        case singlepile::StartButton: RUNANALYSIS(); break;
        case singlepile::CalculateButton: CALCPROPERTY(); break;
        default: break;
    }
}

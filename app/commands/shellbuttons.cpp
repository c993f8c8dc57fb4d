#include "app/commands/shellbuttons.h"

#include <optional>

#include "app/commands/analysiscommands.h"
#include "app/commands/filecommands.h"
#include "app/commands/refreshsteps.h"
#include "app/commands/resultbuttons.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/soil/soillayerdialog.h"
#include "model/vellisontunit.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/wcursorshape.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/wdialog.h"

namespace {

constexpr int IDC_SOILAPPLY = 1353;
constexpr int IDC_SOILOK = 1097;

}  // namespace

void startNewProject() {
    hideDialog(IDD_START);
    if (!OPENDEFAULTWINDOWINPUT(1, INPUTFILENAME)) showStartDialog();
}

void startOpenProject() {
    vl::FixedText<256> chosen;
    if (!askProjectName(false, "Load Input File for Analysis", chosen)) return;
    if (!IOsFileExists(chosen.trimmed())) return;
    hideDialog(IDD_START);
    if (!openProjectFile(chosen)) showStartDialog();
}

void pushButtonDispatch(MessageRecordType& record) {
    if (resultDialogButton(record.value1)) return;
    switch (record.value1) {
        case IDC_STARTNEW: startNewProject(); break;
        case IDC_STARTOPEN: startOpenProject(); break;
        case IDC_ANALYZEOK: analyzeDialogOk(); break;
        case IDC_SOILAPPLY:
        case IDC_SOILOK: soilLayerButton(record.value1); break;
        default: break;
    }
}

void dialogCloseDispatch(MessageRecordType&) {
    WUndefinedValues(0, 0.0f, 0.0);
    WCursorShape(0);
    switch (INPUTSTEP) {
        case 10: hideDialog(IDD_START); break;
        case 31:
            soilLayerButton(IDC_CLOSE);
            INPUTSTEP = 72;
            shellHooks().LOADVELLISONTINPUTTREEVIEW();
            break;
        case 50: hideDialog(IDD_ANALYZE); break;
        default: break;
    }
}

#include "app/projectdialogs/optioninfo.h"

#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "input/inputstate.h"
#include "input/load/distributedloads.h"
#include "model/inputpara.h"
#include "model/keeppyoutputnodesonthepile.h"
#include "model/resetdistributedloads.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace projectdialogs;

namespace {

constexpr int HIDDEN = 3;

// The reset that a new element count makes of the distributed load table takes the loads typed
// into its rows: asked first, when there are any. Anything but Yes keeps them.
bool loadsMayGo(int from, int to) {
    if (!distributed::rowsHoldLoads()) return true;
    const std::string old = std::to_string(from);
    WMessageBox(3, 2, 2,
                "Changing the number of pile elements from " + old + " to " + std::to_string(to) +
                    " resets the distributed load table to one row at node 1 without loads: the loads typed into "
                    "its rows are lost.\n\nChange the number of elements? No keeps " + old +
                    " elements and the table.",
                "Analysis Option");
    return WInfoDialog(InfoDialog::RawAnswer) == AnswerYes;
}

}  // namespace

void LOADOPTIONINFO() {
    WDialogSelect(OptionsDialog);
    // A file may hold options the fields do not take: shown as they are, OK keeps them for the
    // run's check to name.
    showStoredNumber(DisplacementField, MAXDISP);
    showStoredNumber(ToleranceField, TOL);
    showStoredNumber(InitialStepField, STINC);
    showStoredInteger(LoadStepsField, NLOAD);
    showStoredInteger(IterationsField, NSTEP);
    showStoredInteger(ElementsField, NE);
    WDialogFieldState(EnglishUnitsButton, HIDDEN);
}

void SAVEOPTIONINFO() {
    WDialogSelect(OptionsDialog);
    WDialogGetDouble(DisplacementField, MAXDISP);
    WDialogGetDouble(ToleranceField, TOL);
    WDialogGetDouble(InitialStepField, STINC);
    WDialogGetInteger(LoadStepsField, NLOAD);
    WDialogGetInteger(IterationsField, NSTEP);
    int NED = NE;
    WDialogGetInteger(ElementsField, NED);
    if (NED == NE) return;
    if (!loadsMayGo(NE, NED)) {
        // Kept: the field shows the count that stays, as after an Apply the dialog is still up.
        WDialogPutInteger(ElementsField, NE);
        return;
    }
    resetDistributedLoads();
    NE = NED;
    keepPyOutputNodesOnThePile();
}

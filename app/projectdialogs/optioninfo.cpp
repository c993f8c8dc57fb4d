#include "app/projectdialogs/optioninfo.h"

#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "input/inputstate.h"
#include "input/load/distributedloadsmaygo.h"
#include "model/inputpara.h"
#include "model/keeppyoutputnodesonthepile.h"
#include "model/resetdistributedloads.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace projectdialogs;

namespace {

constexpr int HIDDEN = 3;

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
    // The new mesh resets the distributed load table, which would take the loads typed into it.
    const std::string old = std::to_string(NE);
    if (!distributedLoadsMayGo("Changing the number of pile elements from " + old + " to " + std::to_string(NED),
                               "Change the number of elements?", old + " elements and the table", "Analysis Option")) {
        // Kept: the field shows the count that stays, as after an Apply the dialog is still up.
        WDialogPutInteger(ElementsField, NE);
        return;
    }
    resetDistributedLoads();
    NE = NED;
    keepPyOutputNodesOnThePile();
}

#include "app/projectdialogs/optioninfo.h"

#include "app/projectdialogs/projectdialogids.h"
#include "input/inputstate.h"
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
    resetDistributedLoads();
    NE = NED;
    keepPyOutputNodesOnThePile();
}

#include "app/projectdialogs/optioninfo.h"

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int LOADSTEPSFIELD = 1044, ITERATIONSFIELD = 1157, DISPLACEMENTFIELD = 1158, TOLERANCEFIELD = 1159,
              INITIALSTEPFIELD = 1160, ELEMENTSFIELD = 1029, ENGLISHUNITSBUTTON = 1043;
constexpr int HIDDEN = 3;

}  // namespace

void LOADOPTIONINFO() {
    WDialogSelect(IDD_ANALYSISOPTION);
    WDialogPutDouble(DISPLACEMENTFIELD, MAXDISP);
    WDialogPutDouble(TOLERANCEFIELD, TOL);
    WDialogPutDouble(INITIALSTEPFIELD, STINC);
    WDialogPutInteger(LOADSTEPSFIELD, NLOAD);
    WDialogPutInteger(ITERATIONSFIELD, NSTEP);
    WDialogPutInteger(ELEMENTSFIELD, NE);
    WDialogFieldState(ENGLISHUNITSBUTTON, HIDDEN);
}

void SAVEOPTIONINFO() {
    WDialogSelect(IDD_ANALYSISOPTION);
    WDialogGetDouble(DISPLACEMENTFIELD, MAXDISP);
    WDialogGetDouble(TOLERANCEFIELD, TOL);
    WDialogGetDouble(INITIALSTEPFIELD, STINC);
    WDialogGetInteger(LOADSTEPSFIELD, NLOAD);
    WDialogGetInteger(ITERATIONSFIELD, NSTEP);
    int NED = NE;
    WDialogGetInteger(ELEMENTSFIELD, NED);
    if (NED != NE) resetDistributedLoads();
    NE = NED;
}

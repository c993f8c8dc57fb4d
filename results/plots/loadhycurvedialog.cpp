#include "results/plots/loadhycurvedialog.h"

#include <string>
#include <vector>

#include "input/inputstate.h"
#include "results/plots/headcurvesdialogids.h"
#include "results/plots/hycurvesplot.h"
#include "toolkit/dialogs/fieldaccess.h"
#include "toolkit/dialogs/menufield.h"
#include "toolkit/dialogs/wdialog.h"

using namespace headcurves;

void LOADHYCURVEDIALOG() {
    const std::vector<std::string> PILEARRAY = pileMenuItems();
    WDialogLoad(DialogId);
    WDialogSelect(DialogId);
    // Read before anything else changes the dialog. With no option on the toolkit reports the
    // group undefined, and the torsion curve is drawn.
    int ISET = 0;
    WDialogGetRadioButton(AxialOption, &ISET);
    WDialogPutMenu(PileMenu, PILEARRAY, static_cast<int>(PILEARRAY.size()), 1);
    WDialogFieldState(HiddenOption, 3);
    HYCURVESPLOT(ISET == 1 ? 1 : 2);
}

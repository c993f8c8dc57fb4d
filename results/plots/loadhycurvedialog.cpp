#include "results/plots/loadhycurvedialog.h"

#include <string>
#include <vector>

#include "input/inputstate.h"
#include "results/plots/plotdialogids.h"
#include "results/plots/hycurvesplot.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace headcurves;

void LOADHYCURVEDIALOG() {
    const std::vector<std::string> PILEARRAY = pileMenuItems();
    WDialogLoad(DialogId);
    WDialogSelect(DialogId);
    // Read before anything else changes the dialog. No option is on until the user chooses one:
    // the group then reads as undefined (reported) and the torsion curve is drawn.
    int ISET = 0;
    WDialogGetRadioButton(AxialOption, &ISET);
    WDialogPutMenu(PileMenu, PILEARRAY, static_cast<int>(PILEARRAY.size()), 1);
    WDialogFieldState(HiddenOption, 3);
    HYCURVESPLOT(ISET == 1 ? 1 : 2);
}

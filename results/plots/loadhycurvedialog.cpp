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
    // Read before anything else changes the dialog. With no option on yet (a fresh dialog) the
    // torsion curve is drawn, and its option is put on to say so.
    int ISET = 0, identifier = 0;
    if (YYDialogGetRadioButton(AxialOption, ISET, identifier) != 0 || (ISET != 1 && ISET != 2)) {
        WDialogPutRadioButton(TorsionOption);
        ISET = 2;
    }
    WDialogPutMenu(PileMenu, PILEARRAY, static_cast<int>(PILEARRAY.size()), 1);
    WDialogFieldState(HiddenOption, 3);
    HYCURVESPLOT(ISET == 1 ? 1 : 2);
}

/*
 * Copies a stored soil layer from the model arrays into the soil layer dialog and its two pages.
 * INITIALSOILINPUT and DISPLAYSOILLAYER share showBasicPage for the basic page; the advanced page
 * goes through layOutStoredModel, with defaults worked out from the stored strength or from what
 * the basic page shows. Every helper selects the dialog it writes to, so the selection changes
 * along the way and must not be assumed afterwards. Only the dialog is written; the layer itself
 * stays unchanged.
 */
#include "input/soil/displaysoillayer.h"

#include <algorithm>

#include "input/inputstate.h"
#include "input/soil/advantablayout.h"
#include "input/soil/basicpagelayout.h"
#include "input/soil/soildefaults.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soillayerlist.h"
#include "input/soil/soilmodeltable.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

using namespace soillayer;

namespace {

// Page 121 for the stored layer, the class menu and the state of page 122. On opening, a
// strength increment at its default shows 0.0; otherwise the stored increment.
void showBasicPage(int n, int c, bool opening) {
    const int incrementState = DEFAULTSTRENGTH(n) == 1 ? ReadOnly : Enabled;
    // This sets the ranges, so it has to precede the numbers below. A class outside 1 to 4 ends
    // here, with the class menu and tabs untouched.
    if (!layOutBasicPageRows(c, incrementState)) return;
    const bool increment = c == CohesiveSoil || c == RockSoil;
    // When another layer is displayed later, the stored increment is shown even at the default,
    // though read-only.
    if (increment) showStoredNumber(StrengthIncrement, opening && DEFAULTSTRENGTH(n) == 1 ? 0.0 : PYPARA(7, n));
    showStoredNumber(Thickness, LAYERTHK(n));
    WDialogPutCheckBox(WaterBox, WATERTABLE(n));
    if (increment) WDialogPutCheckBox(StrengthDefaultBox, DEFAULTSTRENGTH(n));
    if (c != NullSoil) {
        showStoredNumber(UnitWeight, PYPARA(1, n));
        showStoredNumber(Strength, PYPARA(2, n));
    }
    putBasicPageTexts(c);
    // The class menu and the tabs belong to the parent dialog, not to the page selected so far.
    WDialogSelect(SoilLayerDialog);
    WDialogPutMenu(ClassMenu, soilClassMenu(), 4, c);
    WDialogTabState(Tabs, AdvancedPage, c == NullSoil ? 0 : 1);
    // Only opening goes to the basic page; switching layers leaves the user on the tab in use.
    if (opening && c != NullSoil) WDialogSetTab(Tabs, BasicPage);
}

// Page 122 for the layer's stored model code, when the class offers it.
void layOutStoredModel(int n, int c, int m, const SoilDefaults& d) {
    // The tens digit of a code is its class: 24 fits class 2, while 31 with class 2 leaves the
    // page as it is. That happens when the class menu no longer matches the stored model. Models
    // 51 and 52 pass for each class.
    if (m != 51 && m != 52 && m / 10 != c) return;
    const int dpy = DEFAULTPYPARA(n), ds = DEFAULTSTIFFNESS(n);
    // A slot's meaning depends on the model: slot 3 holds eps50 for the clays, epsRm for 41 and mi
    // for 43. Slot 8 is the depth increment of the stiffness.
    const double r3 = PYPARA(3, n), r4 = PYPARA(4, n), r5 = PYPARA(5, n), r8 = PYPARA(8, n);
    switch (m) {
        case 21: ADVANTABLAYOUTMODEL21(dpy, d.eps50, d.J, r3, r4); break;
        case 22: ADVANTABLAYOUTMODEL22(dpy, d.eps50, d.J, r3, r4); break;
        case 23: ADVANTABLAYOUTMODEL23(dpy, d.eps50, d.J, r3, r4); break;
        case 24: ADVANTABLAYOUTMODEL24(dpy, d.eps50, d.J, d.kClay, r3, r4, r5); break;
        case 25: ADVANTABLAYOUTMODEL25(dpy, d.eps50, d.kClay, r3, r5); break;
        case 31: ADVANTABLAYOUTMODEL31(dpy, d.kSand, r5); break;
        case 32: ADVANTABLAYOUTMODEL32(dpy, d.kSand, r5); break;
        case 33: ADVANTABLAYOUTMODEL33(); break;
        case 41: ADVANTABLAYOUTMODEL41(dpy, ds, d.epsRm, d.em, d.rqd, r3, r4, r5, r8); break;
        case 42: ADVANTABLAYOUTMODEL42(); break;
        // r4 goes before r3 because em is stored in slot 4, as in models 41 and 44, but is shown
        // in the first row.
        case 43: ADVANTABLAYOUTMODEL43(dpy, ds, d.em, d.mi, d.gsi, r4, r3, r5, r8); break;
        case 44: ADVANTABLAYOUTMODEL44(dpy, ds, d.em, d.mur, r4, r5, r8); break;
        case 51: ADVANTABLAYOUTMODEL51(ds, c, r4, r5, r8); break;
        case 52: ADVANTABLAYOUTMODEL52(ds, c, r4, r8); break;
        default: break;
    }
}

void showNameAndColour(int n) {
    WDialogSelect(SoilLayerDialog);
    WDialogColour(ColourSwatch, -1, LAYERCOLOR(n));
    WDialogPutString(LayerName, LAYERNAME(n).trimmed());
}

}  // namespace

void INITIALSOILINPUT() {
    const int n = SELECTEDLAYER;
    if (!isLayerInUse(n)) return;
    showNameAndColour(n);
    const std::vector<std::string> list = layerListEntries(128);
    WDialogPutMenu(LayerList, list, LAYERNO, std::max(n, 1));
    setLayerListButtons();
    showBasicPage(n, LAYERTYPE(n), true);
    // Has to come last: it reads the layer and the class back from the two menus filled above.
    UPDATEADVANTABINPUT();
}

void DISPLAYSOILLAYER(const int& n) {
    if (!isLayerInUse(n)) return;
    showNameAndColour(n);
    const int c = LAYERTYPE(n);
    showBasicPage(n, c, false);
    // Null soil has no p-y parameters, so its advanced page is not laid out.
    if (c < CohesiveSoil || c > RockSoil) return;
    const SoilDefaults d = soilDefaults(c, PYPARA(2, n), WATERTABLE(n), DEFAULTCYCLELOADING);
    // The model code is kept as a real number among the parameters, so 24.0 becomes 24.
    layOutStoredModel(n, c, static_cast<int>(PYPARA(6, n)), d);
}

void UPDATEADVANTABINPUT() {
    WDialogSelect(SoilLayerDialog);
    // Class and layer come from the menus, so a class chosen but not yet stored counts, while the
    // model code below is still the stored one.
    const int c = chosenItemNumber(ClassMenu);
    const int n = chosenItemNumber(LayerList);
    if (!isLayerInUse(n) || c < CohesiveSoil || c > RockSoil) return;
    const int m = static_cast<int>(PYPARA(6, n));
    // Both the strength field and the water box are read from this page, before the layout moves
    // the selection to the advanced page.
    WDialogSelect(BasicPage);
    // A blank strength proposes nothing new: the defaults follow the stored strength.
    double strength = PYPARA(2, n);
    readNumberField(Strength, strength);
    // The GSI proposed is the one a layer shown or a model chosen proposes: a second value here
    // would be stored over the layer's by an OK that edited nothing.
    layOutStoredModel(n, c, m, soilDefaults(c, strength, checkBoxState(WaterBox), DEFAULTCYCLELOADING));
}

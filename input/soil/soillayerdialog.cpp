/*
 * Turns the events of the soil layer dialog into stores, list edits and redisplays. Edits live
 * only in the dialog's fields until SAVESOILPROPS copies them to the arrays, so the order of
 * saving and displaying decides whether they survive. The list entry gives the layer to act on,
 * while SELECTEDLAYER remembers the one whose values are shown. Helpers leave different pages
 * selected, so code that needs the main dialog selects it again first.
 */
#include "input/soil/soillayerdialog.h"

#include "input/inputstate.h"
#include "input/soil/displaysoillayer.h"
#include "input/soil/savesoilprops.h"
#include "input/soil/soillayerids.h"
#include "input/soil/soillayerlist.h"
#include "input/soil/soilmodeltable.h"
#include "input/soil/soilreactions.h"
#include "model/inputpara.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace soillayer;

namespace {

constexpr int CloseRequest = 2;

// A "Set to Default Value" box: its increment field shows the default 0.0 read-only.
void defaultIncrementBox(int page, int box) {
    WDialogSelect(page);
    if (checkBoxState(box) == 1) {
        WDialogFieldState(StrengthIncrement, ReadOnly);
        WDialogPutDouble(StrengthIncrement, 0.0);
    } else {
        // Unticking only unlocks the field; the 0.0 put there stays until the user types another
        // value.
        WDialogFieldState(StrengthIncrement, Enabled);
    }
}

void newListSelection() {
    WDialogSelect(SoilLayerDialog);
    const int chosen = chosenItemNumber(LayerList);
    if (!isLayerInUse(chosen)) return;
    // The list already points at the new layer, but the fields still show the old one. It must be
    // stored under SELECTEDLAYER before the display overwrites them.
    SAVESOILPROPS(SELECTEDLAYER);
    DISPLAYSOILLAYER(chosen);
    rebuildSoilLayerList(chosen);
}

int selectedLayer() {
    WDialogSelect(SoilLayerDialog);
    return chosenItemNumber(LayerList);
}

// Add keeps the edits of the shown layer and appends below the last layer whichever is
// selected; Insert and Delete drop them. Each is refused at its limit, where its button is
// greyed anyway; the buttons are set by the count either way.
void addLayer(int shown) {
    // Comes before the limit check, so the edits are kept even when no layer can be added.
    if (isLayerInUse(shown)) SAVESOILPROPS(shown);
    if (LAYERNO >= MAXLAYERS) {
        setLayerListButtons();
        return;
    }
    // Raised first, so LAYERNO is already the new layer's number in the calls below.
    ++LAYERNO;
    NEWSOILLAYER();
    UPDATELAYERLISTADD(LAYERNO);
    DISPLAYSOILLAYER(LAYERNO);
    setLayerListButtons();
}

// Insert or Delete at entry s: the layers edited, the list rebuilt, the chosen layer shown.
void editLayerList(void (*edit)(const int&), void (*rebuild)(const int&), int s) {
    // The edit routine reports nothing; an unchanged layer count is taken as a refusal, and the
    // list and fields are then left alone.
    const int before = LAYERNO;
    edit(s);
    if (LAYERNO == before) {
        setLayerListButtons();
        return;
    }
    rebuild(s);
    DISPLAYSOILLAYER(SELECTEDLAYER);
    setLayerListButtons();
}

}  // namespace

void openSoilLayerDialog() {
    WDialogLoad(SoilLayerDialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    WDialogSetTab(Tabs, BasicPage);
    INITIALSOILINPUT();
}

bool soilLayerFieldChanged(int field) {
    switch (field) {
        case LayerList: newListSelection(); return true;
        case ClassMenu: CLICKSOILTYPEMENU(); return true;
        case StrengthDefaultBox: defaultIncrementBox(BasicPage, StrengthDefaultBox); return true;
        case StiffnessDefaultBox: defaultIncrementBox(AdvancedPage, StiffnessDefaultBox); return true;
        case WaterBox: CLICKPYDEFAULTOPTION(); return true;
        case ModelMenu: CLICKPYMODELMENU(); return true;
        default: return false;
    }
}

void soilLayerTabChanged(int page) {
    // Runs before the store, so that SAVESOILPROPS reads the page after its update.
    if (page == AdvancedPage) UPDATEADVANTABINPUT();
    const int n = selectedLayer();
    if (n == 0) {
        WMessageBox(0, 4, 1, "Soil layer number shall be supplied", "Soil Layer Number Missing");
        return;
    }
    SAVESOILPROPS(n);
}

bool soilLayerButton(int button) {
    const int n = selectedLayer();
    switch (button) {
        case AddButton: addLayer(n); return false;
        case InsertButton: editLayerList(INSERTLAYERLIST, UPDATELAYERLISTINSERT, n); return false;
        case DeleteButton: editLayerList(DELETELAYERLIST, UPDATELAYERLISTDELETE, n); return false;
        case ApplyButton:
        case OkButton:
        case CloseRequest: break;
        default: return false;
    }
    // Without a valid selection nothing is stored, yet OK and closing still hide the dialog.
    if (isLayerInUse(n)) {
        SAVESOILPROPS(n);
        DISPLAYSOILLAYER(n);
        rebuildSoilLayerList(n);
    }
    if (button == ApplyButton) return false;
    // SAVESOILPROPS leaves one of the pages selected, so the main dialog must be current again
    // before it is hidden.
    WDialogSelect(SoilLayerDialog);
    WDialogHide();
    return true;
}

void rebuildSoilLayerList(int selected) {
    UPDATELAYERLISTCLICKMENU(selected);
    setLayerListButtons();
}

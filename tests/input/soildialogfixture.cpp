#include "tests/input/soildialogfixture.h"

#include <stdexcept>

#include "input/inputstate.h"
#include "input/soil/soillayerdialog.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "platform/userinput.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/dialoglayer.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/numericfield.h"
#include "toolkit/dialogs/tabfield.h"
#include "toolkit/dialogs/wdialog.h"
#include "toolkit/graphics/graphicsstate.h"

void SoilDialog::SetUp() {
    bindDialogLayer();
    res::useCatalogue(nullptr);
    resetToolkitStart();
    WInitialise();
    // Bound before the main window opens, as the program does: the opening sets up the fonts,
    // the default palette and the graphics state, which the pictures and their tests rely on
    // also when a test runs alone.
    YYGraphicsBind();
    WindowOpen({.flags = 7, .width = 1200, .height = 700, .title = "Main"});
    ASSERT_EQ(WInfoError(1), 0);
    DEFAULTNEWINPUTFILE();
    resetInputState();
}

void SoilDialog::TearDown() {
    NumericFieldState = {};
    DialogTable.modalCount = 0;
    WindowCloseAll();
    MessageSlot = {};
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    DialogTable.activeModeless = nullptr;
    plat::processPendingEvents();
    harness::GuiTest::TearDown();
}

void SoilDialog::open(int layer) {
    CURRENTLAYER = layer;
    openSoilLayerDialog();
    plat::processPendingEvents();
    ASSERT_EQ(WInfoError(1), 0);
}

Field& SoilDialog::fieldOf(int dialog, int id) {
    Dialog* d = findDialogById(dialog);
    if (!d || !d->field(id)) throw std::runtime_error("no field " + std::to_string(id));
    return *d->field(id);
}

void SoilDialog::type(int dialog, int id, const std::string& text) {
    Field& f = fieldOf(dialog, id);
    f.text = text;
    f.modified = true;
}

void SoilDialog::tick(int dialog, int id, int state) { fieldOf(dialog, id).check = state; }

void SoilDialog::choose(int dialog, int id, int entry) { fieldOf(dialog, id).current = entry; }

void SoilDialog::setLayer(int layer, int soilClass, int code, int pyDefault, int stiffnessDefault) {
    LAYERTYPE(layer) = soilClass;
    PYPARA(6, layer) = code;
    DEFAULTPYPARA(layer) = pyDefault;
    DEFAULTSTIFFNESS(layer) = stiffnessDefault;
}

std::string SoilDialog::trimmedText(int dialog, int id) {
    std::string s = fieldOf(dialog, id).text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

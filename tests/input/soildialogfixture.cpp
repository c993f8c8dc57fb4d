/*
 * Puts the soil layer dialog into a chosen state and reads it back. open sets the layer, runs the
 * opening and lets pending events through. type, tick and choose then write into the field
 * records, where no handler runs until the test calls one.
 */
#include "tests/input/soildialogfixture.h"

#include <stdexcept>

#include "input/inputstate.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "platform/windows/userinput.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void SoilDialog::SetUp() {
    ProgramTest::SetUp();
    // A fatal failure in the base leaves just the base's SetUp, so it is asked for here.
    if (HasFatalFailure()) return;
    resetInputState();
}

void SoilDialog::open(int layer) {
    // Set before the opening, which shows the layer named here.
    SELECTEDLAYER = layer;
    openSoilLayerDialog();
    plat::processPendingEvents();
    ASSERT_EQ(WInfoError(1), 0);
}

Field& SoilDialog::fieldOf(int dialog, int id) { return harness::dialogField(dialog, id); }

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

#include "tests/harness/programtoolkit.h"

#include <gtest/gtest.h>

#include "model/defaultnewinputfile.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/toolkitlayers.h"

void startProgramToolkit() {
    // A test's debug lines go to its own directory, whatever an earlier test left open.
    YYDebugFileName("");
    // Bound as the program binds them, before the start-up and the main window: the opening
    // sets up the fonts, the default palette and the graphics state, which the pictures and
    // their tests rely on also when a test runs alone.
    bindToolkitLayers();
    res::useCatalogue(nullptr);
    harness::startToolkit();
    WindowOpen({.flags = 7, .width = 1200, .height = 700, .title = "Main"});
    ASSERT_EQ(WInfoError(1), 0);
    DEFAULTNEWINPUTFILE();
}

void stopProgramToolkit() {
    NumericFieldState = {};
    DialogTable.modalCount = 0;
    harness::stopToolkit();
    MessageSlot = {};
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    DialogTable.activeModeless = nullptr;
    plat::processPendingEvents();
}

int drawnElementCount() {
    int drawn = 0;
    for (const RecordedElement& e : ElementRecorder::elements())
        drawn += e.code == 2 || e.code == 5 || e.code == 9 || e.code == 11 || e.code == 15 || e.code == 17 || e.code == 22;
    return drawn;
}

#include "tests/toolkit_editor/editorfixture.h"

#include <stdexcept>

#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/dialogs/table/dialoglayer.h"

void Editor::SetUp() {
    // The dialog layer is bound before the start, as the program binds it.
    bindDialogLayer();
    harness::startToolkit();
    WindowOpen({.flags = 7, .width = 800, .height = 600, .title = "Main"});
    WMessageEnable(EditorChanged, 1);
    plat::processPendingEvents();
}

void Editor::TearDown() {
    harness::stopToolkit();
    res::useCatalogue(nullptr);  // a test may have read its resources from a fixture catalogue
    harness::GuiTest::TearDown();
}

int Editor::openChild(int flags, int parent) {
    WindowOpenChildArgs a{.flags = flags, .width = 640, .height = 400, .title = "Report"};
    if (parent >= 0) a.parent = parent;
    WindowOpenChild(child, a);
    plat::processPendingEvents();
    return child;
}

EditorRecord& Editor::edit(const WEditFileArgs& a) {
    WEditFile(a);
    plat::processPendingEvents();
    harness::takeSlot();  // what the new window's drawing left in the slot
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r) throw std::runtime_error("no editor was made");
    return *r;
}

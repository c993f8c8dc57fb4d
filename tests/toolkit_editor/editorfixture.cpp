#include "tests/toolkit_editor/editorfixture.h"

#include <stdexcept>

#include "platform/userinput.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bartable.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/windowopenchild.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"

void Editor::SetUp() {
    vl::setProcessExitHandler([](int code) { throw std::runtime_error("exit " + std::to_string(code)); });
    resetToolkitStart();
    bindDialogLayer();
    WInitialise();
    WindowOpen({.flags = 7, .width = 800, .height = 600, .title = "Main"});
    WMessageEnable(EditorChanged, 1);
    plat::processPendingEvents();
}

void Editor::TearDown() {
    WindowCloseAll();
    plat::processPendingEvents();
    vl::setProcessExitHandler(nullptr);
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
    take();  // what the new window's drawing left in the slot
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r) throw std::runtime_error("no editor was made");
    return *r;
}

SlotRecord Editor::take() {
    SlotRecord s;
    s.type = -1;
    if (MessageSlot.ready) s = MessageSlot;
    MessageSlot.ready = false;
    MessageSlot.type = 0;
    return s;
}

std::string statusText(int n, int part) {
    plat::StatusBar* bar = statusBarOf(n);
    return bar ? bar->text(part - 1) : std::string();
}

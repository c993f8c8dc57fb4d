/*
 * Builds a grid editing window in a child window and queues clicks for dialogs. openChild stores
 * the window number in child, then edit selects the already loaded dialog and starts the grid over
 * its field; both run pending events before going on. TearDown closes that window before the base
 * class tears down.
 */
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"

#include <gtest/gtest.h>

#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace res {
extern const Catalogue gridWindowTestResources;
}

void GridEditWindows::SetUp() {
    DialogsInMainWindow::SetUp();
    res::useCatalogue(&res::gridWindowTestResources);
}

void GridEditWindows::TearDown() {
    if (child > 0 && WindowTable.frame(child)) WindowCloseChild(child);
    DialogsInMainWindow::TearDown();
}

int GridEditWindows::openChild(int width, int height) {
    WindowOpenChild(child, {.flags = 39, .width = width, .height = height, .title = "Results"});
    plat::processPendingEvents();
    return child;
}

void GridEditWindows::edit(int dialog, int field, int options, int mode) {
    WDialogSelect(dialog);
    WGridEdit(field, std::nullopt, mode, std::nullopt, options);
    plat::processPendingEvents();
    // Takes the message that starting the grid may have left, so a test's own takeSlot does not
    // return it.
    harness::takeSlot();
}

void GridEditWindows::clickLater(int dialog, int field) {
    Dialog* d = findDialogById(dialog);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->field(field), nullptr);
    ASSERT_NE(d->field(field)->control, nullptr);
    plat::postMouse(*d->field(field)->control, plat::MouseAction::Click, 5, 5);
}

/*
 * Starts the toolkit with its graphics layer, then lets the toolkit reach the fixture's own
 * bitmaps through two callbacks. openMainWindow installs these before the window opens, and
 * TearDown takes them out after the toolkit has stopped.
 */
#include "tests/harness/graphicstest.h"

#include "tests/harness/toolkitstart.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/igrselect.h"

namespace harness {

void GraphicsTest::startGraphics() {
    startToolkit();
    bindGraphicsLayer();
    // What a back end's set-up and the elements before answered: a program starts without them.
    DeviceCapabilities = DeviceCapabilitiesType{};
    ElementCells = ElementCellsType{};
}

void GraphicsTest::openMainWindow(int width, int height, const char* title, int slots) {
    GraphicsHooks h;
    // Counts from 1, while the select callback below counts from 0: bitmap 2 here is slot 1 there,
    // both bitmaps[1].
    h.bitmapInUse = [this](int n) { return n >= 1 && n <= 2 && bitmaps[n - 1] != nullptr; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect([this](int slot) { return slot >= 0 && slot < 2 ? bitmaps[slot].get() : nullptr; });
    WindowOpen({.flags = 7, .width = width, .height = height, .title = title});
    GraphicsState.bitmapCount = slots;
    WInfoError(1);
}

void GraphicsTest::TearDown() {
    GraphicsState.bitmapCount = 0;
    stopToolkit();
    // Both callbacks captured this fixture's pointer, so neither may stay installed once the
    // fixture is destroyed.
    setBitmapSelect(nullptr);
    GraphicsHooks h;
    h.bitmapInUse = [](int) { return false; };
    setGraphicsHooks(std::move(h));
    GuiTest::TearDown();
}

}  // namespace harness

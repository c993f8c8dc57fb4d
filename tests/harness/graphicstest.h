#pragma once
// The fixture the graphics, 3D and image tests start from: the toolkit started with the graphics
// layer bound, memory bitmaps of the test standing in for the bitmap table, and the main window
// open. A fixture sets what it checks (the graphics state afresh, the element recorder) between
// startGraphics and openMainWindow, and undoes it before GraphicsTest::TearDown.
#include <memory>

#include "platform/drawing/surface.h"
#include "tests/harness/guiharness.h"

namespace harness {

class GraphicsTest : public GuiTest {
protected:
    void TearDown() override;

    // The toolkit started afresh (see toolkitstart.h) with the graphics layer bound.
    static void startGraphics();
    // Bitmap n (1 or 2) of the table is bitmaps[n - 1], in use while it exists; `slots` of them
    // count as allocated. Then opens the main window with a client of the given size.
    void openMainWindow(int width, int height, const char* title, int slots);

    std::unique_ptr<plat::Surface> bitmaps[2];
};

}  // namespace harness

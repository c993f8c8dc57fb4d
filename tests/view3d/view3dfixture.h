#pragma once
// The 3D pane as the shell lays it out: a main window holding window 1 and window 2, and dialog
// 181 filling window 2; the model of a new project with every display flag on; the debug file
// in the test's directory.
#include <string>
#include <vector>

#include "platform/drawing/surface.h"
#include "tests/harness/guiharness.h"

class View3D : public harness::GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Resizes window 2 to the client pixels given (0 allowed).
    static void resizePane(int width, int height);
    // The picture field 1518's backing image; the bitmap of the picture.
    static const plat::Surface& picture();
    static const plat::Surface& pictureBitmap();
    static std::vector<std::string> debugLines();
    // Memory bitmaps in use.
    static int bitmapsInUse();
};

using harness::Tone;
using harness::toneOf;
// Pixels of the 5 x 5 block around (x, y) with the colour within 40 in each component.
int nearColour(const plat::Surface& s, int x, int y, int colour);

// The largest model: 500 piles of NE 100 on a 25 x 20 grid 1.5 apart (every third raked in x,
// every fifth in z), all shown, 50 layers of 1 m, 50 load cases with all six components.
void makeLargestModel();
// A debug file line that reports an error.
bool hasErrorLine(const std::vector<std::string>& lines);

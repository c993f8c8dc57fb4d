#pragma once
// The pile cap results dialogs 156, 147 and 158 loaded from the program's resources over the
// model of a new project, with the two picture bitmaps made as the shell makes them at a
// project's opening; the tests set the results.
#include <memory>
#include <string>

#include "platform/drawing/surface.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/programtoolkit.h"

struct Field;

class PileCapResults : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Field& field(int dialog, int id);
    // A field's text without its leading and trailing blanks.
    static std::string text(int dialog, int id);
    // The cell of a grid of dialog 147 as it shows, without blanks around it.
    static std::string cell(int grid, int column, int row);

    // The pixel of a bitmap at a point in the current user units.
    static int pixelAt(int bitmap, float x, float y);
    // The dialog shown and drawn as it shows now, in its client's pixels; with VL_SHOT_DIR set
    // it is also written there as <name>.ppm for a look by eye.
    static std::unique_ptr<plat::Surface> shown(int dialog, const std::string& name);
    // The pixel of a picture field in such a drawing at a point in the current user units.
    static int fieldPixel(const plat::Surface& s, int dialog, int field, float x, float y);
};

// Packed colours as surfaces read them (red + 256 green + 65536 blue).
constexpr int rgbOf(int r, int g, int b) { return r + 256 * g + 65536 * b; }

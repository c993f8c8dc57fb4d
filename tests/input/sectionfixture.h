#pragma once
// The section and bending stiffness dialogs over the model of a new project, with the graphics
// layer bound so that their pictures are drawn into the dialogs' fields. The started toolkit,
// the model and the field edits are those of the soil layer dialog's fixture.
#include <memory>
#include <string>

#include "platform/drawing/surface.h"
#include "tests/input/soildialogfixture.h"

class SectionDialogs : public SoilDialog {
protected:
    // Loads and shows a dialog, current: semi-modeless as the shell shows its input dialogs.
    static void show(int dialog, int mode = 3);
    // The dialog as it shows now, in its client's pixels.
    static std::unique_ptr<plat::Surface> render(int dialog);
    // The pixel of the picture field `field` of `dialog` at the user units of the last drawing.
    static int pixelAt(const plat::Surface& s, int dialog, int field, float x, float y);
    // Whether a pixel of that colour lies within `radius` pixels of the point.
    static bool colourNear(const plat::Surface& s, int dialog, int field, float x, float y, int colour,
                           int radius = 1);
    // With VL_SHOT_DIR set, writes the dialog as <dir>/<name>.ppm for a look by eye.
    static void shot(int dialog, const std::string& name);
};

// Packed colours as surfaces read them (red + 256 green + 65536 blue).
inline int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

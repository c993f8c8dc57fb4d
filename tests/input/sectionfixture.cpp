/*
 * Shows a dialog, renders it to a surface and reads colours back at points given in the units of a
 * drawing. A dialog has to be shown before it is rendered, as rendering goes through the host of
 * the dialog found by its number. A point is turned into pixels inside the field and then moved by
 * the field's client area, so the drawing whose units count must be the last one made.
 */
#include "tests/input/sectionfixture.h"

#include <cstdlib>
#include <fstream>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/userinput.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/state/grarea.h"

void SectionDialogs::show(int dialog, int mode) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, mode);
    plat::processPendingEvents();
}

std::unique_ptr<plat::Surface> SectionDialogs::render(int dialog) {
    plat::processPendingEvents();
    return findDialogById(dialog)->host->render();
}

int SectionDialogs::pixelAt(const plat::Surface& s, int dialog, int field, float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    const plat::Rect g = fieldClientArea(fieldOf(dialog, field));
    return s.pixel(g.x + ix, g.y + iy);
}

bool SectionDialogs::colourNear(const plat::Surface& s, int dialog, int field, float x, float y, int colour,
                                int radius) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    const plat::Rect g = fieldClientArea(fieldOf(dialog, field));
    // A square of 2 * radius + 1 pixels a side: 9 pixels for radius 1, 81 for 4.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (s.pixel(g.x + ix + dx, g.y + iy + dy) == colour) return true;
    return false;
}

void SectionDialogs::shot(int dialog, const std::string& name) {
    const char* dir = std::getenv("VL_SHOT_DIR");
    if (!dir) return;
    const std::unique_ptr<plat::Surface> s = render(dialog);
    std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << s->width() << ' ' << s->height() << "\n255\n";
    for (int y = 0; y < s->height(); ++y)
        for (int x = 0; x < s->width(); ++x) {
            const int p = s->pixel(x, y);
            // Red is the low byte of a packed colour, so the bytes go out in the red, green, blue
            // order of a P6 file.
            const char c[3] = {static_cast<char>(p & 0xFF), static_cast<char>(p >> 8 & 0xFF),
                               static_cast<char>(p >> 16 & 0xFF)};
            out.write(c, 3);
        }
}

/*
 * Reads a picture at points converted by the current graphics units, which must still be those of
 * its plot.
 */
#include "tests/results/plotpixels.h"

#include "platform/surface.h"
#include "toolkit/graphics/state/grarea.h"

int pixelAtUnits(const plat::Surface& picture, float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    return picture.pixel(ix, iy);
}

bool colourNearUnits(const plat::Surface& picture, float x, float y, int colour) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    // Pixel (40, 40) searches 38 to 42 both ways for the exact colour.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (picture.pixel(ix + dx, iy + dy) == colour) return true;
    return false;
}

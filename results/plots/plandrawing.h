#pragma once
// What the two plans of the cap results share: the colour models they switch between (palette
// slots for frames and texts, RGB values red + 256 green + 65536 blue for fills and arrows), the
// palette slot of their texts, the frame round the whole picture and the solid outline of the cap.
#include "results/dialog/plotframe.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"

// RGB (131, 0, 0).
inline constexpr int TEXTRED = 32;

inline void paletteColour(int slot) {
    IGrColourMode(8);
    IGrColourN(slot);
}

inline void rgbColour(int colour) {
    IGrColourMode(24);
    IGrColourN(colour);
}

// The frame of the unit window in the frames' grey, solid: absolute lines up from its lower left
// corner and round.
inline void unitFrame(float xmingr, float ymingr, float xmaxgr, float ymaxgr) {
    paletteColour(plotframe::FRAMEGREY);
    IGrLineWidth(1);
    IGrLineType(0);
    IGrMoveTo(xmingr, ymingr);
    IGrLineTo(xmingr, ymaxgr);
    IGrLineTo(xmaxgr, ymaxgr);
    IGrLineTo(xmaxgr, ymingr);
    IGrLineTo(xmingr, ymingr);
}

// The rectangle's four sides in the RGB colour, solid, from the lower left corner.
inline void capOutline(float xmin, float ymin, float xmax, float ymax, int colour, int width) {
    rgbColour(colour);
    IGrLineWidth(width);
    IGrLineType(0);
    IGrMoveTo(xmin, ymin);
    IGrLineTo(xmax, ymin);
    IGrLineTo(xmax, ymax);
    IGrLineTo(xmin, ymax);
    IGrLineTo(xmin, ymin);
}

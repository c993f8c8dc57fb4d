// YYGrWindowFont (textattributes.h): the window font of a kind, bold or italic, and its size.
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "toolkit/graphics/text/textattributes.h"

plat::CanvasFont WindowFont;

void YYGrWindowFont(int kind, int bold, int italic, int& width, int& height) {
    plat::CanvasFont font;
    font.height = plat::fontPixelSize(10);
    switch (kind) {
        case 1: font.face = "Courier New"; break;
        case 2: font.face = "Times New Roman"; break;
        case 3: font.face = "Arial"; break;
        case 4: font.face = "Courier New"; break;
        case 5: font.face = "Symbol"; break;
        case 6: font.face = "Wingdings"; break;
        default: font.face = "System"; break;
    }
    if (kind >= 2 && kind <= 6) {
        if (height > 0) font.height = height;
        font.width = width > 0 ? width : 0;
        font.weight = bold != 0 ? 700 : 400;
        font.italic = italic != 0;
    }
    WindowFont = font;
    // Measured on a scratch surface: the answer depends on the font alone.
    plat::Surface scratch(1, 1);
    plat::Canvas canvas(scratch);
    canvas.setFont(font);
    const plat::TextMetrics m = canvas.textMetrics();
    width = m.averageWidth;
    height = m.height;
}

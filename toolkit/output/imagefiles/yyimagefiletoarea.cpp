/*
 * Converts a rectangle measured from the drawable's bottom edge into the top-down one that
 * YYImageRead expects, together with the translation for the turn, and then has the file drawn on
 * target 0.
 */
#include "toolkit/output/imagefiles/yyimagefiletoarea.h"

#include <string>

#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/output/imagefiles/yyimageread.h"

ImageFileArea imageFileArea(int rotation, int platform, int x1, int y1, int x2, int y2, int h) {
    const bool turned = (rotation == 90 || rotation == 270) && platform >= 4;
    ImageFileArea a{};
    // Flipping the vertical axis makes the larger coordinate the top: with h 100, y1 10 and y2 29,
    // top is 70 and bottom 89. In the turned case x and y trade places first.
    a.left = turned ? y1 : x1, a.right = turned ? y2 : x2;
    a.top = h - (turned ? x2 : y2) - 1, a.bottom = h - (turned ? x1 : y1) - 1;
    // The translation depends on the rotation alone, not on the platform code.
    switch (rotation) {
        case 90: a.dx = x1 + x2 - h, a.dy = h; break;
        case 180: a.dx = x1 + x2, a.dy = 2 * h - y1 - y2; break;
        case 270: a.dx = h, a.dy = h - y1 - y2; break;
        default: a.dx = a.dy = 0; break;
    }
    return a;
}

void YYImageFileToArea(std::string_view name, int rotation, int x1, int y1, int x2, int y2, int sourceKind,
                       int /*width*/, int /*height*/, int stretch, int stretchMode, int& reply, int& detail) {
    int platform = 0;
    YYSystemInfo(16, platform);
    const ImageFileArea a = imageFileArea(rotation, platform, x1, y1, x2, y2, CurrentDrawable.height);
    const std::string file(vl::trimmed(name));
    YYImageRead(sourceKind, 0, a.left, a.top, a.right, a.bottom, stretch, stretchMode, rotation, a.dx, a.dy, reply,
                detail, file.c_str());
}

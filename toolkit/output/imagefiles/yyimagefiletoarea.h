#pragma once
// An image file drawn into a rectangle of the current drawable, turned by a quarter turn or two.
#include <string_view>

// The rectangle x1..x2, y1..y2 in the drawable's pixels with y counted up from its bottom edge;
// rotation 0, 90, 180 or 270. The reader's outcome comes back in reply (0 or an error number)
// and detail; nothing is reported here.
void YYImageFileToArea(std::string_view name, int rotation, int x1, int y1, int x2, int y2, int sourceKind, int width,
                       int height, int stretch, int stretchMode, int& reply, int& detail);

// What the image reader is handed: the rectangle with rows from the top (in the frame before
// the turn when the platform turns images itself, platform code 4) and the turn's translation.
struct ImageFileArea {
    int left, top, right, bottom, dx, dy;
};
ImageFileArea imageFileArea(int rotation, int platform, int x1, int y1, int x2, int y2, int drawableHeight);

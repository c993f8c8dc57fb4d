#pragma once
// Draws an image into a rectangle of a device: the clipboard's image, or a BMP, PCX, PNG or JPEG
// file, stretched to the rectangle or at its own size, turned by 90, 180 or 270 degrees.
#include <optional>

#include "platform/drawing/canvas.h"

// Targets 10 (the printer driver's page) and 11 (the metafile driver's picture) are canvases
// their drivers own; each driver sets its own while it has one (a null canvas: none).
struct ImageReadTarget {
    plat::Canvas* canvas = nullptr;
    std::optional<plat::Rect> clip;  // the target's clip region
};
void setImageReadTarget(int code, ImageReadTarget target);
// The device of target 0 (the current drawable's canvas and clip), 10 or 11; none for others.
ImageReadTarget imageReadTarget(int code);

// kind: 0 the clipboard's image, 1 BMP, 2 PCX, 15 PNG, 19 JPEG; target: 0 the current drawable,
// 10, 11 as above. Rectangle x1..x2, y1..y2 in the target's pixels, rows from the top, given in
// the turned frame. stretch non-zero: the whole image onto the rectangle, smoothly for stretch modes 0
// and 4 (half-tone), by nearest pixels for 1 to 3; else 1:1 from (x1, y1) inside the target's
// clip. A turn maps the frame by x' = a x + c y + dx, y' = b x + d y + dy with (a, b, c, d) =
// (0, -1, 1, 0) for 90, (-1, 0, 0, -1) for 180 and (0, 1, -1, 0) for 270 degrees.
// error: 0; 1 open, 2 read, 3 close failures (secondary: the system's code); 27 an unknown kind or
// an image refused; ZlibFailed zlib's status, JpegFailed the JPEG library's code;
// ClipboardTypeMismatch no image on the clipboard; BitmapPutGetFailed no such target. Nothing is
// drawn after an error.
void YYImageRead(int kind, int target, int x1, int y1, int x2, int y2, int stretch, int stretchMode, int angle,
                 int dx, int dy, int& error, int& secondary, const char* fileName);

#include "toolkit/output/imagefiles/yyimageread.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/output/imagefiles/imagefiledecode.h"

namespace {

std::array<ImageReadTarget, 2> driverTargets;  // 10 and 11

// The file's picture as a surface; error as YYImageRead gives it.
std::unique_ptr<plat::Surface> decodeFile(int kind, const char* name, int& error, int& secondary) {
    DecodedImage image;
    error = decodeImageFile(kind, name, image, secondary);
    if (error != 0) return nullptr;
    std::vector<int> pixels(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()), 0xFFFFFF);
    error = decodedPixels(image, pixels, 0);
    if (error != 0) return nullptr;
    auto surface = std::make_unique<plat::Surface>(image.width(), image.height());
    surface->writePixels({0, 0, image.width(), image.height()}, pixels);
    return surface;
}

// The image turned as the frame's transform turns it.
std::unique_ptr<plat::Surface> turned(const plat::Surface& image, int angle) {
    const int w = image.width(), h = image.height();
    const bool across = angle != 180;
    auto out = std::make_unique<plat::Surface>(across ? h : w, across ? w : h);
    std::vector<int> from(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<int> to(from.size());
    image.readPixels({0, 0, w, h}, from);
    const int tw = out->width();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int tx = 0, ty = 0;
            if (angle == 90) tx = y, ty = w - 1 - x;
            else if (angle == 180) tx = w - 1 - x, ty = h - 1 - y;
            else tx = h - 1 - y, ty = x;
            to[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)] =
                from[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        }
    out->writePixels({0, 0, out->width(), out->height()}, to);
    return out;
}

// The image mirrored left to right and/or top to bottom, as a stretch onto a rectangle of
// negative width or height draws it.
std::unique_ptr<plat::Surface> mirrored(const plat::Surface& image, bool acrossX, bool acrossY) {
    const int w = image.width(), h = image.height();
    auto out = std::make_unique<plat::Surface>(w, h);
    std::vector<int> from(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<int> to(from.size());
    image.readPixels({0, 0, w, h}, from);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tx = acrossX ? w - 1 - x : x, ty = acrossY ? h - 1 - y : y;
            to[static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx)] =
                from[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        }
    out->writePixels({0, 0, w, h}, to);
    return out;
}

// The device rectangle of a rectangle of the turned frame, its corners mapped by the transform.
plat::Rect mapped(const plat::Rect& r, int angle, int dx, int dy) {
    int a = 1, b = 0, c = 0, d = 1;
    if (angle == 90) a = 0, b = -1, c = 1, d = 0;
    else if (angle == 180) a = -1, b = 0, c = 0, d = -1;
    else if (angle == 270) a = 0, b = 1, c = -1, d = 0;
    else dx = dy = 0;
    const int x1 = a * r.x + c * r.y + dx, y1 = b * r.x + d * r.y + dy;
    const int x2 = a * r.right() + c * r.bottom() + dx, y2 = b * r.right() + d * r.bottom() + dy;
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace

void setImageReadTarget(int code, ImageReadTarget target) {
    if (code == 10 || code == 11) driverTargets[static_cast<std::size_t>(code - 10)] = target;
}

ImageReadTarget imageReadTarget(int code) {
    ImageReadTarget device;
    if (code == 0) {
        device.canvas = YYGdiCanvas();
        if (GdiState.clipped) device.clip = GdiState.clip;
    } else if (code == 10 || code == 11) {
        device = driverTargets[static_cast<std::size_t>(code - 10)];
    }
    return device;
}

void YYImageRead(int kind, int target, int x1, int y1, int x2, int y2, int stretch, int stretchMode, int angle,
                 int dx, int dy, int& error, int& secondary, const char* fileName) {
    error = secondary = 0;
    const ImageReadTarget device = imageReadTarget(target);
    if (device.canvas == nullptr) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    std::unique_ptr<plat::Surface> image;
    if (kind == 0) {
        image = plat::clipboardImage();
        if (!image) error = ToolkitError::ClipboardTypeMismatch;
    } else {
        image = decodeFile(kind, fileName ? fileName : "", error, secondary);
    }
    if (error != 0) return;

    // The clipboard's bitmap is copied as it stands, neither turned nor clipped.
    if (kind == 0 || (angle != 90 && angle != 180 && angle != 270)) angle = 0;
    plat::Rect frame = stretch != 0 ? plat::Rect{x1, y1, x2 - x1 + 1, y2 - y1 + 1}
                                    : plat::Rect{x1, y1, image->width(), image->height()};
    // A stretch onto a negative width or height runs leftwards or upwards from the corner and
    // draws the image mirrored.
    if (frame.width < 0 || frame.height < 0) {
        image = mirrored(*image, frame.width < 0, frame.height < 0);
        if (frame.width < 0) frame = {frame.x + frame.width, frame.y, -frame.width, frame.height};
        if (frame.height < 0) frame = {frame.x, frame.y + frame.height, frame.width, -frame.height};
    }
    if (angle != 0) image = turned(*image, angle);
    const plat::Rect to = mapped(frame, angle, dx, dy);
    const plat::Rect from{0, 0, image->width(), image->height()};
    plat::Canvas& canvas = *device.canvas;
    if (stretch != 0) {
        canvas.clearClip();
        if (frame.width > 0 && frame.height > 0) {
            const bool halftone = stretchMode < 1 || stretchMode > 3;
            canvas.stretchBlit(*image, from, to, halftone ? plat::StretchMode::Smooth : plat::StretchMode::Nearest);
        }
    } else {
        // An image file keeps inside the target's clip region; the clipboard's bitmap is copied whole.
        if (device.clip && kind != 0) canvas.setClip(*device.clip);
        else canvas.clearClip();
        canvas.blit(*image, from, {to.x, to.y});
    }
    // The screen's canvas is clipped only around a drawing call; a driver's page keeps the
    // driver's clip region for what the driver draws next.
    if (target != 0 && device.clip) canvas.setClip(*device.clip);
    else canvas.clearClip();
    if (target == 0) YYGdiShow(to);
}

/*
 * Copies a rectangle of the current drawable to the clipboard or into an image file. The clipboard
 * branch reads the pixels at once and ends there. The file branch wraps the capture in a callback
 * and passes it to imageFileWrite, which decides when the pixels are taken.
 */
#include "toolkit/output/imagefiles/yyimagewrite.h"

#include <cerrno>
#include <new>
#include <vector>

#include "platform/drawing/surface.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/output/imagefiles/dib.h"

namespace {

// The screen is true colour: more than 8 bits per pixel count as 256 colours, and a capture has
// 32 bits a pixel.
constexpr int kToolkitColourCount = 256, kCaptureBits = 32;

// The caller has to check that width and height are at least 1: a negative one would become a huge
// unsigned size in the product below. secondary is set just when the buffer cannot be had.
int writeToClipboard(const plat::Surface& surface, int left, int top, int width, int height, int& secondary) {
    std::vector<int> pixels;
    try {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFF);
    } catch (const std::bad_alloc&) {
        secondary = ENOMEM;
        return ToolkitError::ImageSaveApiFailed;
    }
    if (!surface.readPixels({left, top, width, height}, pixels)) return ToolkitError::ImageSaveApiFailed;
    int error = 0;
    YYClipboardPutPixels(pixels, width, height, error);
    return error != 0 ? ToolkitError::ClipboardFailed : 0;
}

}  // namespace

void YYImageWrite(int kind, int left, int top, int right, int bottom, int quality, int resolution, int& error,
                  int& secondary, const char* fileName) {
    error = secondary = 0;
    if (kind != ImageClipboard && kind != ImageBmp && kind != ImagePcx && kind != ImagePng && kind != ImageJpeg)
        return;
    // Both edges belong to the rectangle: left 10 and right 19 give 10 columns.
    const int width = right - left + 1, height = bottom - top + 1;
    const plat::Surface* surface = CurrentDrawable.context;
    if (kind == ImageClipboard) {
        error = surface && width >= 1 && height >= 1 ? writeToClipboard(*surface, left, top, width, height, secondary)
                                                     : ToolkitError::ImageSaveApiFailed;
        return;
    }
    // BMP takes the picture as it is; the others a bitmap of even width.
    const int bitmapWidth = kind == ImageBmp ? width : (width + 1) / 2 * 2;
    // Has to outlive the imageFileWrite call, because the callback fills it and hands out its
    // address.
    Dib dib;
    const DibCapture capture = [&](int& e, int& s) -> const Dib* {
        e = surface ? captureDib(*surface, left, top, width, height, bitmapWidth, dib, s)
                    : ToolkitError::ImageSaveApiFailed;
        return e == 0 ? &dib : nullptr;
    };
    imageFileWrite(kind, width, height, bitmapWidth, kCaptureBits, capture, quality, resolution, kToolkitColourCount,
                   error, secondary, fileName);
}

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

// The screen is true colour: more than 8 bits per pixel count as 256 colours.
constexpr int kToolkitColourCount = 256;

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
    const int width = right - left + 1, height = bottom - top + 1;
    const plat::Surface* surface = CurrentDrawable.context;
    if (!surface || width < 1 || height < 1) {
        error = ToolkitError::ImageSaveApiFailed;
        return;
    }
    if (kind == ImageClipboard) {
        error = writeToClipboard(*surface, left, top, width, height, secondary);
        return;
    }
    // BMP takes the picture as it is; the others a bitmap of even width.
    const int bitmapWidth = kind == ImageBmp ? width : (width + 1) / 2 * 2;
    Dib dib;
    error = captureDib(*surface, left, top, width, height, bitmapWidth, dib, secondary);
    if (error == 0) YYImageWriteDib(kind, dib, width, quality, resolution, kToolkitColourCount, error, secondary, fileName);
}

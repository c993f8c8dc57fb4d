/*
 * Copies rectangles of packed pixels between caller arrays and the surface of the current
 * drawable, either unchanged or mixed with what is already there. The three entry points share
 * CurrentDrawable and preset a failure status, which is cleared only on the way to success, so an
 * early return reports failure by itself. Both writing routines end in showDrawn, because changing
 * the surface does not by itself display the result.
 */
#include "toolkit/output/imagefiles/yycapturepixels.h"

#include <algorithm>
#include <vector>

#include "platform/drawing/surface.h"
#include "platform/windows/client.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"

namespace {

// Both dimensions are tested before the casts, since a negative one would become a huge unsigned
// number. Multiplying as size_t keeps the product of two large ints from overflowing int.
bool fits(std::size_t size, int width, int height) {
    return width >= 1 && height >= 1 && size >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// A window or a dialog field shows what was drawn into its image.
void showDrawn(const plat::Rect& r) {
    if (CurrentDrawable.kind == DrawableField && GrState.target.fieldShow) {
        GrState.target.fieldShow(r);
    } else if (CurrentDrawable.kind == DrawableWindow) {
        const int n = CurrentDrawable.number;
        // The range and null tests must precede the dereference. The surface comparison limits the
        // refresh to a window whose own surface is the one drawn to.
        if (n >= 0 && n <= kMaxChildWindow && WindowTable.client(n) && &WindowTable.client(n)->surface() == CurrentDrawable.context)
            WindowTable.client(n)->showArea(r);
    }
}

// Each product is divided separately and truncated. With s 200, d 100 and t 51 the parts are 160
// and 20, giving 180.
int mixChannel(int s, int d, int t) { return (255 - t) * s / 255 + t * d / 255; }

// A transparency outside 0..255 counts as its nearest end: mixed as it is, it would give
// channels below 0 or above 255 that spill into their neighbours.
int mix(int s, int d, int t) {
    // The mask drops the top byte, which may carry a transparency, so only the three colour
    // channels reach the surface.
    if (t <= 0) return s & 0xFFFFFF;
    if (t >= 255) return d;
    int out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= mixChannel((s >> shift) & 0xFF, (d >> shift) & 0xFF, t) << shift;
    return out;
}

}  // namespace

void YYCapturePixels(std::span<int> pixels, int left, int top, int width, int height, int& status) {
    const plat::Surface* s = CurrentDrawable.context;
    status = ToolkitError::BitmapPutGetFailed;
    if (!s || !fits(pixels.size(), width, height)) return;
    const auto area = pixels.first(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Clearing first is what makes pixels outside the drawable come back as 0, black.
    std::fill(area.begin(), area.end(), 0);
    if (s->readPixels({left, top, width, height}, area)) status = 0;
}

void YYPixelsPut(std::span<const int> pixels, int left, int top, int width, int height, int& status) {
    plat::Surface* s = CurrentDrawable.context;
    status = ToolkitError::BitmapPutGetFailed;
    if (!s || !fits(pixels.size(), width, height)) return;
    if (!s->writePixels({left, top, width, height}, pixels)) return;
    showDrawn({left, top, width, height});
    status = 0;
}

void YYPixelsBlend(std::span<const int> pixels, int left, int top, int width, int height, int drawableWidth,
                   int drawableHeight, int mode, int transparency, int& status) {
    plat::Surface* s = CurrentDrawable.context;
    status = ToolkitError::BitmapPutGetFailed;
    if (!s || !fits(pixels.size(), width, height)) return;
    // Clips the array's rectangle to the drawable. With left -2, width 5 and a wide drawable, x0
    // is 0 and x1 is 2, so w is 3. An empty overlap returns with the failure status still set.
    const int x0 = std::max(left, 0), x1 = std::min(left + width - 1, drawableWidth - 1);
    const int y0 = std::max(top, 0), y1 = std::min(top + height - 1, drawableHeight - 1);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w < 1 || h < 1) return;  // no section of the drawable under the array
    status = 0;
    std::vector<int> section(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (!s->readPixels({x0, y0, w, h}, section)) {
        status = ToolkitError::BitmapPutGetFailed;
        return;
    }
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            int& d = section[static_cast<std::size_t>(i) * static_cast<std::size_t>(w) + static_cast<std::size_t>(j)];
            // Section indexes start at the clipped corner, array indexes at the unclipped one.
            // With left -2 and x0 0, section column 0 takes array column 2; the row stride stays
            // the full width.
            const int v = pixels[static_cast<std::size_t>(i + y0 - top) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(j + x0 - left)];
            const int top8 = (v >> 24) & 0xFF;
            switch (mode) {
                case 0: d = mix(v, d, top8); break;
                case 1: d = mix(v, d, transparency); break;
                case 2: if (top8 != 255) d = mix(v, d, transparency); break;
                default: break;
            }
        }
    }
    if (!s->writePixels({x0, y0, w, h}, section)) {
        status = ToolkitError::BitmapPutGetFailed;
        return;
    }
    showDrawn({x0, y0, w, h});
}

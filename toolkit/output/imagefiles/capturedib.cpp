// captureDib (dib.h): the pixels of a surface's rectangle into a device-independent bitmap.
#include "toolkit/base/toolkiterror.h"
#include "toolkit/output/imagefiles/dib.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "platform/drawing/surface.h"

namespace {
constexpr std::uint8_t kWhite = 0xFF;
}  // namespace

int captureDib(const plat::Surface& surface, int left, int top, int width, int height, int bitmapWidth, Dib& dib,
               int& secondary) {
    secondary = 0;
    // Refused before dib is touched, with secondary left 0; a bitmapWidth below width would let
    // the pixel loop write past the end of a row.
    if (surface.isPage() || width < 1 || height < 1 || bitmapWidth < width) return ToolkitError::ImageSaveApiFailed;
    try {
        dib.header = DibHeader{};
        dib.header.width = bitmapWidth;
        dib.header.height = height;
        dib.header.imageSize = static_cast<std::uint32_t>(dib.stride()) * static_cast<std::uint32_t>(height);
        dib.colourTable.clear();
        // Columns past width keep this fill, since the loop below writes width pixels of each row.
        dib.bits.assign(dib.header.imageSize, kWhite);
        std::vector<int> row(static_cast<std::size_t>(width));
        for (int i = 0; i < height; ++i) {
            // Refilled for every row, so a pixel readPixels does not write comes out white instead
            // of repeating the row above.
            std::fill(row.begin(), row.end(), 0xFFFFFF);
            surface.readPixels({left, top + i, width, 1}, row);
            std::uint8_t* to = dib.rowFromTop(i);
            for (int x = 0; x < width; ++x, to += 4) {
                const int p = row[static_cast<std::size_t>(x)];
                // The packed colour has red in its low byte while the bitmap stores blue first:
                // 0x0000FF, pure red, becomes 0, 0, 255, 0.
                to[0] = static_cast<std::uint8_t>(p >> 16);
                to[1] = static_cast<std::uint8_t>(p >> 8);
                to[2] = static_cast<std::uint8_t>(p);
                to[3] = 0;
            }
        }
    } catch (const std::bad_alloc&) {
        secondary = ENOMEM;
        return ToolkitError::ImageSaveApiFailed;
    }
    return 0;
}

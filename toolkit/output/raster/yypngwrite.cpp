// YYPngWrite (rasterimagewriters.h): the raster image as a PNG file.
#include "toolkit/output/raster/rasterimagewriters.h"

#include <cstring>

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/imagefiles/wuncompress.h"
#include "toolkit/output/imagefiles/yyzlibcompress.h"
#include "toolkit/output/raster/rasterrows.h"
#include "toolkit/output/raster/yyrasterelement.h"

namespace {

bool put(const std::vector<std::uint8_t>& bytes) {
    return YYDriverWrite(2, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// Writes the chunks in the order PNG demands: header, pHYs, a palette for indexed depths, IDAT,
// IEND. The first failed write ends the picture, so no later chunk follows a gap.
void YYPngWrite() {
    const RasterStateType& r = RasterState;
    const bool alpha = r.TransparentBackground != 0;
    const int depth = r.Depth;
    const int colourType = alpha ? 6 : depth == 24 ? 2 : 3;
    // PNG counts bits per sample, so 24-bit colour is given as 8.
    const auto head = pngHead(r.Width, r.Height, depth < 8 ? depth : 8, colourType);
    if (!YYDriverWrite(2, head.data(), static_cast<int>(head.size()))) return;
    const auto phys = pngPhysData(HardcopyState.HardcopyOption(HardcopyOptionCode::ImageDpi));
    if (!put(pngChunk("pHYs", phys.data(), phys.size()))) return;
    if (depth < 24) {
        std::vector<std::uint8_t> plte;
        // Red sits in the lowest byte of a colour value, and PLTE wants red, green, blue.
        auto entry = [&](int rgb) {
            plte.insert(plte.end(), {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb >> 16)});
        };
        // Entry 0 is white and entry 1 black, so a set bit shows as ink.
        if (depth == 1) entry(0xFFFFFF), entry(0);
        if (depth == 4) for (int rgb : GrState.colours.table16) entry(rgb);
        if (depth == 8) for (int rgb : GrState.colours.palette) entry(rgb);
        if (!put(pngChunk("PLTE", plte.data(), plte.size()))) return;
    }

    // The rows from the top, each after its filter byte 0, compressed whole.
    const std::size_t rowBytes = depth == 24 ? (alpha ? 4u : 3u) * static_cast<std::size_t>(r.Width)
                                             : (static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(depth) + 7) / 8;
    // The buffer starts as zeros, which already supplies each row's filter byte. At depth 4 a
    // width of 5 takes (20 + 7) / 8 = 3 bytes, 4 with the filter byte.
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(r.Height));
    std::vector<std::uint8_t> values, row;
    // Row 0 is the bottom of the raster while PNG starts at the top, so y falls as i rises.
    for (int y = r.LastRow, i = 0; y >= 0; --y, ++i) {
        if (depth == 24) {
            rasterRowRgb(y, alpha, row);
        } else {
            rasterRowValues(y, values);
            if (depth == 8) row = values;
            else packRowValues(values, depth, row);
        }
        std::memcpy(raw.data() + static_cast<std::size_t>(i) * (rowBytes + 1) + 1, row.data(), rowBytes);
    }
    // The length goes in as the room available; after the call it is read as the compressed size,
    // with zero or less meaning failure.
    int length = zlibCompressBound(static_cast<int>(raw.size()));
    std::vector<std::uint8_t> idat(static_cast<std::size_t>(length));
    WCompress(raw.data(), idat.data(), static_cast<int>(raw.size()), length);
    if (length <= 0) {
        // No write has failed here, so the error must be set by hand for callers to notice.
        HardcopyState.DriverError = -1;
        return;
    }
    if (!put(pngChunk("IDAT", idat.data(), static_cast<std::size_t>(length)))) return;
    put(pngChunk("IEND", nullptr, 0));
}

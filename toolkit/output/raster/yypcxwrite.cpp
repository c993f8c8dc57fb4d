// YYPcxWrite (rasterimagewriters.h): the raster image as a PCX file.
#include "toolkit/output/raster/rasterimagewriters.h"

#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/yypcxrunwrite.h"
#include "toolkit/output/raster/rasterrows.h"
#include "toolkit/output/raster/yyrasterelement.h"

namespace {

bool failed() { return HardcopyState.DriverError & 1; }

// The file planes of a row: 24-bit colour lanes, 4-bit colour bits, or one plane.
int filePlanes() { return RasterState.Depth == 24 ? 3 : RasterState.Depth == 4 ? 4 : 1; }

}  // namespace

void YYPcxRowEncode(std::vector<std::uint8_t>& buffer, int y, int plane, int bytesPerLine) {
    const RasterStateType& r = RasterState;
    std::vector<std::uint8_t> row;
    if (r.Depth == 24) {
        rasterRowRgb(y, false, buffer);
        row.resize(static_cast<std::size_t>(bytesPerLine));
        for (int x = 0; x < r.Width; ++x) row[static_cast<std::size_t>(x)] = buffer[3 * static_cast<std::size_t>(x) + static_cast<std::size_t>(plane)];
        // The pad byte of an odd row is the plane's lane of the next stored word: the first pixel
        // of the row above, or the spare word after the top row.
        if (bytesPerLine > r.Width) {
            const std::size_t next = static_cast<std::size_t>((static_cast<long long>(y) + 1) * r.WordsPerRow);
            const std::uint32_t word = next < RasterWords.size() ? RasterWords[next] : 0u;
            row[static_cast<std::size_t>(r.Width)] = static_cast<std::uint8_t>(word >> (8 * plane));
        }
    } else {
        rasterRowValues(y, buffer);
        if (r.Depth == 8) {
            row = buffer;
        } else {
            // One bit of the colour value per plane, eight pixels a byte: in one plane a set
            // bit is ink.
            for (auto& v : buffer) v = static_cast<std::uint8_t>(v >> plane & 1u);
            packRowValues(buffer, 1, row);
        }
        row.resize(static_cast<std::size_t>(bytesPerLine), 0);
    }
    pcxRunsEncode(row.data(), bytesPerLine, buffer);
    YYDriverPutBytes(2, buffer.data(), static_cast<int>(buffer.size()), 0);
}

void YYPcxWrite() {
    const RasterStateType& r = RasterState;
    int b = r.Depth >= 8 ? r.Width : (r.Width + 7) / 8;
    b += b % 2;
    std::uint8_t h[128];
    pcxHeader(r.Width, r.Height, filePlanes(), b, HardcopyState.HardcopyOption(HardcopyOptionCode::ImageDpi), h);
    h[1] = r.Depth == 1 ? 3 : 5;
    h[3] = r.Depth >= 8 ? 8 : 1;
    h[68] = 0;  // no palette information
    if (r.Depth == 4)
        for (int i = 0; i < 16; ++i) {
            const int rgb = GrState.colours.table16[static_cast<std::size_t>(i)];
            for (int k = 0; k < 3; ++k) h[16 + 3 * i + k] = static_cast<std::uint8_t>(rgb >> (8 * k));
        }
    YYDriverPutBytes(2, h, 128, 0);
    if (failed()) return;
    std::vector<std::uint8_t> buffer;
    for (int y = r.LastRow; y >= 0; --y) {
        for (int p = 0; p < filePlanes(); ++p) YYPcxRowEncode(buffer, y, p, b);
        if (failed()) return;
    }
    if (r.Depth != 8) return;
    std::vector<std::uint8_t> palette(769);
    palette[0] = 12;
    for (std::size_t i = 0; i < 256; ++i)
        for (std::size_t k = 0; k < 3; ++k) palette[1 + 3 * i + k] = static_cast<std::uint8_t>(GrState.colours.palette[i] >> (8 * k));
    YYDriverPutBytes(2, palette.data(), 769, 0);
}

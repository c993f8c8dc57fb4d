#include "toolkit/output/raster/yyrasterdump.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/core/winitialise.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"
#include "toolkit/output/raster/yydithertables.h"
#include "toolkit/output/raster/yypackbitsrow.h"
#include "toolkit/output/raster/yypclrowpack.h"
#include "toolkit/output/raster/yyrasterprintersetup.h"

namespace {

constexpr std::uint32_t kPatterns[16] = {0xffffffff, 0xbfbff7f7, 0x73ce7cc7, 0xc6ec3373, 0xe7ef7e7f, 0x7377ee67,
                                         0x676ee676, 0x311148c8, 0xeded7777, 0xecec3776, 0x6643ccc8, 0x64641313,
                                         0x3c669999, 0xc663366c, 0x32668ccc, 0x00000000};

bool failed() { return HardcopyState.DriverError & 1; }

void put(int unit, const std::string& bytes) { YYDriverWrite(unit, bytes.data(), static_cast<int>(bytes.size())); }

// Packs dot row y of the current plane eight dots a byte, the first in the top bit; answers the
// number of bytes up to the last one holding a dot.
int packRow(const RasterDotSource& dot, int y, std::vector<unsigned char>& row) {
    const int across = RasterPrinterState.dotsAcross;
    row.assign(static_cast<std::size_t>((across + 7) / 8), 0);
    int used = 0;
    for (int x = 0; x < across; ++x)
        if (dot(x, y)) {
            row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
            used = x / 8 + 1;
        }
    return used;
}

void pagePrinterRows(int unit, const RasterDotSource& dot) {
    RasterPrinterStateType& s = RasterPrinterState;
    const bool fillTail = s.planes > 1 && RasterPrinterModel.scheme == 1 && s.dotsAcross % 8 != 0;
    std::vector<unsigned char> row;
    std::string command;
    for (int y = 0; y < s.dotsDown; ++y) {
        for (int i = 0; i < s.planes; ++i) {
            s.currentPlane = i;
            int count = packRow(dot, y, row);
            // Additive planes: the bits past the last dot are white.
            if (fillTail) row.back() |= static_cast<unsigned char>(0xFF >> (s.dotsAcross % 8));
            const bool last = i == s.planes - 1;
            if (s.compression != 0) YYPclRowPack(row, count, s.compression, last, command);
            else command = pclRowHeader(count, last);
            put(unit, command);
            YYDriverWrite(unit, row.data(), count);
            if (failed()) return;
        }
    }
}

void stylusRows(int unit, const RasterDotSource& dot) {
    RasterPrinterStateType& s = RasterPrinterState;
    const int planesSent = s.planes == 1 ? 1 : s.planes + 1;
    std::vector<unsigned char> row;
    for (int y = 0; y < s.dotsDown; ++y) {
        for (int p = 1; p <= planesSent; ++p) {
            s.currentPlane = 3 - p;
            if (planesSent > 1) put(unit, s.colourSelect[static_cast<std::size_t>(p - 1)]);
            int count = packRow(dot, y, row);
            const int width = 8 * count;
            int compression = 0;
            YYPackBitsRow(row, count, compression);
            const std::string header = std::string{27, '\\'} + static_cast<char>(s.rowOffsetX & 255) +
                                       static_cast<char>((s.rowOffsetX >> 8) & 255) + std::string{27, '.'} +
                                       static_cast<char>(compression) + static_cast<char>(s.unit) +
                                       static_cast<char>(s.unit) + '\1' + static_cast<char>(width & 255) +
                                       static_cast<char>((width >> 8) & 255);
            put(unit, header);
            YYDriverWrite(unit, row.data(), count);
            put(unit, "\r");
            if (failed()) return;
        }
        put(unit, s.rowAdvance);
    }
}

constexpr std::size_t kRowBuffer = 40000;

// The header count of a dot-matrix row of `bytes` bytes: 24-pin printers count columns of three
// bytes, the bracket command set counts its mode byte too.
int dotMatrixCount(std::size_t bytes) {
    const int pins = RasterPrinterModel.pins, family = RasterPrinterModel.family;
    if (family == 4) return static_cast<int>(bytes) + 1;
    return pins == 24 ? static_cast<int>(bytes / 3) : static_cast<int>(bytes);
}

// One pass of one plane of a band: every column's pins / 8 bytes, each byte eight of the pass's
// dot rows from the band's top row `top`, the top one in the top bit, after the left offset. A
// row that fits the buffer goes out trimmed after its last byte with a dot; a longer one goes
// out whole under a header of its full count, the buffer written each time it fills.
void dotMatrixRow(int unit, const RasterDotSource& dot, int top, int q, std::vector<unsigned char>& buffer) {
    const RasterPrinterStateType& s = RasterPrinterState;
    const int bytesPerColumn = RasterPrinterModel.pins / 8;
    const std::size_t total = static_cast<std::size_t>(s.leftOffset) + static_cast<std::size_t>(s.dotsAcross) * static_cast<std::size_t>(bytesPerColumn);
    const bool fits = total <= kRowBuffer;
    if (!fits) put(unit, dotMatrixRowHeader(dotMatrixCount(total)));
    std::size_t filled = 0, used = 0;
    auto append = [&](unsigned char b) {
        if (filled == kRowBuffer) {
            YYDriverWrite(unit, buffer.data(), static_cast<int>(filled));
            filled = 0;
        }
        buffer[filled++] = b;
        if (b) used = filled;
    };
    for (int i = 0; i < s.leftOffset; ++i) append(0);
    for (int x = 0; x < s.dotsAcross; ++x)
        for (int j = 0; j < bytesPerColumn; ++j) {
            unsigned char b = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int y = top + (q - 1) + s.passes * (8 * j + bit);
                if (y < s.dotsDown && dot(x, y)) b |= static_cast<unsigned char>(0x80 >> bit);
            }
            append(b);
        }
    if (!fits) {
        YYDriverWrite(unit, buffer.data(), static_cast<int>(filled));
        return;
    }
    // A 24-pin printer takes its bit image three bytes a column, the bracket command set too:
    // a count ending inside the last column would leave that column's dots to the printer's
    // mercy (cut off, or the row's CR, LF taken as image bytes).
    if (bytesPerColumn == 3) used = (used + 2) / 3 * 3;
    put(unit, dotMatrixRowHeader(dotMatrixCount(used)));
    YYDriverWrite(unit, buffer.data(), static_cast<int>(used));
}

// Bands of pins x passes dot rows.
void dotMatrixBands(int unit, const RasterDotSource& dot) {
    RasterPrinterStateType& s = RasterPrinterState;
    const int band = RasterPrinterModel.pins * s.passes, planesSent = s.planes == 1 ? 1 : s.planes + 1;
    std::vector<unsigned char> buffer(kRowBuffer);
    for (int top = 0; top < s.dotsDown; top += band) {
        for (int q = 1; q <= s.passes; ++q) {
            if (s.passes == 2) put(unit, s.passFeed[static_cast<std::size_t>(q - 1)]);
            for (int p = 1; p <= planesSent; ++p) {
                s.currentPlane = 3 - p;
                if (planesSent > 1) put(unit, s.colourSelect[static_cast<std::size_t>(p - 1)]);
                dotMatrixRow(unit, dot, top, q, buffer);
                put(unit, p == planesSent ? "\r\n" : "\r");
            }
            if (failed()) return;
        }
    }
}

}  // namespace

void YYRasterDump(int unit, const RasterDotSource& dot) {
    const RasterPrinterStateType& s = RasterPrinterState;
    const int family = RasterPrinterModel.family;
    if (!s.start.empty()) put(unit, s.start);
    if (failed()) return;
    if (family == 6) stylusRows(unit, dot);
    else if (family >= 7) pagePrinterRows(unit, dot);
    else dotMatrixBands(unit, dot);
    if (failed()) return;
    put(unit, s.end);
}

std::uint32_t monochromeImagePattern(int code) { return kPatterns[code & 15]; }

bool YYRasterImageDot(int x, int y) {
    const RasterPrinterStateType& s = RasterPrinterState;
    const ImageCaptureAreaType& a = ImageCaptureArea;
    const bool landscape = HardcopyState.ImagePrintOption(HardcopyOptionCode::Orientation) == 1;
    int column = 0, row = 0;
    if (landscape) {
        column = (s.dotsDown - 1 - y) * a.width / std::max(1, s.dotsDown);
        row = x * a.height / std::max(1, s.dotsAcross);
    } else {
        column = a.width * x / std::max(1, s.dotsAcross);
        row = y * a.height / std::max(1, s.dotsDown);
    }
    int red = 0, green = 0, blue = 0;
    YYImagePixelRgb(column, row, red, green, blue);
    const int bit = (x % 8) + 8 * (y % 4);
    int h = 7;  // light everywhere when the tables are missing
    if (DitherTables[0]) {
        const std::size_t at = static_cast<std::size_t>(red / 16 + 16 * (green / 16) + 256 * (blue / 16));
        h = static_cast<int>(((*DitherTables[0])[at] >> bit & 1u) | ((*DitherTables[1])[at] >> bit & 1u) << 1 |
                             ((*DitherTables[2])[at] >> bit & 1u) << 2);
    }
    const bool extreme = h == 0 || h == 7;
    if (s.exchange && extreme) h = 7 - h;
    const int plane = s.currentPlane;
    switch (s.ditherMode) {
        case 1: return h != 7;
        case 2: {
            const bool light = s.exchange && extreme ? std::min({red, green, blue}) < 64 : std::max({red, green, blue}) > 191;
            return monochromeImagePattern(h + (light ? 8 : 0)) >> bit & 1u;
        }
        case 3:
            if (plane < 0) return h == 0;
            return h != 0 && ((7 - h) >> plane & 1);
        case 4: return plane >= 0 && ((7 - h) >> plane & 1);
        case 5: return plane >= 0 && (h >> plane & 1);
        default: return false;
    }
}

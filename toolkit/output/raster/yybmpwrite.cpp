// YYBmpWrite (rasterimagewriters.h): the raster image as a BMP file.
#include "toolkit/output/raster/rasterimagewriters.h"

#include <algorithm>
#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/littleendian.h"
#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/raster/rasterrows.h"
#include "toolkit/output/raster/yyrasterelement.h"

namespace {

// Bit 0 alone counts as failure. The writer asks after each block, so that nothing more is sent
// once one has failed.
bool failed() { return HardcopyState.DriverError & 1; }

// The colour number has red in its low byte, so taking its bytes from the top down gives the blue,
// green, red, zero order of a BMP palette: 255, pure red, becomes 0, 0, 255, 0.
void appendPaletteEntry(std::vector<std::uint8_t>& out, int rgb) {
    out.insert(out.end(), {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb), 0});
}

// Pixels as the file stores them: depth 1 and 4 packed, 8 one byte, 24 blue, green, red.
void fileRow(int y, std::vector<std::uint8_t>& values, std::vector<std::uint8_t>& row) {
    const int depth = RasterState.Depth;
    if (depth == 24) {
        rasterRowRgb(y, false, row);
        // The raster row comes as red, green, blue; exchanging the outer two bytes gives the
        // file's order.
        for (std::size_t i = 0; i + 2 < row.size(); i += 3) std::swap(row[i], row[i + 2]);
        return;
    }
    rasterRowValues(y, values);
    if (depth == 8) row = values;
    else packRowValues(values, depth, row);
}

}  // namespace

// Codes whole groups of four file bytes, not single pixels. Four equal bytes start or lengthen a
// run pair (count, byte); any other group becomes an absolute block of 0, count and the four
// bytes, an even length that needs no filler. Twelve pixels of value 7 at depth 8 grow one pair
// from 4,7 through 8,7 to 12,7, and 0,0 ends the row.
void bmpRunLengthRow(const std::vector<std::uint8_t>& row, int pixels, int depth, std::vector<std::uint8_t>& out) {
    out.clear();
    // Four pixels at depth 8, eight at depth 4.
    const int g = 12 - depth;                    // pixels of a group of four bytes
    // Keeps the count within a byte: it stops at 252 in steps of 4, or at 248 in steps of 8.
    const int limit = depth == 4 ? 247 : 251;    // a pair grows while its count is below
    // Whole groups: the last one may reach past the row into its padding, as readers allow.
    const std::size_t bytes = (static_cast<std::size_t>(pixels) * static_cast<std::size_t>(depth) + 7) / 8;
    // Ten pixels at depth 8 make three groups, so twelve bytes of row are read.
    const std::size_t groups = (bytes + 3) / 4;
    std::size_t lastPair = std::string::npos;    // where the last run pair starts in out
    for (std::size_t k = 0; k < groups; ++k) {
        const std::uint8_t* b = row.data() + 4 * k;
        const bool equal = b[1] == b[0] && b[2] == b[0] && b[3] == b[0];
        if (equal && lastPair != std::string::npos && out[lastPair + 1] == b[0] && out[lastPair] < limit) {
            out[lastPair] = static_cast<std::uint8_t>(out[lastPair] + g);
        } else if (equal) {
            lastPair = out.size();
            out.insert(out.end(), {static_cast<std::uint8_t>(g), b[0]});
        } else {
            out.insert(out.end(), {0, static_cast<std::uint8_t>(g), b[0], b[1], b[2], b[3]});
            // Forgetting the pair keeps a later equal group from being added to a run that lies
            // before this block, which would move its pixels.
            lastPair = std::string::npos;
        }
    }
    out.insert(out.end(), {0, 0});
}

// Sends file header, information header, palette and rows in the order the format needs. Rows go
// bottom first, which is what a positive height means in a BMP and how the raster counts them.
void YYBmpWrite() {
    const RasterStateType& r = RasterState;
    const int depth = r.Depth;
    const int rowBytes = depth == 1 ? (r.Width + 7) / 8 : depth == 4 ? (r.Width + 1) / 2 : depth == 8 ? r.Width : 3 * r.Width;
    // BMP rows fill whole groups of four bytes: 10 pixels at depth 4 take 5 bytes, stored as 8.
    const int padded = (rowBytes + 3) / 4 * 4;
    const int paletteBytes = depth == 1 ? 8 : depth == 4 ? 64 : depth == 8 ? 1024 : 0;
    const bool rle = HardcopyState.HardcopyOption(HardcopyOptionCode::ImageFormat) == 2 && (depth == 8 || depth == 4);
    std::uint8_t head[54];
    // The product is taken in 64 bits so a large image cannot overflow an int. For a run-length
    // file this is only the uncompressed size, since the coded length is not known yet;
    // YYBmpSizesPatch replaces it later.
    bmpFileHeader(static_cast<std::uint32_t>(54 + paletteBytes + static_cast<long long>(padded) * r.Height),
                  static_cast<std::uint32_t>(54 + paletteBytes), head);
    DibHeader info;
    info.width = r.Width, info.height = r.Height;
    info.bitCount = static_cast<std::uint16_t>(depth);
    // The format's codes: 1 for RLE8, 2 for RLE4, 0 for plain rows.
    info.compression = rle ? (depth == 8 ? 1u : 2u) : 0u;
    info.xPelsPerMetre = info.yPelsPerMetre = pelsPerMetre(HardcopyState.HardcopyOption(HardcopyOptionCode::ImageDpi));
    dibHeaderBytes(info, head + 14);
    YYDriverPutBytes(2, head, 54, 0);
    if (failed()) return;

    std::vector<std::uint8_t> palette;
    // Bit 0 is white and bit 1 black, so a raster cleared to zeros is a white page.
    if (depth == 1) appendPaletteEntry(palette, 0xFFFFFF), appendPaletteEntry(palette, 0);
    if (depth == 4) for (int rgb : GrState.colours.table16) appendPaletteEntry(palette, rgb);
    if (depth == 8) for (int rgb : GrState.colours.palette) appendPaletteEntry(palette, rgb);
    YYDriverPutBytes(2, palette.data(), static_cast<int>(palette.size()), 0);
    if (failed()) return;

    std::vector<std::uint8_t> values, row, encoded;
    for (int y = 0; y <= r.LastRow; ++y) {
        fileRow(y, values, row);
        if (rle) {
            // Padded before coding, because bmpRunLengthRow reads whole groups.
            row.resize(static_cast<std::size_t>(padded), 0);
            bmpRunLengthRow(row, r.Width, depth, encoded);
            YYDriverPutBytes(2, encoded.data(), static_cast<int>(encoded.size()), 0);
        } else {
            row.resize(static_cast<std::size_t>(padded), 0);
            YYDriverPutBytes(2, row.data(), padded, 0);
        }
        if (failed()) return;
    }
    if (rle) {
        // The escape pair 0, 1 marks the end of a run-length bitmap.
        const std::uint8_t end[2] = {0, 1};
        YYDriverPutBytes(2, end, 2, 0);
    }
}

void YYBmpSizesPatch(std::string_view fileName, int depth) {
    // Reporting is switched off just for the open, and the last error put back, so a file that
    // cannot be opened leaves no trace in the caller's error state.
    const int mode = WInfoError(InfoError::ReportMode), previous = WInfoError(InfoError::LastError);
    WErrorReportMode(0);
    int handle = -1;
    IFileOpen(fileName, 2, handle);
    WErrorReportMode(mode);
    YYLastErrorSet(previous);
    if (handle < 0) return;
    int size = 0;
    IFileSeek(handle, size, 2);
    std::uint8_t field[4];
    bool ok = true;
    // Offset 2 holds the file size and offset 34 the image size, which leaves out the 54 header
    // bytes and four bytes per palette entry. At depth 8 a file of 5000 bytes has an image of 5000
    // - 1024 - 54 = 3922.
    const std::pair<int, int> fields[2] = {{2, size}, {34, size - 4 * (1 << depth) - 54}};
    for (const auto& [at, value] : fields) {
        int position = at, written = 0;
        IFileSeek(handle, position, 0);
        putLittleEndian32(field, static_cast<std::uint32_t>(value));
        IFileWrite(handle, field, 4, written);
        ok = ok && written == 4;
    }
    IFileClose(handle);
    // Reported after the close, so the handle is released on failure too.
    if (!ok) YYErrorReport(ToolkitError::FileReadWriteFailed, CurrentRoutineName.trimmed());
}

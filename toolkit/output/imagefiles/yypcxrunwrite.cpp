/*
 * Turns a bitmap into the body of a PCX file: each row is split into planes, and each plane is
 * packed into runs in memory and written with one call. pcxHeader fills the caller's 128 bytes and
 * writes nothing, so the caller puts them into the file before it calls pcxRowsWrite. The encoder
 * and the single-run writer share pcxRunAppend, which holds the byte format.
 */
#include "toolkit/output/imagefiles/yypcxrunwrite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "toolkit/base/toolkiterror.h"
#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/imagefileout.h"
#include "toolkit/output/imagefiles/littleendian.h"

namespace {

// A run byte is 192 + count, and 192 + 63 = 255 is the most a byte holds.
constexpr int kLongestRun = 63;

int encodePlane(const std::uint8_t* plane, int n, ImageFileOut& file) {
    std::vector<std::uint8_t> runs;
    pcxRunsEncode(plane, n, runs);
    return file.write(runs.data(), runs.size()) ? 0 : ToolkitError::FileReadWriteFailed;
}

}  // namespace

// count has to be 1 to 63, as 64 would wrap the run byte to 0. A lone 200 becomes 193, 200,
// because a bare byte from 192 up would be read as a run.
void pcxRunAppend(int value, int count, std::vector<std::uint8_t>& out) {
    const std::uint8_t v = static_cast<std::uint8_t>(value);
    if (count != 1 || v >= 192) out.push_back(static_cast<std::uint8_t>(192 + count));
    out.push_back(v);
}

void pcxRunsEncode(const std::uint8_t* bytes, int n, std::vector<std::uint8_t>& out) {
    out.clear();
    if (n <= 0) return;
    int value = bytes[0], count = 1;
    for (int k = 1; k < n; ++k) {
        if (bytes[k] == value) {
            // A full run is put out and count drops to 0 with value kept, so 70 equal bytes give
            // 255, v, 199, v. The zero also tells the later tests that nothing is pending.
            if (++count == kLongestRun) {
                pcxRunAppend(value, count, out);
                count = 0;
            }
        } else {
            if (count != 0) pcxRunAppend(value, count, out);
            value = bytes[k];
            count = 1;
        }
    }
    if (count != 0) pcxRunAppend(value, count, out);
}

int YYPcxRunWrite(int value, int count, ImageFileOut& file) {
    std::vector<std::uint8_t> run;
    pcxRunAppend(value, count, run);
    return file.write(run.data(), run.size()) ? 0 : ToolkitError::FileReadWriteFailed;
}

void pcxHeader(int width, int height, int planes, int bytesPerPlane, int resolution, std::uint8_t* h) {
    std::memset(h, 0, 128);
    h[0] = 10;  // manufacturer
    h[1] = 5;   // version
    h[2] = 1;   // run-length encoding
    h[3] = 8;   // bits per pixel and plane
    // The corners are inclusive, so 640 columns are stored as 639; the first corner stays 0 from
    // the memset.
    putLittleEndian16(h + 8, static_cast<std::uint32_t>(width - 1));
    putLittleEndian16(h + 10, static_cast<std::uint32_t>(height - 1));
    putLittleEndian16(h + 12, static_cast<std::uint32_t>(resolution));
    putLittleEndian16(h + 14, static_cast<std::uint32_t>(resolution));
    h[65] = static_cast<std::uint8_t>(planes);
    putLittleEndian16(h + 66, static_cast<std::uint32_t>(bytesPerPlane));
    putLittleEndian16(h + 68, 1);  // palette information
    putLittleEndian16(h + 70, static_cast<std::uint32_t>(bytesPerPlane));
    putLittleEndian16(h + 72, static_cast<std::uint32_t>(height));
}

int pcxRowsWrite(ImageFileOut& file, const Dib& dib, int planes) {
    const int n = dib.header.width;  // bytes per plane row
    const int bits = dib.header.bitCount;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(n) * static_cast<std::size_t>(planes == 1 ? 1 : 3));
    std::vector<std::uint8_t> rgb(planes == 1 ? 0 : row.size());
    for (int i = 0; i < dib.header.height; ++i) {
        if (planes == 1) {
            dibRowToIndices(dib.rowFromTop(i), n, bits, row.data());
        } else {
            dibRowToRgb(dib.rowFromTop(i), n, bits, dib.header.compression == 3, dib.colourTable, 4, rgb.data());
            // Pixels become planes: with n = 4 the green of pixel 1 moves from rgb[4] to row[5].
            for (int x = 0; x < n; ++x)
                for (int p = 0; p < 3; ++p) row[static_cast<std::size_t>(p * n + x)] = rgb[static_cast<std::size_t>(3 * x + p)];
        }
        for (int p = 0; p < planes; ++p)
            if (encodePlane(row.data() + static_cast<std::ptrdiff_t>(p) * n, n, file))
                return ToolkitError::FileReadWriteFailed;
    }
    if (planes != 1) return 0;
    std::array<std::uint8_t, 769> palette{};
    palette[0] = 12;
    const std::size_t entries = std::min<std::size_t>(256, dib.colourTable.size() / 4);
    for (std::size_t e = 0; e < entries; ++e) {
        palette[1 + 3 * e] = dib.colourTable[4 * e + 2];
        palette[2 + 3 * e] = dib.colourTable[4 * e + 1];
        palette[3 + 3 * e] = dib.colourTable[4 * e];
    }
    return file.write(palette.data(), palette.size()) ? 0 : ToolkitError::FileReadWriteFailed;
}

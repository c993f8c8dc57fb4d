// imageFileWrite and YYImageWriteDib (yyimagewrite.h): a device-independent bitmap as a BMP, PCX,
// PNG or JPEG file, captured where the format's order puts the capture.
#include "toolkit/base/toolkiterror.h"
#include "toolkit/output/imagefiles/yyimagewrite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "toolkit/output/imagefiles/dib.h"
#include "toolkit/output/imagefiles/imagefileout.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/imagefiles/littleendian.h"
#include "toolkit/output/imagefiles/pngbytes.h"
#include "toolkit/output/imagefiles/yycrc32.h"
#include "toolkit/output/imagefiles/yypcxrunwrite.h"
#include "toolkit/output/imagefiles/yyzlibcompress.h"

namespace {

// Writes headers, colour table and bits in file order. 54 is the 14-byte file header plus the
// 40-byte info header, so with a table of 256 entries of 4 bytes the pixels start at 54 + 1024 =
// 1078. The table size is taken from the bytes really held, which keeps that offset in step with
// the table written.
int writeBmp(ImageFileOut& file, const Dib& dib, int resolution) {
    const std::uint32_t table = static_cast<std::uint32_t>(dib.colourTable.size());
    std::uint8_t head[14];
    bmpFileHeader(54 + table + dib.header.imageSize, 54 + table, head);
    DibHeader info = dib.header;
    info.xPelsPerMetre = info.yPelsPerMetre = pelsPerMetre(resolution);
    std::uint8_t infoBytes[40];
    dibHeaderBytes(info, infoBytes);
    // The chain stops at the first failed write. The smaller of the two sizes keeps the read
    // inside bits when the header claims more than is held.
    const bool ok = file.write(head, sizeof head) && file.write(infoBytes, sizeof infoBytes) &&
                    file.write(dib.colourTable.data(), dib.colourTable.size()) &&
                    file.write(dib.bits.data(), std::min<std::size_t>(dib.header.imageSize, dib.bits.size()));
    return ok ? 0 : ToolkitError::FileReadWriteFailed;
}

bool writeChunk(ImageFileOut& file, const char* type, const std::uint8_t* data, std::size_t length) {
    const std::vector<std::uint8_t> chunk = pngChunk(type, data, length);
    return file.write(chunk.data(), chunk.size());
}

// Emits the chunks in an order PNG allows: pHYs and PLTE must both come before IDAT. Bitmaps of 4
// and 8 bits stay indexed (colour type 3), other depths become 8-bit RGB (type 2). width is the
// picture's own and may be less than the bitmap's.
int writePng(ImageFileOut& file, const Dib& dib, int width, int resolution, int& secondary) {
    const int height = dib.header.height;
    const int bits = dib.header.bitCount;
    const bool palette = bits == 4 || bits == 8;
    // Signature and IHDR in one write of 33 bytes.
    const std::array<std::uint8_t, 33> head = pngHead(width, height, bits == 4 ? 4 : 8, palette ? 3 : 2);
    if (!file.write(head.data(), head.size())) return ToolkitError::FileReadWriteFailed;

    const std::array<std::uint8_t, 9> phys = pngPhysData(resolution);
    if (!writeChunk(file, "pHYs", phys.data(), phys.size())) return ToolkitError::FileReadWriteFailed;

    if (palette) {
        const std::size_t entries = bits == 4 ? 16 : 256;
        std::vector<std::uint8_t> plte(3 * entries, 0);
        // Bitmap entries are 4 bytes starting blue, green, red; PLTE wants 3 bytes, red first. An
        // entry is taken only if its three colour bytes lie inside the table: 64 table bytes fill
        // 16 entries, and in an 8-bit image entries 16 to 255 stay black.
        for (std::size_t e = 0; e < entries && 4 * e + 3 <= dib.colourTable.size(); ++e) {
            plte[3 * e] = dib.colourTable[4 * e + 2];
            plte[3 * e + 1] = dib.colourTable[4 * e + 1];
            plte[3 * e + 2] = dib.colourTable[4 * e];
        }
        if (!writeChunk(file, "PLTE", plte.data(), plte.size())) return ToolkitError::FileReadWriteFailed;
    }

    // Every row with filter byte 0, then one compression of the whole.
    const std::size_t rowBytes = bits == 4 ? static_cast<std::size_t>(dib.header.width) / 2
                                 : bits == 8 ? static_cast<std::size_t>(width) : 3 * static_cast<std::size_t>(width);
    // Each row has one more byte for the filter. A 101-pixel picture in a 102-column bitmap takes
    // 51 bytes a row at 4 bits, 101 at 8 and 303 as RGB, so 50 rows at 4 bits need (51 + 1) * 50 =
    // 2600.
    const std::size_t length = (rowBytes + 1) * static_cast<std::size_t>(height);
    if (!pngCompressionFits(length)) {
        secondary = -4;  // zlib's "insufficient memory"
        return ToolkitError::ZlibFailed;
    }
    std::vector<std::uint8_t> raw(length);
    for (int i = 0; i < height; ++i) {
        std::uint8_t* row = raw.data() + static_cast<std::size_t>(i) * (rowBytes + 1);
        row[0] = 0;
        // Indices can be copied as they stand because bitmap and PNG both put the left pixel of a
        // 4-bit pair in the high half.
        if (palette) std::memcpy(row + 1, dib.rowFromTop(i), rowBytes);
        else dibRowToRgb(dib.rowFromTop(i), width, bits, dib.header.compression == 3, dib.colourTable, 4, row + 1);
    }
    // Goes into the compression as the room in idat and comes back as the bytes used, the length
    // IDAT is written with.
    int compressed = zlibCompressBound(static_cast<int>(length));
    std::vector<std::uint8_t> idat(static_cast<std::size_t>(compressed));
    int status = 0;
    YYZlibCompress(raw.data(), idat.data(), static_cast<int>(length), compressed, status);
    if (status != 0) {
        secondary = status;
        return ToolkitError::ZlibFailed;
    }
    if (!writeChunk(file, "IDAT", idat.data(), static_cast<std::size_t>(compressed)))
        return ToolkitError::FileReadWriteFailed;
    return writeChunk(file, "IEND", nullptr, 0) ? 0 : ToolkitError::FileReadWriteFailed;
}

// The JPEG library writes the file by name: the temporary file of `file`. The encoder starts
// before the capture is made.
int writeJpeg(ImageFileOut& file, int width, int height, int quality, int resolution, const DibCapture& capture,
              int& secondary) {
    int status = 0, finishSecondary = 0, captureError = 0;
    YYJpegWriteStart(file.temporaryName().c_str(), width, height, quality, resolution, status, secondary);
    if (status == 0) {
        if (const Dib* dib = capture(captureError, secondary)) {
            std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(width));
            int abort = 0;
            for (int i = 0; i < height && abort == 0; ++i) {
                dibRowToRgb(dib->rowFromTop(i), width, dib->header.bitCount, dib->header.compression == 3,
                            dib->colourTable, 4, rgb.data());
                YYJpegWriteRow(rgb.data(), abort);
            }
        }
    }
    // Kept because YYJpegWriteFinish, which runs even after a failed start or capture, may
    // overwrite status.
    const int started = status;
    YYJpegWriteFinish(status, finishSecondary);
    // The earliest failure wins, and secondary then keeps the value it had from the start or the
    // capture; the finish's codes count only when both went well.
    if (started != 0 || captureError != 0) return started != 0 ? started : captureError;
    secondary = finishSecondary;
    return status;
}

}  // namespace

void imageFileWrite(int kind, int width, int height, int bitmapWidth, int bitCount, const DibCapture& capture,
                    int quality, int resolution, int colourCount, int& error, int& secondary, const char* fileName) {
    error = secondary = 0;
    if (kind != ImageBmp && kind != ImagePcx && kind != ImagePng && kind != ImageJpeg) return;
    const Dib* dib = nullptr;
    const auto take = [&] { return (dib = capture(error, secondary)) != nullptr; };
    // A BMP is made from its capture; the other files exist before theirs.
    if (kind == ImageBmp && !take()) return;
    ImageFileOut file;
    error = file.create(fileName, secondary);
    if (error != 0) return;
    switch (kind) {
        case ImageBmp: error = writeBmp(file, *dib, resolution); break;
        case ImagePcx: {
            const int planes = colourCount >= 256 || bitCount > 8 ? 3 : 1;
            std::uint8_t header[128];
            // The header goes out before the bitmap is asked for, so that bitmap must be exactly
            // bitmapWidth columns wide: pcxRowsWrite takes its bytes per plane from the bitmap
            // itself.
            pcxHeader(width, height, planes, bitmapWidth, resolution, header);
            if (!file.write(header, sizeof header)) error = ToolkitError::FileReadWriteFailed;
            else if (take()) error = pcxRowsWrite(file, *dib, planes);
            break;
        }
        case ImagePng:
            if (take()) error = writePng(file, *dib, width, resolution, secondary);
            break;
        case ImageJpeg: error = writeJpeg(file, width, height, quality, resolution, capture, secondary); break;
    }
    if (error == 2) secondary = file.osError();
    // Only a file written without error is committed. Success clears secondary, which an earlier
    // step may have set.
    if (error == 0) {
        error = file.commit(secondary);
        if (error == 0) secondary = 0;
    }
}

void YYImageWriteDib(int kind, const Dib& dib, int width, int quality, int resolution, int colourCount, int& error,
                     int& secondary, const char* fileName) {
    // The bitmap already exists, so the callback just returns its address and cannot fail. Its own
    // width goes in as bitmapWidth, apart from the picture's width.
    imageFileWrite(kind, width, dib.header.height, dib.header.width, dib.header.bitCount,
                   [&dib](int&, int&) { return &dib; }, quality, resolution, colourCount, error, secondary, fileName);
}

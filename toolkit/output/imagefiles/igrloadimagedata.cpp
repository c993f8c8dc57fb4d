/*
 * Loads a raster image in two identification passes and one decode. IGrLoadImageData first asks
 * IGrFileInfo for the kind alone, then for as many values as that kind needs, and opens the file
 * only after that. YYImageLoad takes those values, picks the decoder, and copies the decoded
 * pixels and palette into the caller's arrays. Its error and secondary codes travel back to
 * IGrLoadImageData, which closes the handle before it reports them.
 */
#include "toolkit/output/imagefiles/igrloadimagedata.h"

#include <algorithm>
#include <array>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/output/imagefiles/bitmapdecode.h"
#include "toolkit/output/imagefiles/jpegdecode.h"
#include "toolkit/output/imagefiles/pcxdecode.h"
#include "toolkit/output/imagefiles/yypngdecode.h"

namespace {

constexpr std::uint32_t kTransparent = 0xFF000000u;

// How many identification values each kind needs; 0 for kinds that are no raster image.
int valuesWanted(int kind) {
    // Icons and cursors need position 14, the data offset that YYImageLoad passes on to find the
    // chosen image. A result of 0 makes IGrLoadImageData refuse the file before opening it.
    switch (kind) {
        case GraphicsFileBmp: return 15;
        case GraphicsFilePcx:
        case GraphicsFilePng:
        case GraphicsFileJpeg: return 6;
        case GraphicsFileIcon:
        case GraphicsFileCursor: return 14;
        default: return 0;
    }
}

}  // namespace

void YYImageLoad(int handle, const ImageInfoValues& info, std::string_view fileName, int options, int& error,
                 int& secondary, std::optional<std::span<int>> pixels, std::optional<std::span<int>> palette) {
    error = secondary = 0;
    const int kind = info[1];
    const bool icon = kind == GraphicsFileIcon || kind == GraphicsFileCursor;
    const std::uint32_t transparency = (options & 1) != 0 ? kTransparent : 0;
    // The caller sized the array from the element; a file of another size would write past it.
    auto fits = [&](long long width, long long height) {
        // The product is taken in 64 bits: 70000 x 70000 is 4,900,000,000, too large for a 32-bit
        // int. Unknown sizes are -1 and fail the first tests. The lambda reads pixels->size(), so
        // call it only when a pixel array was given.
        return width >= 1 && height >= 1 && width * height <= static_cast<long long>(pixels->size());
    };
    if (pixels && !fits(info[2], info[3])) {
        error = ToolkitError::ImageFormatUnsupported;
        return;
    }
    ImageRules rules;
    rules.pixels = pixels.has_value();
    rules.pcxLinesFromHeader = false;
    rules.pcxPaletteMarker = true;
    rules.pcxLastPadOptional = true;
    rules.bmpColoursUsed = false;
    rules.bmpHeaderImageSize = false;
    rules.bmpCompressionByBits = true;
    rules.iconMask = icon && transparency != 0;
    rules.reportUnderCurrentRoutine = true;
    rules.keepCutRows = true;
    rules.pngInflateByWUnCompress = true;
    DecodedImage image;
    switch (kind) {
        case GraphicsFileBmp: error = decodeBitmapImage(handle, BitmapPlace{}, rules, image, secondary); break;
        case GraphicsFileIcon:
        case GraphicsFileCursor:
            // One file may hold several images, so the decoder is given the offset, width and
            // height of the one IGrFileInfo selected.
            error = decodeBitmapImage(handle, {true, info[14], info[2], info[3]}, rules, image, secondary);
            break;
        case GraphicsFilePng: error = YYPngDecode(handle, 0, rules, image, secondary); break;
        case GraphicsFilePcx: error = decodePcx(handle, rules, image); break;
        case GraphicsFileJpeg:
            // With no pixel array nothing is decoded: error stays 0 and the palette step below
            // still runs on an empty image.
            if (!pixels) break;
            error = decodeJpeg(std::string(vl::trimmed(fileName)).c_str(), image, secondary);
            break;
        // error is still 0 here, so a direct caller must check the kind itself.
        default: return;
    }
    // A file cut short inside its rows still gives the caller the rows before the cut.
    const bool cut = error == ToolkitError::FileReadWriteFailed && image.rowsBeforeCut >= 0;
    if (error != 0 && !cut) return;
    if (pixels) {
        // The first check used the identified size; this one uses the decoded size, which decides
        // how much is written.
        if (!fits(image.width(), image.height())) {
            error = ToolkitError::ImageFormatUnsupported;
            return;
        }
        // This result replaces the error of a cut file, so a partial picture can end with 0.
        // Without a pixel array the cut error stays and the next test returns.
        error = decodedPixels(image, *pixels, transparency);
    }
    if (error != 0) return;
    // Entries the file does not supply (all of a grey JPEG's) go out as 0.
    if (palette && info[4] >= 0 && info[4] <= 256) {
        std::array<int, 256> table{};
        decodedPalette(image, table);
        // With 256 colours and room for 16, 16 entries are copied; with 16 colours and room for
        // 256, entries 16 to 255 keep their old contents.
        const std::size_t n = std::min(static_cast<std::size_t>(info[4]), palette->size());
        std::copy_n(table.begin(), n, palette->begin());
    }
}

void IGrLoadImageData(std::string_view name, std::optional<std::span<int>> pixels, std::optional<std::span<int>> palette,
                      std::optional<int> options, std::optional<IconSelection> selection) {
    constexpr const char* kRoutine = "IGrLoadImageData";
    ImageInfoValues info;
    // Positions that IGrFileInfo leaves unwritten must read as unknown.
    info.fill(-1);
    IGrFileInfo(name, std::span<int>(info.data() + 1, 1), 1);
    const int wanted = valuesWanted(info[1]);
    if (wanted == 0) {
        YYErrorReport(ToolkitError::ImageFormatUnsupported, kRoutine);
        return;
    }
    IGrFileInfo(name, std::span<int>(info.data() + 1, static_cast<std::size_t>(wanted)), wanted, selection);
    int handle = -1;
    IFileOpen(name, 0, handle);
    if (handle < 0) return;
    int error = 0, secondary = 0;
    YYImageLoad(handle, info, name, options.value_or(0), error, secondary, pixels, palette);
    IFileClose(handle);
    if (error == 0) return;
    // Only a file that could not be opened names the system's reason; a failed close keeps none.
    if (error == ToolkitError::FileOpenFailed) vl::setFileErrorCode(secondary, 2);
    if (error == ToolkitError::JpegFailed) vl::setSystemErrorCode(secondary);
    YYErrorReport(error, kRoutine);
}

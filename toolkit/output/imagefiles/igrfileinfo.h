#pragma once
// What a graphics file is, told from its bytes alone, and what it gives of its size, colours and
// layout. Any file a user points at may come here, so nothing read from it is trusted: every
// offset and count is checked against the bytes read and the file's size, and a file that fails
// a check keeps the values found so far.
#include <array>
#include <optional>
#include <span>
#include <string_view>

// GraphicsFileKind: -1 missing, unreadable or under 4 bytes, 0 not recognised. The raster codes
// are those of ImageFileKind.
enum GraphicsFileKind : int {
    GraphicsFileMissing = -1,
    GraphicsFileUnknown = 0,
    GraphicsFileBmp = 1,
    GraphicsFilePcx = 2,
    GraphicsFileMetafile = 3,
    GraphicsFileHpgl = 4,
    GraphicsFileHpgl2 = 5,
    GraphicsFileCgm = 6,
    GraphicsFilePostScript = 10,
    GraphicsFilePcl = 11,
    GraphicsFileEscp = 12,
    GraphicsFileEscpRemote = 13,
    GraphicsFileDxf = 14,
    GraphicsFilePng = 15,
    GraphicsFileSvg = 16,
    GraphicsFileIcon = 17,
    GraphicsFileCursor = 18,
    GraphicsFileJpeg = 19,
    GraphicsFileW3d = 20,
};

// ImageInfo positions 1..15 (element 0 unused): 1 kind, 2 width, 3 height, 4 colours or a
// kind's count, 5 variant, 6 bits per pixel, 7 compression, 8 and 9 cursor hot spot, 10 and 11
// dots per inch, 12 icon image compression, 13 info-header size, 14 data offset, 15 BMP row
// order (-1 top row first, 1 bottom row first). Unknown values are -1.
constexpr int ImageInfoCount = 15;
using ImageInfoValues = std::array<int, ImageInfoCount + 1>;

// IconSelection: (a, 0) image number a (outside 1..count: image 1); (a, b) with b != 0 the image
// nearest to width a and height b.
struct IconSelection {
    int a = 1, b = 0;
};

// Writes info[0] (position 1, the kind) always and positions 2..count (count held to 1..15) when
// the file could be read; info must hold count values.
void IGrFileInfo(std::string_view name, std::span<int> info, int count,
                 std::optional<IconSelection> selection = std::nullopt);

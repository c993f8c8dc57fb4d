#pragma once
// Image files into a pixel array the caller owns, without drawing: BMP, icon, cursor, PCX, PNG
// and JPEG. Pixels are packed colours (red + 256 x green + 65536 x blue, transparency in the
// top byte when asked for), row 1 the picture's top whatever the file's row order; pixel (r, c)
// is element (r - 1) x width + c.
#include <optional>
#include <span>
#include <string_view>

#include "toolkit/output/imagefiles/igrfileinfo.h"

// Identifies the file and decodes it. The pixel array's size is its capacity: a picture with
// more pixels is refused with 27 and nothing written. Without a pixel array only the palette
// is read. The palette array gets the file's colours (as many as the kind's colour count, at
// most 256 and no more than it holds) after a successful load of a palette image. options 1:
// transparency wanted (icon AND masks, 32-bit icon and PNG alpha as 255 - alpha). Failures are
// reported under "IGrLoadImageData": ImageFormatUnsupported a kind that is no raster image or
// impossible values, FileReadWriteFailed data missing (and PNG data WUnCompress could not inflate,
// reported there first), JpegFailed, FileOpenFailed and FileCloseFailed as their decoders give them.
void IGrLoadImageData(std::string_view name, std::optional<std::span<int>> pixels = std::nullopt,
                      std::optional<std::span<int>> palette = std::nullopt, std::optional<int> options = std::nullopt,
                      std::optional<IconSelection> selection = std::nullopt);

// Decodes the image of the open toolkit file `handle` (-1: ImageMemorySource) that the values
// describe (kind, size, colours, and for icons the image's compression and offset). error: 0
// or the number; secondary: the system's, zlib's or the JPEG library's code that goes with it.
// A run-length stream that ends early leaves what it decoded in the pixels.
void YYImageLoad(int handle, const ImageInfoValues& info, std::string_view fileName, int options, int& error,
                 int& secondary, std::optional<std::span<int>> pixels, std::optional<std::span<int>> palette);

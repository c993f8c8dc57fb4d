/*
 * Decodes PNG bytes in memory into an existing memory bitmap. After the argument checks, the image
 * info is filled from the bitmap record and two PNG header bytes. YYImageLoad then reads a copy of
 * the data through the shared ImageMemorySource, which is filled just before the call and emptied
 * right after it. The decoded integers are split into bytes for YYBitmapFromPixels.
 */
#include "toolkit/output/imagefiles/yypngresourceload.h"

#include <vector>

#include "toolkit/base/toolkiterror.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/imagefiles/yyimagesource.h"

namespace {
constexpr int kMemorySource = -1;
}  // namespace

void YYPngResourceLoad(int number, int length, int& error, const std::uint8_t* data) {
    error = 0;
    const int slot = number - 1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= MemoryBitmapTable.records.size() ||
        MemoryBitmapTable.records[static_cast<std::size_t>(slot)].width == 0) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    // The 8-byte signature and the 25-byte header chunk make 33 bytes, so the offsets 24 (bit
    // depth) and 25 (colour type) read below exist.
    if (length < 33 || data == nullptr) {
        error = ToolkitError::FileReadWriteFailed;
        return;
    }
    const MemoryBitmapRecord& record = MemoryBitmapTable.records[static_cast<std::size_t>(slot)];
    ImageInfoValues info;
    info.fill(-1);
    info[1] = GraphicsFilePng;
    info[2] = record.width;
    info[3] = record.height;
    const int depth = data[24], colourType = data[25];
    info[6] = colourType == 3 ? depth : 24;
    // A palette image of depth 4 gives 1 << 4 = 16 colours.
    info[4] = colourType == 3 ? (depth <= 8 ? 1 << depth : -1) : 16777216;

    ImageMemorySource.bytes.assign(data, data + length);
    ImageMemorySource.position = 1;
    ImageMemorySource.size = length;
    std::vector<int> pixels(static_cast<std::size_t>(record.width) * static_cast<std::size_t>(record.height));
    int secondary = 0;
    YYImageLoad(kMemorySource, info, "", 0, error, secondary, pixels, std::nullopt);
    // Emptied before the error test, so a failed load leaves no data behind.
    ImageMemorySource = ImageMemorySourceType{};
    if (error != 0) return;
    // Zero-filled: the loop sets three bytes of each pixel and the fourth stays 0.
    std::vector<unsigned char> bytes(4 * pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bytes[4 * i] = static_cast<unsigned char>(pixels[i]);
        bytes[4 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
        bytes[4 * i + 2] = static_cast<unsigned char>(pixels[i] >> 16);
    }
    error = YYBitmapFromPixels(slot, bytes, 0, 0, record.width - 1, record.height - 1);
}

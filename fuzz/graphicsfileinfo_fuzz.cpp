// Feeds arbitrary bytes to the graphics file identification, to the metafile player as an EMF
// and as a WMF with and without a placeable header, through a file as a user would
// point at one, with an icon chosen by number and by size, and to the CGM scan's memory form;
// then to the image loader over the memory source (as a PNG resource reaches it), with and
// without a pixel array, and to the drawing's decoders of every kind with the picture converted
// as the drawing hands it to the platform. Every answer must come without a crash, a leak or a
// sanitizer report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/drawing/canvas.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"
#include "toolkit/output/imagefiles/imagefiledecode.h"
#include "toolkit/output/imagefiles/yycgmfileinfo.h"
#include "toolkit/output/imagefiles/yyimagesource.h"
#include "toolkit/output/metafiles/metafileplayer.h"

namespace {

// Pictures the drawing's pixels are made for; larger ones are decoded but not converted, to keep
// the runs quick.
constexpr long long kConvertedPixels = 1 << 22;

void loadAndDecode(const std::string& name, const std::uint8_t* data, std::size_t size, const int* found) {
    ImageInfoValues info;
    info.fill(-1);
    std::copy(found, found + ImageInfoCount, info.begin() + 1);
    ImageMemorySource.bytes.assign(data, data + size);
    ImageMemorySource.position = 1;
    ImageMemorySource.size = static_cast<int>(size);
    static std::vector<int> pixels(1 << 16), palette(256);
    int error = 0, secondary = 0;
    YYImageLoad(-1, info, name, 1, error, secondary, std::span<int>(pixels), std::span<int>(palette));
    YYImageLoad(-1, info, name, 0, error, secondary, std::nullopt, std::span<int>(palette.data(), 16));
    ImageMemorySource = ImageMemorySourceType{};

    for (const int kind : {1, 2, 15, 19}) {
        DecodedImage image;
        if (decodeImageFile(kind, name.c_str(), image, secondary) != 0) continue;
        const long long count = static_cast<long long>(image.width()) * image.height();
        if (count > kConvertedPixels) continue;
        std::vector<int> drawn(static_cast<std::size_t>(count), 0xFFFFFF);
        decodedPixels(image, drawn, 0);
    }
}

// Played turned into a box of another size, onto a canvas that only counts the calls.
void playMetafiles(std::span<const std::uint8_t> bytes) {
    const MetafilePlacement at{10, 20, 409, 319, 90, 500, 300, std::nullopt};
    for (const MetafileForm form : {MetafileForm::Enhanced, MetafileForm::Windows}) {
        plat::RecordingCanvas canvas(1000, 1000);
        playMetafile(bytes, form, canvas, at);
    }
    if (bytes.size() >= 22) {
        plat::RecordingCanvas canvas(1000, 1000);
        playMetafile(bytes.subspan(22), MetafileForm::Windows, canvas, at);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = "/tmp/graphicsfileinfo_fuzz." + std::to_string(::getpid());
    static const bool removedAtExit = std::atexit([] { std::remove(name.c_str()); }) == 0;
    (void)removedAtExit;
    WErrorReportMode(0);
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int info[ImageInfoCount] = {};
    IGrFileInfo(name, info, ImageInfoCount);
    if (info[0] == GraphicsFileIcon || info[0] == GraphicsFileCursor) {
        IGrFileInfo(name, info, ImageInfoCount, IconSelection{2, 0});
        IGrFileInfo(name, info, ImageInfoCount, IconSelection{32, 32});
    }
    if (size > 0) {
        int pictures = 0, width = 0, height = 0, mode = 0;
        float scale = 0;
        YYCgmFileInfo("", std::span<const std::uint8_t>(data, size), pictures, width, height, mode, scale);
    }
    loadAndDecode(name, data, size, info);
    playMetafiles(std::span<const std::uint8_t>(data, size));
    WInfoError(InfoError::LastError);
    return 0;
}

// Feeds arbitrary bytes to the graphics file identification, through a file as a user would
// point at one, with an icon chosen by number and by size, and to the CGM scan's memory form:
// every answer must come without a crash, a leak or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

#include <unistd.h>

#include "toolkit/base/errorreport.h"
#include "toolkit/output/igrfileinfo.h"
#include "toolkit/output/yycgmfileinfo.h"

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
    WInfoError(1);
    return 0;
}

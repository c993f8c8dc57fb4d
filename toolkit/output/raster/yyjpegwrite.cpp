// YYJpegWrite (rasterimagewriters.h): the raster image as a JPEG file.
#include "toolkit/output/raster/rasterimagewriters.h"

#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/jpegcodec.h"
#include "toolkit/output/raster/yyrasterelement.h"

void YYJpegWrite() {
    const RasterStateType& r = RasterState;
    // The encoder takes packed colours row by row; rows go bottom-up, so the file starts at
    // the picture's top.
    std::vector<int> pixels(static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height));
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.Width) + static_cast<std::size_t>(x)] =
                static_cast<int>(rasterPixel(x, y) & 0xFFFFFFu);
    int status = 0, secondary = 0;
    const std::string name(r.JpegName.trimmed());
    YYJpegEncode(pixels, r.Width, r.Height, HardcopyState.HardcopyOption(HardcopyOptionCode::JpegQuality),
                 HardcopyState.HardcopyOption(HardcopyOptionCode::ImageDpi), 1, status, secondary, name.c_str());
    if (status == 0) return;
    HardcopyState.DriverError = -1;
    if (status == ToolkitError::FileOpenFailed || status == ToolkitError::FileCloseFailed)
        vl::setFileErrorCode(secondary, 2);
    else vl::setSystemErrorCode(secondary);
    YYErrorReport(status, CurrentRoutineName.trimmed());
}

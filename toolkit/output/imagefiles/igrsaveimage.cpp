/*
 * Turns the current graphics area into a pixel rectangle and hands it to YYImageWrite with a kind
 * chosen from the file name. Quality and resolution come from StartupSettings, the area from
 * CurrentDrawable and ClipWindow, so these must be set up before the call.
 */
#include "toolkit/output/imagefiles/igrsaveimage.h"

#include <string>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/imagefiles/yyimagewrite.h"

namespace {

int kindOfName(std::string_view name) {
    if (IStringFirstNonBlank(name) == 0) return ImageClipboard;
    // The four characters are blank-padded and carry no terminating null, hence the view of fixed
    // length and the blank in "bmp ".
    char extension[4];
    IOsFileExtension(name, extension);
    const std::string_view e(extension, 4);
    if (e == "bmp ") return ImageBmp;
    if (e == "pcx ") return ImagePcx;
    if (e == "jpg " || e == "jpeg") return ImageJpeg;
    return ImagePng;
}

}  // namespace

void IGrSaveImage(std::optional<std::string_view> fileName) {
    CurrentRoutineName = "IGrSaveImage";
    if (CurrentDrawable.kind == DrawablePicture) {
        YYErrorReport(ToolkitError::SaveFromMetafile, "IGrSaveImage");
        return;
    }
    const std::string_view name = fileName.value_or("");
    const int kind = kindOfName(name);
    // The graphics area in whole pixels, its rows counted from the top.
    const int height = CurrentDrawable.height;
    const int left = ClipWindow.ileft, right = ClipWindow.iright;
    // ClipWindow counts rows from the bottom: with height 600, itop 599 becomes row 0 and ibottom
    // 0 becomes row 599.
    const int top = height - ClipWindow.itop - 1, bottom = height - ClipWindow.ibottom - 1;
    const std::string file(vl::trimmed(name));
    int error = 0, secondary = 0;
    YYImageWrite(kind, left, top, right, bottom, StartupSettings.jpegQuality, StartupSettings.imageResolution, error,
                 secondary, file.c_str());
    if (error == 0) return;
    // Errors 1 to 3 store secondary as a file error code, the three below as a system error code.
    if (error >= 1 && error <= 3) vl::setFileErrorCode(secondary, 2);
    else if (error == ToolkitError::ZlibFailed || error == ToolkitError::ImageSaveApiFailed || error == ToolkitError::JpegFailed)
        vl::setSystemErrorCode(secondary);
    YYErrorReport(error, "IGrSaveImage");
}

/*
 * Converts the clip window into the shared ImageCaptureArea and starts the dump worker with the
 * functions that capture or transfer those pixels. The area must be filled before that call, since
 * the worker reads it from there. A picture drawable is refused before any shared state changes.
 */
#include "toolkit/output/imageprint/igrprintimage.h"

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imagefiles/yycapturepixels.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"

void IGrPrintImage(std::optional<std::string_view> file, std::optional<std::string_view> title,
                   std::string_view proposedPdf) {
    if (CurrentDrawable.kind == DrawablePicture) {
        YYErrorReport(ToolkitError::PrintFromMetafile, "IGrPrintImage");
        return;
    }
    CurrentRoutineName = "IGrPrintImage";
    ImageCaptureAreaType& a = ImageCaptureArea;
    a.drawableHeight = CurrentDrawable.height;
    a.left = ClipWindow.ileft;
    a.right = ClipWindow.iright;
    // Clip rows count from the bottom, capture rows from the top. In a drawable 100 high, itop 79
    // and ibottom 20 give top 20, bottom 79 and height 60.
    a.top = a.drawableHeight - 1 - ClipWindow.itop;
    a.bottom = a.drawableHeight - 1 - ClipWindow.ibottom;
    a.width = a.right - a.left + 1;
    a.height = a.bottom - a.top + 1;
    YYImageDumpWorker(YYCapturePixels, YYPrinterImageTransfer, file, title, proposedPdf);
}

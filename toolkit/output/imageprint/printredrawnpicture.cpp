/*
 * Prints by running the drawing routine again with its bitmap redirected to a printer page. The
 * order is fixed: check the bitmap, open the document, redirect, draw, restore, end the document.
 * Other print devices go through IGrPrintImage instead.
 */
#include "toolkit/output/imageprint/printredrawnpicture.h"

#include "platform/drawing/surface.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yyprinterdocument.h"
#include "toolkit/output/imageprint/igrprintimage.h"
#include "toolkit/output/imageprint/yyimagedumpworker.h"

void printPictureRedrawn(int bitmap, const std::function<void()>& draw, std::optional<std::string_view> file,
                         std::optional<std::string_view> title, std::string_view proposedPdf) {
    if (HardcopyState.ImagePrintDevice != HardcopyDevice::Printer) return IGrPrintImage(file, title);
    CurrentRoutineName = "IGrPrintImage";
    // Checked before the document is opened, so an unusable bitmap leaves no document to end.
    const plat::Surface* source = selectableBitmap(bitmap);
    if (!source) return YYErrorReport(ToolkitError::BitmapPutGetFailed, "IGrPrintImage");
    // The failure has already been reported there.
    if (!YYImagePrinterDocument(file, title, proposedPdf)) return;
    if (std::unique_ptr<plat::Surface> picture = YYPrinterDocumentPicture(source->width(), source->height())) {
        redirectBitmap(bitmap, picture.get());
        draw();
        // The redirection must end while the page surface still exists; it is destroyed when this
        // block is left.
        redirectBitmap(bitmap, nullptr);
        YYGdiForget(picture.get());
    } else {
        YYErrorReport(ToolkitError::ImageTransferFailed, "IGrPrintImage");
    }
    // An opened document is ended even when it got no page.
    if (!YYPrinterEndDocument()) YYErrorReport(ToolkitError::FileReadWriteFailed, "IGrPrintImage");
}

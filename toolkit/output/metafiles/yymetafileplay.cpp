#include "toolkit/output/metafiles/yymetafileplay.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/imagefiles/yyimageread.h"
#include "toolkit/output/metafiles/metafileplayer.h"

namespace {

// The picture's bytes: the clipboard's EMF, or the file's; error as YYMetafilePlay gives it.
std::vector<std::uint8_t> source(std::string_view name, int& error) {
    std::vector<std::uint8_t> bytes;
    if (name.empty()) {
        const auto data = plat::clipboardData("image/x-emf");
        if (!data) error = ToolkitError::ClipboardTypeMismatch;
        else bytes.assign(data->begin(), data->end());
        return bytes;
    }
    // Only a regular file opens: a folder would read as no metafile, a named pipe wait for ever.
    int handle = -1, osError = 0;
    YYFileCreate(0, handle, osError, std::string(name).c_str());
    if (handle < 0) {
        error = ToolkitError::FileOpenFailed;
        return bytes;
    }
    int size = 0, start = 0;
    YYFileSeek(handle, size, 2, osError);
    if (osError == 0) YYFileSeek(handle, start, 0, osError);
    if (osError == 0 && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        int got = 0;
        YYFileReadBytes(handle, bytes.data(), size, got, osError);
        bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    YYFileClose(handle);
    return bytes;
}

}  // namespace

void YYMetafilePlay(int format, int left, int top, int right, int bottom, int target, int rotation, int dx, int dy,
                    int& error, std::string_view name) {
    error = 0;
    const ImageReadTarget device = imageReadTarget(target);
    if (!device.canvas) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    std::vector<std::uint8_t> bytes = source(name, error);
    if (error != 0) return;
    if (name.empty()) format = 2;  // the clipboard holds enhanced metafiles only
    std::span<const std::uint8_t> picture(bytes);
    if (format == 1) {
        if (picture.size() < 22) {
            error = ToolkitError::FileReadWriteFailed;
            return;
        }
        picture = picture.subspan(22);
    }
    MetafilePlacement at{left, top, right, bottom, 0, 0, 0, device.clip};
    // The printer's page counts from the paper's corner, the box from the picture's.
    if (target == 10) {
        at.left -= PrinterDc.WindowOrgX, at.right -= PrinterDc.WindowOrgX;
        at.top -= PrinterDc.WindowOrgY, at.bottom -= PrinterDc.WindowOrgY;
    }
    // Only the systems with world transforms turn and shift the picture.
    if (DisplayInfo.ntPlatform && (rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270))
        at.rotation = rotation, at.dx = dx, at.dy = dy;
    const MetafileForm form = format == 2 ? MetafileForm::Enhanced : MetafileForm::Windows;
    if (!playMetafile(picture, form, *device.canvas, at)) error = ToolkitError::FileReadWriteFailed;
    // The drawing layer's font is the device's again; its next stroke makes its pen again.
    for (DcDrawState* dc : {&PrinterDc, &MetafileDc}) {
        if (dc->DeviceContext != device.canvas) continue;
        dc->PenMadeWith.fill(-1);
        if (dc->HasFont) device.canvas->setFont(dc->Font);
    }
    if (target == 0 && error == 0) YYGdiShow({0, 0, device.canvas->width(), device.canvas->height()});
}

/*
 * Decodes an image file into the caller's pixel vector with error reporting silenced, then turns
 * the outcome into the element's reply cells.
 */
#include "toolkit/output/drivers/elementimage.h"

#include <span>

#include "toolkit/base/errorreport.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/imagefiles/decodedimage.h"
#include "toolkit/output/imagefiles/igrloadimagedata.h"

bool loadElementImage(std::vector<int>& pixels, int width, int height) {
    // The product is formed in 64 bits, so that two large sides cannot wrap round and pass the
    // limit.
    if (static_cast<long long>(width) * height > kImagePixelLimit) {
        ElementReply() = 27;
        return false;
    }
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const int previous = WInfoError(InfoError::LastError), mode = WInfoError(InfoError::ReportMode);
    WErrorReportMode(0);
    IGrLoadImageData(OutputName().trimmed(), std::span<int>(pixels));
    const int error = WInfoError(InfoError::LastError);
    // Restored before the result is tested, so both exits leave the report mode as they found it.
    WErrorReportMode(mode);
    if (error != 0) {
        ElementReply() = error;
        ElementCount() = WInfoError(InfoError::SecondaryValue1);  // the system's reason
        YYLastErrorSet(error);
        return false;
    }
    ElementReply() = 0;
    YYLastErrorSet(previous);
    return true;
}

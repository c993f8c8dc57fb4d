/*
 * Sends an image file to the decoder for the given kind: BMP and JPEG decoders take the name,
 * while PCX and PNG ones read from a handle opened and closed here.
 */
#include "toolkit/output/imagefiles/imagefiledecode.h"

#include "toolkit/base/ifile.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/output/imagefiles/bitmapdecode.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"
#include "toolkit/output/imagefiles/jpegdecode.h"
#include "toolkit/output/imagefiles/pcxdecode.h"
#include "toolkit/output/imagefiles/yypngdecode.h"

int decodeImageFile(int kind, const char* name, DecodedImage& image, int& secondary) {
    switch (kind) {
        case GraphicsFileBmp: return YYBmpFileRead(name, image, secondary);
        case GraphicsFileJpeg: return decodeJpeg(name, image, secondary);
        case GraphicsFilePcx:
        case GraphicsFilePng: {
            int handle = -1;
            YYFileCreate(0, handle, secondary, name);
            // No handle was obtained, so there is nothing to close; secondary keeps what
            // YYFileCreate stored.
            if (handle < 0) return ToolkitError::FileOpenFailed;
            const int error = kind == GraphicsFilePcx ? decodePcx(handle, ImageRules{}, image)
                                                      : YYPngDecode(handle, 0, ImageRules{}, image, secondary);
            // The decoder's result is held in error so that the handle is closed on failure too.
            YYFileClose(handle);
            return error;
        }
        default: return ToolkitError::ImageFormatUnsupported;
    }
}

/*
 * Decodes a JPEG file row by row into a 24-bit bitmap, using the codec's shared state between its
 * start and finish. The finish runs whatever happened before it, so the file is closed on each
 * path.
 */
#include "toolkit/output/imagefiles/jpegdecode.h"

#include "toolkit/output/imagefiles/jpegcodec.h"

int decodeJpeg(const char* name, DecodedImage& image, int& secondary) {
    int width = 0, height = 0, components = 0, status = 0;
    YYJpegReadStart(name, width, height, components, status, secondary);
    int result = status;
    if (result == 0) result = components == 1 || components == 3 ? startDecodedImage(image, width, height, 24, 0) : 27;
    if (result == 0) result = allocateDecodedRows(image);
    if (result == 0) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
        int abort = 0;
        for (int r = 0; r < height; ++r) {
            YYJpegReadRow(row.data(), abort);
            // The status is not set here; the finish reports the recorded fatal error.
            if (abort != 0) break;
            std::uint8_t* out = image.dib.rowFromTop(r);
            for (int x = 0; x < width; ++x, out += 3) {
                const std::uint8_t* p = row.data() + static_cast<std::ptrdiff_t>(x) * components;
                // The bitmap stores blue, green, red; a grey sample is repeated for all three.
                out[0] = p[components == 3 ? 2 : 0];
                out[1] = p[components == 3 ? 1 : 0];
                out[2] = p[0];
            }
        }
    }
    int finished = 0, finishedSecondary = 0;
    YYJpegReadFinish(finished, finishedSecondary);
    // The earlier error wins: finishing with rows unread makes the library fail too, which would
    // hide the real cause.
    if (result != 0) return result;
    secondary = finishedSecondary;
    return finished;
}

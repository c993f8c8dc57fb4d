/*
 * Reads and writes JPEG files through one global state, so a new operation first releases whatever
 * the previous one left open. Each operation runs start, rows, finish; the whole-image functions
 * at the end are loops over those same row calls. Library calls run inside guarded(), and a fatal
 * error lands in YYJpegErrorExit, which records the message, sets the abort flag and jumps back.
 * The row functions then do nothing but report the flag, while the finish still destroys the
 * library object, closes the file and turns the record into a status.
 */
#include "toolkit/output/imagefiles/jpegcodec.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "toolkit/base/errorreport.h"

namespace {

constexpr std::size_t kMessageLength = 200;

// The codec's one set of globals: reading and writing share the error fields, the abort flag
// and the row buffer.
struct JpegCodecState {
    jpeg_decompress_struct decoder;
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    bool decoderMade, encoderMade;
    std::FILE* input;
    std::FILE* output;
    int messageCode;
    int abortFlag;
    // It goes when the library object is destroyed, so both finishes set the pointer to null.
    // Non-null also means that the start ran to its end.
    JSAMPARRAY row;          // one row, from the library's image pool
    int rowLength;           // samples per row
    std::jmp_buf jump;       // where the fatal-error handler returns to
    bool guarded;            // a library call is running under the jump
};
JpegCodecState jpeg{};

// Runs library calls so that a fatal error comes back here: false when it did. The calls must
// keep no object with a destructor alive (the jump skips their frames).
template <class Step>
[[gnu::noinline]] bool guarded(const Step& step) {
    // setjmp gives 0 on the first pass and 1 when YYJpegErrorExit jumps here. The jump is valid
    // only while this frame is live, which is why the flag is cleared on both ways out.
    if (setjmp(jpeg.jump) != 0) {
        jpeg.guarded = false;
        return false;
    }
    jpeg.guarded = true;
    step();
    jpeg.guarded = false;
    return true;
}

int recordedStatus(int& secondary) {
    // A warning alone leaves the abort flag at 0 but still has a message code, so a picture read
    // to its end can come back as JpegFailed. With nothing recorded, secondary is left as it was.
    if (jpeg.messageCode == 0 && jpeg.abortFlag == 0) return 0;
    secondary = jpeg.messageCode;
    return ToolkitError::JpegFailed;
}

void closeFile(std::FILE*& file, int& status, int& secondary) {
    if (!file) return;
    // An earlier status wins over the close error. The pointer is cleared even when fclose fails,
    // because the stream may not be used again.
    if (std::fclose(file) != 0 && status == 0) {
        status = ToolkitError::FileCloseFailed;
        secondary = errno;
    }
    file = nullptr;
}

std::FILE* openFile(const char* name, const char* mode, int& status, int& secondary) {
    std::FILE* f = std::fopen(name, mode);
    if (!f) {
        status = ToolkitError::FileOpenFailed;
        secondary = errno;
    }
    return f;
}

// A new operation: nothing recorded, the standard error manager with our two handlers. An
// operation its caller left open is released first.
void beginOperation() {
    int status = 0, secondary = 0;
    // Objects are destroyed before the error manager they point to is set up anew and before their
    // files are closed. Errors from this cleanup are dropped: the local status is discarded and
    // the record is cleared below.
    if (jpeg.encoderMade) guarded([] { jpeg_destroy_compress(&jpeg.encoder); });
    if (jpeg.decoderMade) guarded([] { jpeg_destroy_decompress(&jpeg.decoder); });
    jpeg.encoderMade = jpeg.decoderMade = false;
    closeFile(jpeg.input, status, secondary);
    closeFile(jpeg.output, status, secondary);
    jpeg.messageCode = 0;
    jpeg.abortFlag = 0;
    jpeg.row = nullptr;
    jpeg.rowLength = 0;
    vl::jpegLastMessage().clear();
    // This fills in the whole handler table, so the two replacements have to follow it.
    jpeg_std_error(&jpeg.errors);
    jpeg.errors.error_exit = YYJpegErrorExit;
    jpeg.errors.output_message = YYJpegOutputMessage;
}

// Opens the file and reads its header into a new decoder; false when the file cannot be
// opened (status 1) or the library gave up.
bool readHeader(const char* name, int& status, int& secondary) {
    beginOperation();
    status = secondary = 0;
    jpeg.input = openFile(name, "rb", status, secondary);
    if (!jpeg.input) return false;
    // Creating the decoder can itself fail, so the error manager must be attached before the call.
    // decoderMade is set only after creation succeeds, and a finish then knows whether there is
    // something to destroy.
    jpeg.decoder.err = &jpeg.errors;
    return guarded([] {
        jpeg_create_decompress(&jpeg.decoder);
        jpeg.decoderMade = true;
        jpeg_stdio_src(&jpeg.decoder, jpeg.input);
        jpeg_read_header(&jpeg.decoder, TRUE);
    });
}

int densityInDotsPerInch(int unit, int density) {
    if (unit == 1) return density;
    // Dots per centimetre: 118 gives 299.72, returned as 299.
    if (unit == 2) return static_cast<int>(density * 2.54);
    return 0;
}

}  // namespace

void YYJpegOutputMessage(jpeg_common_struct* info) {
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    // A later message replaces an earlier one, so a fatal error after a warning is the one
    // reported.
    jpeg.messageCode = info->err->msg_code;
    vl::jpegLastMessage().assign(text, std::min(std::strlen(text), kMessageLength));
}

void YYJpegErrorExit(jpeg_common_struct* info) {
    jpeg.abortFlag = 1;
    YYJpegOutputMessage(info);
    // Every library call runs guarded; the library must not go on after a fatal error.
    if (jpeg.guarded) std::longjmp(jpeg.jump, 1);
}

void YYJpegWriteStart(const char* name, int width, int height, int quality, int resolution, int& status,
                      int& secondary) {
    beginOperation();
    status = secondary = 0;
    jpeg.output = openFile(name, "wb", status, secondary);
    if (!jpeg.output) return;
    jpeg.encoder.err = &jpeg.errors;
    guarded([&] {
        jpeg_create_compress(&jpeg.encoder);
        jpeg.encoderMade = true;
        jpeg_stdio_dest(&jpeg.encoder, jpeg.output);
        jpeg.encoder.image_width = static_cast<JDIMENSION>(width);
        jpeg.encoder.image_height = static_cast<JDIMENSION>(height);
        jpeg.encoder.input_components = 3;
        jpeg.encoder.in_color_space = JCS_RGB;
        // The defaults depend on the input colour space, so that is set before; they also reset
        // density and quality, so those are set after.
        jpeg_set_defaults(&jpeg.encoder);
        jpeg.encoder.density_unit = 1;
        jpeg.encoder.X_density = static_cast<UINT16>(resolution);
        jpeg.encoder.Y_density = static_cast<UINT16>(resolution);
        jpeg_set_quality(&jpeg.encoder, quality, TRUE);
        jpeg_start_compress(&jpeg.encoder, TRUE);
        // Three samples per pixel: a width of 100 needs a row of 300 bytes.
        jpeg.rowLength = 3 * width;
        jpeg.row = (*jpeg.encoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg.encoder), JPOOL_IMAGE,
                                                     static_cast<JDIMENSION>(jpeg.rowLength), 1);
    });
    status = recordedStatus(secondary);
}

void YYJpegWriteRow(const std::uint8_t* row, int& abort) {
    // After a failed open nothing is written and abort comes back 0, so the caller has to check
    // the start's status rather than rely on this flag.
    if (jpeg.abortFlag == 0 && jpeg.encoderMade && jpeg.row) {
        std::memcpy(jpeg.row[0], row, static_cast<std::size_t>(jpeg.rowLength));
        guarded([] { jpeg_write_scanlines(&jpeg.encoder, jpeg.row, 1); });
    }
    abort = jpeg.abortFlag;
}

void YYJpegWriteFinish(int& status, int& secondary) {
    status = secondary = 0;
    if (jpeg.encoderMade) {
        // Finishing writes out the library's remaining data, so it precedes both the destroy and
        // the close. If fewer rows than the height were written, the library raises a fatal error
        // here, which the status below reports.
        if (jpeg.abortFlag == 0) guarded([] { jpeg_finish_compress(&jpeg.encoder); });
        guarded([] { jpeg_destroy_compress(&jpeg.encoder); });
        jpeg.encoderMade = false;
    }
    jpeg.row = nullptr;
    closeFile(jpeg.output, status, secondary);
    if (status == 0) status = recordedStatus(secondary);
}

void YYJpegReadStart(const char* name, int& width, int& height, int& components, int& status, int& secondary) {
    width = height = components = 0;
    if (!readHeader(name, status, secondary)) {
        // Without an open error, a false result means that the library jumped out, and its message
        // supplies the status.
        if (status != 1) status = recordedStatus(secondary);
        return;
    }
    guarded([&] {
        jpeg.decoder.do_fancy_upsampling = FALSE;
        jpeg.decoder.do_block_smoothing = FALSE;
        jpeg_start_decompress(&jpeg.decoder);
        // The sizes are stored only once decompression has started; after an earlier fatal error
        // the caller sees zeros.
        width = static_cast<int>(jpeg.decoder.output_width);
        height = static_cast<int>(jpeg.decoder.output_height);
        components = jpeg.decoder.output_components;
        jpeg.rowLength = width * components;
        jpeg.row = (*jpeg.decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg.decoder), JPOOL_IMAGE,
                                                     static_cast<JDIMENSION>(jpeg.rowLength), 1);
    });
    status = recordedStatus(secondary);
}

void YYJpegReadRow(std::uint8_t* destination, int& abort) {
    if (jpeg.abortFlag == 0 && jpeg.decoderMade && jpeg.row) {
        guarded([] { jpeg_read_scanlines(&jpeg.decoder, jpeg.row, 1); });
        // On a fatal error the destination keeps its old contents.
        if (jpeg.abortFlag == 0) std::memcpy(destination, jpeg.row[0], static_cast<std::size_t>(jpeg.rowLength));
    }
    abort = jpeg.abortFlag;
}

void YYJpegReadFinish(int& status, int& secondary) {
    status = secondary = 0;
    if (jpeg.decoderMade) {
        // Finished once decompression has started (a header alone is only destroyed); after a
        // fatal error the library is in no state to finish.
        if (jpeg.abortFlag == 0 && jpeg.row) guarded([] { jpeg_finish_decompress(&jpeg.decoder); });
        guarded([] { jpeg_destroy_decompress(&jpeg.decoder); });
        jpeg.decoderMade = false;
    }
    jpeg.row = nullptr;
    closeFile(jpeg.input, status, secondary);
    if (status == 0) status = recordedStatus(secondary);
}

void YYJpegFileInfo(int& width, int& height, int& components, int& xResolution, int& yResolution, int& status,
                    int& secondary, const char* name) {
    width = height = components = xResolution = yResolution = 0;
    if (readHeader(name, status, secondary)) {
        guarded([&] {
            xResolution = densityInDotsPerInch(jpeg.decoder.density_unit, jpeg.decoder.X_density);
            yResolution = densityInDotsPerInch(jpeg.decoder.density_unit, jpeg.decoder.Y_density);
            // Decompression is not started here, so the output size and component count must be
            // computed explicitly.
            jpeg_calc_output_dimensions(&jpeg.decoder);
            width = static_cast<int>(jpeg.decoder.output_width);
            height = static_cast<int>(jpeg.decoder.output_height);
            components = jpeg.decoder.output_components;
        });
    }
    // The finish also runs after a bad header, to destroy the decoder and close the file. It is
    // skipped after a failed open because it would reset that status to 0.
    if (status != 1) YYJpegReadFinish(status, secondary);
}

void YYJpegDecode(std::span<int> pixels, int& status, int& secondary, const char* name) {
    int width = 0, height = 0, components = 0;
    YYJpegReadStart(name, width, height, components, status, secondary);
    if (status == 1) return;
    // With another count, such as 4, no row is read, and the finish then fails because rows are
    // left over.
    if (components == 3 || components == 1) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
        std::size_t k = 0;
        int abort = jpeg.abortFlag;
        for (int y = 0; y < height && abort == 0; ++y) {
            YYJpegReadRow(row.data(), abort);
            if (abort) break;
            // Once the array is full, k stops but the outer loop goes on reading rows, since the
            // library expects all of them before the finish.
            for (int x = 0; x < width && k < pixels.size(); ++x, ++k) {
                const std::uint8_t* s = row.data() + static_cast<std::ptrdiff_t>(x) * components;
                const int red = s[0], green = components == 3 ? s[1] : s[0], blue = components == 3 ? s[2] : s[0];
                // Red 10, green 20 and blue 30 give 10 + 5120 + 1966080 = 1971210.
                pixels[k] = red + 256 * green + 65536 * blue;
            }
        }
    }
    YYJpegReadFinish(status, secondary);
}

void YYJpegEncode(std::span<const int> pixels, int width, int height, int quality, int resolution, int bottomUp,
                  int& status, int& secondary, const char* name) {
    YYJpegWriteStart(name, width, height, quality, resolution, status, secondary);
    if (status == 1) return;
    // A negative width would otherwise turn into a huge unsigned size.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(std::max(width, 0)) * 3);
    int abort = jpeg.abortFlag;
    for (int i = 0; i < height && abort == 0; ++i) {
        // Bottom-up with height 3 and width 4, the first row written is row 2, starting at pixel
        // 8.
        const std::size_t from = static_cast<std::size_t>(bottomUp ? height - 1 - i : i) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = from + static_cast<std::size_t>(x);
            const int p = at < pixels.size() ? pixels[at] : 0;  // an array too short reads as black
            // Each cast keeps the low byte, so 1971210 splits back into 10, 20 and 30.
            row[3 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(p);
            row[3 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(p >> 8);
            row[3 * static_cast<std::size_t>(x) + 2] = static_cast<std::uint8_t>(p >> 16);
        }
        YYJpegWriteRow(row.data(), abort);
    }
    YYJpegWriteFinish(status, secondary);
}

/*
 * Moves bitmaps, pixels, toolkit pictures, metafiles and text between the toolkit and the system
 * clipboard, and answers queries about its content. Nothing read is kept between calls, so a size
 * asked for in one call may no longer hold in the next. The readers report ClipboardTypeMismatch
 * when their format is absent. A toolkit picture travels as a 12-byte header followed by its data,
 * which YYClipboardPutPicture writes and readPicture takes apart.
 */
#include "toolkit/core/desktop/clipboard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/desktop/clipboard.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"

namespace {

constexpr std::size_t kPictureHeader = 12;

// The toolkit picture on the clipboard: its header fields and the data that is really there.
struct Picture {
    int byteCount = 0, width = 0, height = 0;
    std::vector<char> bytes;
};

// Copying the bytes works at any alignment. There is no bounds check here: the caller makes sure
// that four bytes follow the position, as readPicture does with its size test.
std::int32_t word(const std::vector<char>& b, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// The header's byte count is trusted only as far as the data reaches.
bool readPicture(Picture& p) {
    const auto raw = plat::clipboardData(kToolkitPictureFormat);
    if (!raw || raw->size() < kPictureHeader) return false;
    p.width = word(*raw, 4);
    p.height = word(*raw, 8);
    const std::size_t available = raw->size() - kPictureHeader;
    // A negative count becomes 0 before the conversion, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t n = static_cast<std::size_t>(std::max(0, word(*raw, 0)));
    // With a count of 500 in the header and 312 bytes on the clipboard, the 300 bytes after the
    // header are taken and byteCount becomes 300.
    p.bytes.assign(raw->begin() + kPictureHeader, raw->begin() + static_cast<std::ptrdiff_t>(kPictureHeader + std::min(n, available)));
    p.byteCount = static_cast<int>(p.bytes.size());
    return true;
}

int contentKind() {
    if (plat::clipboardEmpty()) return 0;
    // The first match decides, so the order matters: a clipboard with both text and an image is of
    // kind 1. Content that matches none of the tests gives -1, an empty clipboard 0.
    if (plat::clipboardHasText() || plat::clipboardHasData(kOemTextFormat)) return 1;
    if (plat::clipboardHasImage()) return 2;
    if (plat::clipboardHasData(kEnhancedMetafileFormat)) return 3;
    if (plat::clipboardHasData(kToolkitPictureFormat)) return 6;
    return -1;
}

std::vector<std::uint8_t> enhancedMetafile() {
    const auto raw = plat::clipboardData(kEnhancedMetafileFormat);
    return raw ? std::vector<std::uint8_t>(raw->begin(), raw->end()) : std::vector<std::uint8_t>();
}

// The clipboard's text in the size query: the text itself, else its DOS code-page form.
std::size_t textLength() {
    if (const auto t = plat::clipboardText()) return t->size();
    const auto oem = plat::clipboardData(kOemTextFormat);
    return oem ? oem->size() : 0;
}

// A point is 1/72 inch: 36 points at 96 pixels per inch give 48 pixels.
int pointsToScreenPixels(int points) { return points * DisplayInfo.pixelsPerInch / 72; }

}  // namespace

bool enhancedMetafileFrame(std::span<const std::uint8_t> b, int& width, int& height) {
    constexpr std::size_t kHeaderSize = 108;  // the frame lies at bytes 24 to 39
    width = height = 0;
    if (b.size() < kHeaderSize) return false;
    auto i32 = [&](std::size_t at) {
        // Joins four bytes, lowest first, whatever the byte order of the machine. The top byte is
        // made unsigned before its shift so that a negative coordinate does not overflow an int.
        return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
    };
    // The differences are taken in 64 bits, since two 32-bit edges can lie further apart than an
    // int holds.
    const std::int64_t left = i32(24), top = i32(28), right = i32(32), bottom = i32(36);
    // The frame is in hundredths of a millimetre with both edges included: 0 to 2539 is 2540
    // units, an inch, and gives 72 points.
    width = static_cast<int>((right - left + 1) * 72 / 2540);
    height = static_cast<int>((bottom - top + 1) * 72 / 2540);
    return true;
}

void YYClipboardPutBitmap(int slot, int width, int height, int& error) {
    const plat::Surface* source = graphicsHooks().bitmapSurface(slot);
    // A size beyond the bitmap is no failure: the bitmap's part is copied, the rest stays black.
    if (!source || width < 1 || height < 1) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    plat::Surface copy(width, height);
    plat::Canvas(copy).blit(*source, {0, 0, width, height}, {0, 0});
    plat::clipboardPutImage(copy);
    error = 0;
}

void WClipboardPutBitmap(int number) {
    const plat::Surface* s = memoryBitmap(number);
    int error = s ? 0 : ToolkitError::BadBitmapHandle;
    // A bitmap's slot is its number less one.
    if (s) YYClipboardPutBitmap(number - 1, s->width(), s->height(), error);
    if (error) YYErrorReport(error, "WClipboardPutBitmap");
}

// The code picks the question and, for sizes, the flags pick the format; an unknown code leaves
// the result as it was.
void YYClipboardGet(int code, int flags, int& result) {
    Picture p;
    const int kind = contentKind();
    switch (code) {
        case 1: result = kind; break;
        case 2:
            if (flags & 1) result = static_cast<int>(textLength());
            else if (flags & 4) result = static_cast<int>(enhancedMetafile().size());
            else result = readPicture(p) ? p.byteCount : 0;
            break;
        case 3: case 4:
            result = 0;
            if (flags & 2) {
                if (const auto image = plat::clipboardImage()) result = code == 3 ? image->width() : image->height();
            } else if (flags & 4) {
                int width = 0, height = 0;
                // These sizes are in points, while those of an image are in pixels.
                if (enhancedMetafileFrame(enhancedMetafile(), width, height)) result = code == 3 ? width : height;
            } else if (readPicture(p)) {
                result = code == 3 ? p.width : p.height;
            }
            break;
        case 5:
            result = plat::clipboardHasText() ? 0 : plat::clipboardHasData(kOemTextFormat) ? 255 : -1;
            break;
        // Follows contentKind, so an image that lies beside text answers -1.
        case 6: result = kind == 2 ? 0 : -1; break;
        case 7:
            // Asks for the formats directly, unlike contentKind, so a metafile beside text or an
            // image is still found.
            result = plat::clipboardHasData(kEnhancedMetafileFormat) ? 3
                     : plat::clipboardHasData(kToolkitPictureFormat) ? 6
                                                                      : -1;
            break;
        default: break;
    }
}

void YYClipboardCheckBitmap(int& result, int& error) {
    const int kind = contentKind();
    result = kind;
    // An empty clipboard is told apart from one that holds something else.
    error = kind == 2 ? 0 : kind == 0 ? ToolkitError::ClipboardFailed : ToolkitError::ClipboardTypeMismatch;
}

void YYClipboardGetBitmap(int slot, int width, int height, int& error) {
    const auto image = plat::clipboardImage();
    if (!image) {
        error = ToolkitError::ClipboardTypeMismatch;
        return;
    }
    plat::Surface* target = graphicsHooks().bitmapSurface(slot);
    if (!target) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    // Nothing is scaled: 300 asked for, an image 250 wide and a target 280 wide copy 250 columns.
    // The target keeps its pixels outside the copied part.
    const int w = std::min({width, image->width(), target->width()});
    const int h = std::min({height, image->height(), target->height()});
    if (w > 0 && h > 0) plat::Canvas(*target).blit(*image, {0, 0, w, h}, {0, 0});
    error = 0;
}

void YYClipboardGetPixels(std::span<int> pixels, int& error) {
    const auto image = plat::clipboardImage();
    if (!image) {
        error = ToolkitError::ClipboardTypeMismatch;
        return;
    }
    std::size_t k = 0;
    // Pixels go row by row from the top. Those beyond the buffer are dropped without an error, and
    // entries beyond the image keep their values.
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width() && k < pixels.size(); ++x) pixels[k++] = image->pixel(x, y);
    error = 0;
}

void YYClipboardGetPicture(int capacity, int& length, int& width, int& height, int& error, std::span<char> data) {
    Picture p;
    length = width = height = 0;
    if (!readPicture(p)) {
        error = ToolkitError::ClipboardTypeMismatch;
        return;
    }
    // The caller's capacity and the real buffer both limit the copy; a negative capacity counts as
    // 0.
    const std::size_t room = std::min(static_cast<std::size_t>(std::max(0, capacity)), data.size());
    const std::size_t n = std::min(room, p.bytes.size());
    std::copy_n(p.bytes.begin(), n, data.begin());
    length = static_cast<int>(n);
    width = p.width;
    height = p.height;
    // The part that fits has been delivered even with this error, and length counts that part
    // rather than the whole picture.
    error = p.bytes.size() > room ? ToolkitError::ReceiverTooSmall : 0;
}

void YYClipboardGetMetafile(int slot, int& width, int& height, int& pixelWidth, int& pixelHeight, int& error) {
    width = height = pixelWidth = pixelHeight = 0;
    std::vector<std::uint8_t> bytes = enhancedMetafile();
    if (bytes.empty()) {
        error = ToolkitError::ClipboardTypeMismatch;
        return;
    }
    // The bytes are moved into the call and must not be used after it. The width and height it
    // sets are taken as points below.
    if (!outputHooks().metafileLoad(slot, std::move(bytes), width, height)) {
        error = ToolkitError::BadMetafileHandle;
        return;
    }
    pixelWidth = pointsToScreenPixels(width);
    pixelHeight = pointsToScreenPixels(height);
    error = 0;
}

void YYClipboardPutMetafile(int slot, int& error) {
    const std::vector<std::uint8_t> bytes = outputHooks().metafileBytes(slot);
    if (bytes.empty()) {
        error = ToolkitError::BadMetafileHandle;
        return;
    }
    plat::clipboardPutData(kEnhancedMetafileFormat, std::vector<char>(bytes.begin(), bytes.end()));
    error = 0;
}

void YYClipboardGetText(int& length, int& error, std::span<char> text) {
    length = 0;
    const auto t = plat::clipboardText();
    if (!t) {
        error = ToolkitError::ClipboardTypeMismatch;
        return;
    }
    const std::size_t n = std::min(t->size(), text.size());
    std::copy_n(t->begin(), n, text.begin());
    // The blanks wipe what the buffer held before; length tells where the text ends, as with 3
    // characters and 7 blanks in a buffer of 10.
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(n), text.end(), ' ');
    length = static_cast<int>(n);
    error = t->size() > text.size() ? ToolkitError::ReceiverTooSmall : 0;
}

void YYClipboardPutPixels(std::span<const int> pixels, int width, int height, int& error) {
    // Dividing avoids a product of width and height that could overflow, and the test of the width
    // must come first to rule out a division by zero. 12 pixels at width 5 make 2 full rows, so a
    // height of 3 is refused.
    if (width < 1 || height < 1 || pixels.size() / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        error = ToolkitError::BitmapPutGetFailed;
        return;
    }
    plat::clipboardPutPixels(std::vector<int>(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(width) * height),
                             width, height);
    error = 0;
}

void YYClipboardPutPicture(int byteCount, int width, int height, int& error, std::span<const char> data) {
    // The header gets the number of bytes really stored: a count of 500 with 300 bytes of data
    // writes 300.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(0, byteCount)), data.size());
    std::vector<char> bytes(kPictureHeader + n);
    // Three 32-bit fields fill kPictureHeader exactly; their order must match the offsets 0, 4 and
    // 8 in readPicture.
    const std::int32_t header[3] = {static_cast<std::int32_t>(n), width, height};
    std::memcpy(bytes.data(), header, sizeof header);
    std::copy_n(data.begin(), n, bytes.begin() + kPictureHeader);
    plat::clipboardPutData(kToolkitPictureFormat, bytes);
    error = 0;
}

void YYClipboardPutText(int& error, std::string_view text, int size) {
    // A negative size gives an empty text, and one beyond the text takes it whole.
    text = text.substr(0, static_cast<std::size_t>(std::max(0, size)));
    // The text also ends at its first zero, so "ab", a zero and "cd" put only "ab" on the
    // clipboard.
    error = plat::clipboardPutText(std::string(text.substr(0, text.find('\0')))) ? 0 : ToolkitError::ClipboardFailed;
}

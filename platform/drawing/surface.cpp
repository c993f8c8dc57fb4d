/*
 * Keeps the pixels of a surface and puts off making them: a non-empty blank size means the surface
 * is still one colour without an image, an empty one means the pixels member holds the picture.
 * Reading, writing and most resizing go through the image, while measuring and painting a blank
 * surface do without it. A printer page has a painter instead of pixels, so it takes its size from
 * the page fields and refuses pixel access and resizing.
 */
#include <QPainter>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>

#include "platform/qt/qtsurface.h"

namespace plat {

namespace {

// Bytes; 0 means that the machine's physical memory is the limit.
std::int64_t pixelMemoryLimit = 0;

std::int64_t machineMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // When the system does not tell, the largest number stands for no limit, so allocate still
    // tries. The page count is widened first so that the product is worked out in 64 bits.
    return pages > 0 && pageSize > 0 ? std::int64_t{pages} * pageSize : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

void setPixelMemoryLimit(std::int64_t bytes) { pixelMemoryLimit = std::max<std::int64_t>(bytes, 0); }

void Surface::Private::makeImage() {
    // The size must be read from blank before blank is cleared below; clearing it marks the pixels
    // as the ones in use.
    pixels = QImage(blank, QImage::Format_RGB32);
    pixels.fill(qtColour(fillColour));
    blank = QSize();
}

// The same r serves as target and source, so surface and painter coordinates must agree. A blank
// surface is painted as a plain rectangle, cut to its bounds, without making its image.
void drawSurface(QPainter& p, const QRect& r, const Surface& s) {
    const Surface::Private& d = s.priv();
    if (d.blank.isEmpty()) p.drawImage(r, d.pixels, r);
    else p.fillRect(r & QRect(QPoint(0, 0), d.blank), qtColour(d.fillColour));
}

Surface::Surface(int width, int height, int fillColour) : d_(std::make_unique<Private>()) {
    // At least 1 x 1, because an empty blank size would mean that the pixels already exist.
    d_->blank = QSize(std::max(1, width), std::max(1, height));
    d_->fillColour = fillColour;
}

std::unique_ptr<Surface> Surface::allocate(int width, int height, int fillColour) {
    // A 32-bit image addresses a row's bits in an int. More than the machine's memory is refused
    // too: a system that promises memory it has not got would only fail as the fill touches it.
    const bool addressable = width >= 1 && height >= 1 && width <= (INT_MAX - 31) / 32;
    // Four bytes a pixel, so 1000 x 1000 needs 4,000,000. Worked out in 64 bits, where the width
    // limit of 67,108,863 keeps the product from overflowing.
    const std::int64_t bytes = addressable ? std::int64_t{width} * 4 * height : 0;
    const std::int64_t limit = pixelMemoryLimit > 0 ? pixelMemoryLimit : machineMemory();
    QImage image;
    if (addressable && bytes <= limit) image = QImage(width, height, QImage::Format_RGB32);  // null when refused
    // Still null for a bad size, for too many bytes and for an allocation Qt could not get, so one
    // test covers all three.
    if (image.isNull()) {
        errno = ENOMEM;
        return nullptr;
    }
    image.fill(qtColour(fillColour));
    // The constructor makes a blank surface with no image of its own; the finished image then
    // replaces it, and clearing blank puts it in use.
    auto s = std::make_unique<Surface>(width, height, fillColour);
    s->d_->pixels = std::move(image);
    s->d_->blank = QSize();
    return s;
}

Surface::~Surface() = default;

int Surface::width() const {
    return d_->pagePainter ? d_->pageWidth : d_->blank.isEmpty() ? d_->pixels.width() : d_->blank.width();
}
int Surface::height() const {
    return d_->pagePainter ? d_->pageHeight : d_->blank.isEmpty() ? d_->pixels.height() : d_->blank.height();
}
bool Surface::isPage() const { return d_->pagePainter != nullptr; }
int Surface::fillColour() const { return d_->fillColour; }

void Surface::resize(int width, int height, int fillColour) {
    if (isPage()) return;
    width = std::max(1, width);
    height = std::max(1, height);
    // With the size unchanged nothing happens, even if another fill colour is given.
    if (width == this->width() && height == this->height()) return;
    // Still all of one colour, and so the new area: nothing to draw yet.
    if (!d_->blank.isEmpty() && fillColour == d_->fillColour) {
        d_->blank = QSize(width, height);
        return;
    }
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qtColour(fillColour));
    QPainter p(&next);
    p.drawImage(0, 0, d_->image());
    // The painter must let go of the image before it is moved away.
    p.end();
    d_->pixels = std::move(next);
}

int Surface::pixel(int x, int y) const {
    if (isPage() || x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return packedColour(d_->image().pixel(x, y));
}

namespace {

// The part of r inside a w x h image; empty when none.
Rect inside(const Rect& r, int w, int h) {
    // Cuts both corners to the image: in a 10 x 5 image, {-2, 3, 5, 4} has corners 0,3 and 3,5,
    // which gives {0, 3, 3, 2}.
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, w), y1 = std::min(r.y + r.height, h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Negative sides are refused before the cast, which would turn them into huge counts.
bool holds(std::size_t size, const Rect& r) {
    return r.width >= 0 && r.height >= 0 &&
           size >= static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
}

}  // namespace

// Surfaces hold 32-bit images; one that was given another format is read through a copy.
bool Surface::readPixels(const Rect& r, std::span<int> out) const {
    if (isPage() || !holds(out.size(), r)) return false;
    const QImage& image = d_->image().format() == QImage::Format_RGB32 ? d_->pixels
                                                                        : d_->pixels.convertToFormat(QImage::Format_RGB32);
    const Rect in = inside(r, image.width(), image.height());
    for (int y = in.y; y < in.y + in.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Skips the values for the part cut off: with r.x = -2 and in.x = 0 each row starts at its
        // third value, and the first two stay untouched.
        int* to = out.data() + static_cast<std::ptrdiff_t>(y - r.y) * r.width + (in.x - r.x);
        for (int x = in.x; x < in.x + in.width; ++x) *to++ = packedColour(row[x]);
    }
    return true;
}

bool Surface::writePixels(const Rect& r, std::span<const int> pixels) {
    if (isPage() || !holds(pixels.size(), r)) return false;
    QImage& image = d_->image();
    // The row access below takes 32 bits a pixel, so another format is converted for good, not
    // just for this call.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    const Rect in = inside(r, image.width(), image.height());
    for (int y = in.y; y < in.y + in.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int* from = pixels.data() + static_cast<std::ptrdiff_t>(y - r.y) * r.width + (in.x - r.x);
        // The lowest byte is red, the next green, the third blue; bits above these are dropped.
        for (int x = in.x; x < in.x + in.width; ++x, ++from) row[x] = qRgb(*from & 0xFF, (*from >> 8) & 0xFF, (*from >> 16) & 0xFF);
    }
    return true;
}

}  // namespace plat

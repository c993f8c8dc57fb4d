/*
 * Keeps a surface's pixels in an RGB32 image at least one pixel wide and high. A surface with a
 * page painter reports the page's size instead, and is neither resized nor read.
 */
#include <QPainter>

#include "platform/qtsurface.h"

namespace plat {

Surface::Surface(int width, int height, int fillColour) : d_(std::make_unique<Private>()) {
    d_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    d_->image.fill(qtColour(fillColour));
    d_->fillColour = fillColour;
}

Surface::~Surface() = default;

int Surface::width() const { return d_->pagePainter ? d_->pageWidth : d_->image.width(); }
int Surface::height() const { return d_->pagePainter ? d_->pageHeight : d_->image.height(); }
bool Surface::isPage() const { return d_->pagePainter != nullptr; }
int Surface::fillColour() const { return d_->fillColour; }

// Going from 100 x 50 to 120 x 40 fills 20 new columns and cuts off the 10 bottom rows. The colour
// serves this call only: fillColour() still gives the constructor's.
void Surface::resize(int width, int height, int fillColour) {
    if (isPage()) return;
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == d_->image.width() && height == d_->image.height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qtColour(fillColour));
    QPainter p(&next);
    p.drawImage(0, 0, d_->image);
    p.end();
    // The painter has to be ended before its image is moved away.
    d_->image = std::move(next);
}

int Surface::pixel(int x, int y) const {
    if (isPage() || x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return packedColour(d_->image.pixel(x, y));
}

}  // namespace plat

#include <QPainter>

#include "platform/qtsurface.h"

namespace plat {

Surface::Surface(int width, int height, int fillColour) : d_(std::make_unique<Private>()) {
    d_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    d_->image.fill(qtColour(fillColour));
}

Surface::~Surface() = default;

int Surface::width() const { return d_->image.width(); }
int Surface::height() const { return d_->image.height(); }

void Surface::resize(int width, int height, int fillColour) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == d_->image.width() && height == d_->image.height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qtColour(fillColour));
    QPainter p(&next);
    p.drawImage(0, 0, d_->image);
    p.end();
    d_->image = std::move(next);
}

int Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return packedColour(d_->image.pixel(x, y));
}

Canvas::Canvas(Surface& target) : target_(target) {}
Canvas::~Canvas() = default;

void Canvas::fill(const Rect& r, int colour) {
    QPainter p(&qtImage(target_));
    p.fillRect(QRect(r.x, r.y, r.width, r.height), qtColour(colour));
}

void Canvas::blit(const Surface& source, const Rect& from, Point to) {
    // From the same image: copy first, so that overlapping areas move correctly.
    const QImage part = qtImage(source).copy(from.x, from.y, from.width, from.height);
    QPainter p(&qtImage(target_));
    p.drawImage(to.x, to.y, part);
}

void Canvas::scroll(int dx, int dy, int colour) {
    QImage& img = qtImage(target_);
    const QImage old = img.copy();
    img.fill(qtColour(colour));
    QPainter p(&img);
    p.drawImage(dx, dy, old);
}

}  // namespace plat

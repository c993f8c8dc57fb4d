/*
 * Checks whether an area of a widget can be painted alone into its window's backing store, and if
 * so keeps the store open for painting until the object ends. The constructor makes its checks
 * before beginPaint; a failed one leaves device_ null, so the object must be tested before
 * painter() or copy() is called. Both write into the window's image, moved by offset_ and clipped
 * to onWindow_, and the destructor closes the store and flushes that region.
 */
#include "platform/qt/paintnow.h"

#include <cstring>

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QWidget>
#include <QWindow>

namespace plat {

namespace {

// The colour a widget's repaint fills its background with, where it fills it with one opaque
// colour, so that nothing under the widget shows; else none.
std::optional<QColor> opaqueBackground(const QWidget& w) {
    if (!w.autoFillBackground() || w.testAttribute(Qt::WA_OpaquePaintEvent) ||
        w.testAttribute(Qt::WA_NoSystemBackground) || w.testAttribute(Qt::WA_StyledBackground))
        return std::nullopt;
    const QBrush& brush = w.palette().brush(w.backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return std::nullopt;
    return brush.color();
}

// The area (in w's coordinates) in its window's, where every pixel of it shows w: no parent
// clips it, masks it or draws it through an effect, and no other widget lies over it. Else none.
std::optional<QRect> unobscuredInWindow(const QWidget& w, QRect area) {
    for (QObject* child : w.children()) {
        const QWidget* c = qobject_cast<QWidget*>(child);
        if (c && !c->isWindow() && c->isVisible() && c->geometry().intersects(area)) return std::nullopt;
    }
    for (const QWidget* c = &w;; c = c->parentWidget()) {
        if (!c->rect().contains(area) || !c->mask().isEmpty() || c->graphicsEffect()) return std::nullopt;
        if (c->isWindow()) return area;
        const QWidget* parent = c->parentWidget();
        // From here the area is in the parent's coordinates, as the siblings' geometry is: (2, 3)
        // in a widget at (10, 20) becomes (12, 23).
        area.translate(c->pos());
        // Siblings later in the list are stacked above.
        const QObjectList& siblings = parent->children();
        for (qsizetype k = siblings.indexOf(c) + 1; k < siblings.size(); ++k) {
            const QWidget* s = qobject_cast<QWidget*>(siblings[k]);
            if (s && !s->isWindow() && s->isVisible() && s->geometry().intersects(area)) return std::nullopt;
        }
    }
}

}  // namespace

PaintNow::PaintNow(QWidget& w, const QRegion& area, Covers covers) {
    QWidget* window = w.window();
    const QWindow* handle = window->windowHandle();
    // A native widget has a window of its own in the window system, so w must have none, nor any
    // native widget between it and its window.
    if (area.isEmpty() || !w.isVisible() || !w.updatesEnabled() || !handle || !handle->isExposed() ||
        handle->surfaceType() != QSurface::RasterSurface || w.nativeParentWidget() != window ||
        (&w != window && w.testAttribute(Qt::WA_NativeWindow)))
        return;
    // ByPaint puts an invalid colour into a filled optional, so the tests below pass although
    // there is no background to paint.
    const std::optional<QColor> background = covers == Covers::ByPaint ? QColor() : opaqueBackground(w);
    const QRect bounds = area.boundingRect();
    const std::optional<QRect> onWindow = background ? unobscuredInWindow(w, bounds) : std::nullopt;
    QBackingStore* store = window->backingStore();
    if (!onWindow || !store || store->size() != window->size()) return;
    const QPaintDevice* image = store->paintDevice();
    if (!image || image->devType() != QInternal::Image || image->paintingActive()) return;
    store_ = store;
    window_ = window;
    offset_ = onWindow->topLeft() - bounds.topLeft();
    onWindow_ = area.translated(offset_);
    background_ = *background;
    store->beginPaint(onWindow_);
    device_ = static_cast<QImage*>(store->paintDevice());
    format_ = device_->format();
}

QPainter& PaintNow::painter() {
    if (!painter_) {
        painter_.emplace(device_);
        // Set before the translation, because the region is in the window's coordinates.
        painter_->setClipRegion(onWindow_);
        painter_->translate(offset_);
    }
    return *painter_;
}

void PaintNow::copy(const QImage& picture, const QRect& part, QPoint at) {
    // Rows can be copied as bytes only between equal formats of whole-byte pixels, on an image
    // with a pixel ratio of 1 and no painter open on it.
    if (picture.format() != format_ || picture.depth() % 8 != 0 || device_->devicePixelRatio() != 1.0 || painter_) {
        QPainter& p = painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, picture, part);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    const QRect source = part & picture.rect();
    // With part at (10, 0), at = (30, 5) and an offset of (40, 100), the shift is (60, 105):
    // picture pixel (10, 0) lands on window pixel (70, 105).
    const QPoint shift = at - part.topLeft() + offset_;  // from the picture's pixels to the window's
    const qsizetype bytes = picture.depth() / 8, from = picture.bytesPerLine(), to = device_->bytesPerLine();
    uchar* window = device_->bits();
    for (const QRect& onWindow : onWindow_) {
        // Cut to the region, the picture and the window's image, so that memcpy stays inside both
        // pixel buffers.
        const QRect r = onWindow & source.translated(shift) & device_->rect();
        if (r.isEmpty()) continue;
        const uchar* row = picture.constBits() + (r.top() - shift.y()) * from + (r.left() - shift.x()) * bytes;
        uchar* on = window + r.top() * to + r.left() * bytes;
        for (int y = r.top(); y <= r.bottom(); ++y, row += from, on += to)
            std::memcpy(on, row, static_cast<std::size_t>(r.width() * bytes));
    }
}

PaintNow::~PaintNow() {
    if (!device_) return;
    // The painter must let go of the image before endPaint, and the flush comes last so that it
    // shows finished pixels.
    painter_.reset();
    store_->endPaint();
    store_->flush(onWindow_, window_->windowHandle());
}

}  // namespace plat

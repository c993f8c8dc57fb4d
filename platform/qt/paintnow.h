#pragma once
// Platform-internal: an area of a widget painted straight into its window's backing store and
// handed to the window system at once, without Qt's round through the window's widgets (the
// window's dirty regions, a painter for the background and another for the paint event).
#include <optional>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

class QBackingStore;
class QWidget;

namespace plat {

// While it lives, painter() paints the area in the widget's coordinates, clipped to it, and copy()
// puts a picture's pixels there; at its end the area goes to the window system. The caller paints all of the area as the widget's repaint
// would: the background the widget fills itself with (background()) and its paint event's
// drawing there, or only the drawing where that covers every pixel of the area in opaque colours
// (Covers::ByPaint), so that nothing under the widget shows. Where that could differ from a
// repaint of the widget (not on the screen, a background not of one opaque colour, the area
// clipped by a parent or under another widget, the window's image being painted) it converts to
// false and nothing is done: the caller repaints the usual way.
class PaintNow {
public:
    enum class Covers { ByBackground, ByPaint };
    PaintNow(QWidget& w, const QRegion& area, Covers covers = Covers::ByBackground);
    ~PaintNow();
    PaintNow(const PaintNow&) = delete;
    PaintNow& operator=(const PaintNow&) = delete;

    explicit operator bool() const { return device_ != nullptr; }
    QPainter& painter();
    // The part of the picture placed at `at`, clipped to the area: its pixels as they are, with
    // nothing blended, and without a painter where the picture has the window image's format.
    void copy(const QImage& picture, const QRect& part, QPoint at);
    QColor background() const { return background_; }
    // The window image's format, for a picture made to be copied into it.
    QImage::Format format() const { return format_; }

private:
    QBackingStore* store_ = nullptr;
    QWidget* window_ = nullptr;
    QImage* device_ = nullptr;  // the window's image, being painted
    QPoint offset_;             // from the widget's coordinates to the window's
    QRegion onWindow_;
    QColor background_;
    QImage::Format format_ = QImage::Format_Invalid;
    std::optional<QPainter> painter_;
};

}  // namespace plat

/*
 * Grabs a widget's look through Qt into a new 32-bit Surface; without a Qt widget the result is a
 * blank 1 x 1 surface.
 */
#include "platform/drawing/widgetimage.h"

#include <QPixmap>

#include "platform/qt/qtsurface.h"
#include "platform/qt/qtwidget.h"

namespace plat {

std::unique_ptr<Surface> widgetImage(const Widget& w) {
    QWidget* q = qtWidget(w);
    auto out = std::make_unique<Surface>(q ? q->width() : 1, q ? q->height() : 1);
    if (q) qtImage(*out) = q->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return out;
}

}  // namespace plat

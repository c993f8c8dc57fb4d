// The backing image of a dialog or a field the toolkit draws on.
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qtsurface.h"

namespace plat {

namespace {

int windowColour(const QWidget* w) { return packedColour(w->palette().color(QPalette::Window).rgb()); }

}  // namespace

Surface& makeDrawingImage(std::unique_ptr<DrawingImage>& drawing, QWidget* w, bool withChildren) {
    if (!drawing) {
        // The image starts as what the widget shows, so drawing goes over its face.
        auto made = std::make_unique<DrawingImage>();
        const QSize size = w->size().expandedTo({1, 1});
        made->image = std::make_unique<Surface>(size.width(), size.height(), windowColour(w));
        QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
        if (withChildren) flags |= QWidget::DrawChildren;
        w->render(&qtImage(*made->image), QPoint(), QRegion(), flags);
        drawing = std::move(made);
        w->setMouseTracking(true);
    }
    return *drawing->image;
}

void followSize(DrawingImage* drawing, QWidget* w, const QSize& size) {
    if (drawing && size.width() > 0 && size.height() > 0) drawing->image->resize(size.width(), size.height(), windowColour(w));
}

QRect paintDrawingImage(DrawingImage& drawing, QWidget* w, const QPaintEvent* e) {
    QPainter p(w);
    p.drawImage(e->rect(), qtImage(*drawing.image), e->rect());
    const QRegion needed = e->region() - drawing.shownByToolkit;
    drawing.shownByToolkit = QRegion();
    return needed.boundingRect();
}

void showDrawingArea(DrawingImage* drawing, QWidget* w, const Rect& area) {
    if (!w) return;
    const QRect q(area.x, area.y, area.width, area.height);
    if (drawing) drawing->shownByToolkit += q;
    w->update(q);
}

}  // namespace plat

// The backing image of a dialog or a field the toolkit draws on.
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/qtdialogcontrols.h"
#include "platform/qt/qtsurface.h"

namespace plat {

namespace {

int windowColour(const QWidget* w) { return packedColour(w->palette().color(QPalette::Window).rgb()); }

// The image's size in a widget of this size: the widget less its edge on every side.
QSize insideSize(const QSize& size, int edge) { return (size - QSize(2 * edge, 2 * edge)).expandedTo({1, 1}); }

}  // namespace

Surface& makeDrawingImage(std::unique_ptr<DrawingImage>& drawing, QWidget* w, bool withChildren, int edge) {
    if (!drawing) {
        // The image starts as what the widget shows inside its edge, so drawing goes over its face.
        auto made = std::make_unique<DrawingImage>();
        made->edge = edge;
        const QSize size = insideSize(w->size(), edge);
        made->image = std::make_unique<Surface>(size.width(), size.height(), windowColour(w));
        QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
        if (withChildren) flags |= QWidget::DrawChildren;
        w->render(&qtImage(*made->image), QPoint(-edge, -edge), QRegion(), flags);
        drawing = std::move(made);
        w->setMouseTracking(true);
    }
    return *drawing->image;
}

void followSize(DrawingImage* drawing, QWidget* w, const QSize& size) {
    if (!drawing || size.width() <= 0 || size.height() <= 0) return;
    const QSize inside = insideSize(size, drawing->edge);
    drawing->image->resize(inside.width(), inside.height(), windowColour(w));
}

QRect paintDrawingImage(DrawingImage& drawing, QWidget* w, const QPaintEvent* e) {
    QPainter p(w);
    const QImage& image = qtImage(*drawing.image);
    const QPoint at(drawing.edge, drawing.edge);
    const QRect from = e->rect().translated(-at) & image.rect();
    p.drawImage(from.topLeft() + at, image, from);
    if (drawing.edge > 0) drawSunkenEdge(p, w->rect(), w->palette());
    const QRegion needed = (e->region().translated(-at) & image.rect()) - drawing.shownByToolkit;
    drawing.shownByToolkit = QRegion();
    return needed.boundingRect();
}

void showDrawingArea(DrawingImage* drawing, QWidget* w, const Rect& area) {
    if (!w) return;
    const QRect q(area.x, area.y, area.width, area.height);
    const int edge = drawing ? drawing->edge : 0;
    if (drawing) drawing->shownByToolkit += q;
    w->update(q.translated(edge, edge));
}

}  // namespace plat

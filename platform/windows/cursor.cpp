/*
 * Sets a widget's cursor by number and keeps that number as a property of the Qt widget, where
 * widgetCursor reads it back; mouseOver is independent of both.
 */
#include "platform/windows/cursor.h"

#include <QCursor>
#include <QWidget>

#include "platform/qt/qtimages.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// Indexed by shape number, so the order must match the list in the header.
constexpr Qt::CursorShape systemShapes[kSystemCursorCount] = {
    Qt::ArrowCursor,     Qt::WaitCursor,      Qt::BusyCursor,      Qt::CrossCursor,     Qt::IBeamCursor,
    Qt::ForbiddenCursor, Qt::SizeAllCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeBDiagCursor,
    Qt::SizeFDiagCursor, Qt::UpArrowCursor,   Qt::PointingHandCursor, Qt::WhatsThisCursor,
};

// The toolkit's number of a widget's cursor, kept beside it (Qt cannot tell resource cursors apart).
constexpr const char* kShapeProperty = "vlCursorShape";

}  // namespace

void setWidgetCursor(Widget& w, int shape, const res::Image* image) {
    QWidget* q = qtWidget(w);
    if (!q) return;
    // A system shape wins over an image: 13 with an image still shows the question mark, while 14
    // without one falls back to the default.
    if (shape < kSystemCursorCount) image = nullptr;
    if (shape < 0 || (shape >= kSystemCursorCount && !image)) {
        q->unsetCursor();
        q->setProperty(kShapeProperty, QVariant());
        return;
    }
    q->setCursor(image ? qtCursor(*image) : QCursor(systemShapes[shape]));
    q->setProperty(kShapeProperty, shape);
}

int widgetCursor(const Widget& w) {
    const QWidget* q = qtWidget(w);
    if (!q || !q->testAttribute(Qt::WA_SetCursor)) return -1;
    const QVariant v = q->property(kShapeProperty);
    return v.isValid() ? v.toInt() : -1;
}

bool mouseOver(const Widget& w) {
    const QWidget* q = qtWidget(w);
    // Only the widget's rectangle counts; another window lying over it does not change the answer.
    return q && q->isVisible() && q->rect().contains(q->mapFromGlobal(QCursor::pos()));
}

}  // namespace plat

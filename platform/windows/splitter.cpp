/*
 * Paints a plain bar and turns mouse input on it into events, without ever moving itself. A press
 * is reported as CaptionDown; if it is the left button on a draggable bar, DragStart follows, then
 * a DragMove for each mouse move and a DragEnd on release. The host widget and the Splitter share
 * one record, which holds the bar's direction and whether it can be dragged.
 */
#include "platform/windows/splitter.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

constexpr int kThickness = 5;

struct SplitterPrivate : Widget::Private {
    bool horizontal = false;
    bool draggable = true;
};

SplitterPrivate& sp(const Widget& w) { return static_cast<SplitterPrivate&>(w.priv()); }

class SplitterHost : public HostWidget {
public:
    SplitterHost(SplitterPrivate* d, QWidget* parent) : HostWidget(d, parent), sd_(d) { updateCursor(); }
    void detach() override {
        HostWidget::detach();
        sd_ = nullptr;
    }
    void updateCursor() {
        // A horizontal bar moves up and down, hence the vertical sizing cursor.
        if (sd_ && sd_->draggable) setCursor(sd_->horizontal ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        else unsetCursor();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
    }
    void mousePressEvent(QMouseEvent* e) override {
        Event c;
        c.kind = EventKind::CaptionDown;
        c.button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 3 : 2;
        send(c);
        // Checked after CaptionDown has gone out, and with sd_ tested again, because detach()
        // clears it.
        if (sd_ && sd_->draggable && e->button() == Qt::LeftButton) {
            dragging_ = true;
            grab_ = e->position().toPoint();
            send(EventKind::DragStart);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!dragging_) return;
        // The proposed top left corner, with the grabbed point kept under the pointer: a bar at x
        // 100 grabbed at 2 and now pointed at 7 gives 100 + 7 - 2 = 105.
        const QPoint to = mapToParent(e->position().toPoint() - grab_);
        Event m;
        m.kind = EventKind::DragMove;
        m.x = to.x();
        m.y = to.y();
        send(m);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!dragging_) return;
        dragging_ = false;
        send(EventKind::DragEnd);
    }

private:
    SplitterPrivate* sd_;
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace

Splitter::Splitter(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<Splitter> Splitter::create(Widget& parent, bool horizontalBar) {
    auto d = std::make_unique<SplitterPrivate>();
    // Set before the host is built, whose constructor chooses the cursor from it.
    d->horizontal = horizontalBar;
    SplitterPrivate* raw = d.get();
    auto* w = new SplitterHost(raw, qtWidget(parent));
    w->show();
    d->widget = w;
    return std::unique_ptr<Splitter>(new Splitter(std::move(d)));
}

bool Splitter::horizontalBar() const { return sp(*this).horizontal; }
bool Splitter::draggable() const { return sp(*this).draggable; }
void Splitter::setDraggable(bool draggable) {
    sp(*this).draggable = draggable;
    if (auto* h = dynamic_cast<SplitterHost*>(qtWidget(*this))) h->updateCursor();
}
int Splitter::thickness() { return kThickness; }

}  // namespace plat

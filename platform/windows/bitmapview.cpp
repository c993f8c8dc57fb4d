/*
 * Puts a picture and two scroll bars into one Qt widget and turns what the user does there into
 * events. An action on a bar goes out as a Scrolled event, and the bar stays put until
 * setScrollBar answers with a new position, which may also show or hide the bar and so resize the
 * image. Drawing goes through surface() and showAll; paintEvent copies the image and asks for
 * content only where showAll did not announce it. BitmapViewPrivate is the state shared by the
 * view and its ViewHost.
 */
#include "platform/windows/bitmapview.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "platform/dialogs/dialoghost.h"
#include "platform/qt/pointerhost.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

struct BitmapViewPrivate : Widget::Private {
    std::unique_ptr<Surface> surface = std::make_unique<Surface>(1, 1, 0xFFFFFF);
    // Children of the host widget, destroyed with it; the pointers then turn null, which the users
    // of this array check.
    QPointer<QScrollBar> bars[2];   // vertical, horizontal
    int position[2] = {0, 0};
    QRegion shownByToolkit;         // areas the toolkit showed since the last paint
};

BitmapViewPrivate& vp(const Widget& w) { return static_cast<BitmapViewPrivate&>(w.priv()); }

class ViewHost : public PointerHostWidget {
public:
    ViewHost(BitmapViewPrivate* d, QWidget* parent) : PointerHostWidget(d, parent), vd_(d) {
        // Qt erases nothing before a paint now, so paintEvent has to cover the whole widget
        // itself, the corner between the bars included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        for (int k = 0; k < 2; ++k) {
            auto* bar = new QScrollBar(k == 0 ? Qt::Vertical : Qt::Horizontal, this);
            bar->setFocusPolicy(Qt::NoFocus);
            bar->hide();
            d->bars[k] = bar;
            // The toolkit decides where an action leads and sets the bar there; only the thumb
            // follows the mouse while it is dragged.
            QObject::connect(bar, &QScrollBar::actionTriggered, this, [this, k, bar](int action) {
                int code = -1;
                switch (action) {
                    case QAbstractSlider::SliderSingleStepSub: code = ScrollLineUp; break;
                    case QAbstractSlider::SliderSingleStepAdd: code = ScrollLineDown; break;
                    case QAbstractSlider::SliderPageStepSub: code = ScrollPageUp; break;
                    case QAbstractSlider::SliderPageStepAdd: code = ScrollPageDown; break;
                    case QAbstractSlider::SliderMove: code = ScrollThumbTrack; break;
                    default: return;
                }
                // Qt has moved the slider position already, but not yet the value. It is read
                // first, then put back: at position 5, a line down reports 6 while the slider
                // returns to 5 and waits for setScrollBar.
                const int at = bar->sliderPosition();
                if (code != ScrollThumbTrack && vd_) bar->setSliderPosition(vd_->position[k]);
                scrolled(k, code, at);
            });
            // Ends a drag: after the thumb track events, one last event gives the place where the
            // thumb was let go.
            QObject::connect(bar, &QScrollBar::sliderReleased, this,
                             [this, k, bar] { scrolled(k, ScrollThumbPosition, bar->sliderPosition()); });
        }
    }
    void detach() override {
        HostWidget::detach();
        vd_ = nullptr;
    }

    // The bars along the right and bottom sides, the image over the rest.
    void layoutParts() {
        if (!vd_) return;
        const int extent = scrollBarExtent();
        QScrollBar* v = vd_->bars[0];
        QScrollBar* h = vd_->bars[1];
        // isHidden tells whether the bar itself was hidden, so the layout is also right while the
        // view or its window is not on the screen.
        const bool vShown = !v->isHidden(), hShown = !h->isHidden();
        // With both bars shown and an extent of 16, a widget of 200 by 100 leaves a viewport of
        // 184 by 84.
        const int w = std::max(0, width() - (vShown ? extent : 0)), ht = std::max(0, height() - (hShown ? extent : 0));
        if (vShown) v->setGeometry(w, 0, extent, ht);
        if (hShown) h->setGeometry(0, ht, w, extent);
        Surface& s = *vd_->surface;
        // The image never gets smaller than 1 by 1, even when the viewport is empty, and it is
        // left alone when its size already fits.
        if (s.width() != std::max(1, w) || s.height() != std::max(1, ht)) s.resize(std::max(1, w), std::max(1, ht), 0xFFFFFF);
        viewport_ = QRect(0, 0, w, ht);
        update();
    }

protected:
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key of the toolkit's

    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (!vd_) return;
        // The square between two bars shows the window colour.
        for (const QRect& r : (QRegion(rect()) - viewport_) & e->region()) p.fillRect(r, palette().color(QPalette::Window));
        const QRect area = e->rect().intersected(viewport_);
        if (area.isEmpty()) return;
        p.drawImage(area, qtImage(*vd_->surface), area);
        const QRegion needed = (e->region() & viewport_) - vd_->shownByToolkit;
        // Cleared before the request is sent: a handler that draws and calls showAll marks its
        // area for the next paint, and clearing afterwards would lose that mark and bring on
        // another request.
        vd_->shownByToolkit = QRegion();
        if (!needed.isEmpty()) send(paintRequest(needed.boundingRect()));
    }
    void resizeEvent(QResizeEvent* e) override {
        // Comes first, so that the image has its new size when the base class handles the resize.
        layoutParts();
        HostWidget::resizeEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override { send(keyEventFromQt(*e, this)); }

private:
    void scrolled(int bar, int code, int at) {
        Event s;
        s.kind = EventKind::Scrolled;
        s.id = bar;
        s.x = code;
        s.y = at;
        send(s);
    }

    BitmapViewPrivate* vd_;
    QRect viewport_;
};

ViewHost* host(const BitmapView& v) { return static_cast<ViewHost*>(qtWidget(v)); }

}  // namespace

BitmapView::BitmapView(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<BitmapView> BitmapView::create(Widget& parent) {
    auto d = std::make_unique<BitmapViewPrivate>();
    // The host keeps this plain pointer; it stays valid when the ownership moves into the
    // BitmapView, as the struct itself does not move.
    BitmapViewPrivate* raw = d.get();
    auto* w = new ViewHost(raw, qtWidget(parent));
    d->widget = w;
    w->show();
    return std::unique_ptr<BitmapView>(new BitmapView(std::move(d)));
}

void BitmapView::setScrollBar(bool vertical, int maximum, int page, int position) {
    BitmapViewPrivate& d = vp(*this);
    const int k = vertical ? 0 : 1;
    QScrollBar* bar = d.bars[k];
    if (!bar) return;
    page = std::max(1, page);
    // The last position still fills a page: maximum 99 and page 20 give 80, which shows 80 to 99,
    // and a position of 95 becomes 80.
    const int last = std::max(0, maximum - page + 1);
    d.position[k] = std::clamp(position, 0, last);
    // Lasts to the end of the method: the bar emits no signals while it is set from here. The
    // range is set before the value, because Qt keeps a value within the current range.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, last);
    bar->setPageStep(page);
    bar->setSingleStep(1);
    bar->setValue(d.position[k]);
    const bool shown = page <= maximum;
    // True only when the bar has to appear or go; a mere change of position needs no new layout.
    if (shown == bar->isHidden()) {
        bar->setVisible(shown);
        host(*this)->layoutParts();
    }
}

int BitmapView::scrollPosition(bool vertical) const { return vp(*this).position[vertical ? 0 : 1]; }

bool BitmapView::scrollBarShown(bool vertical) const {
    const QScrollBar* bar = vp(*this).bars[vertical ? 0 : 1];
    return bar && !bar->isHidden();
}

Surface& BitmapView::surface() { return *vp(*this).surface; }

void BitmapView::showAll() {
    BitmapViewPrivate& d = vp(*this);
    const QRect all(0, 0, d.surface->width(), d.surface->height());
    d.shownByToolkit += all;
    if (QWidget* w = qtWidget(*this)) w->update(all);
}

}  // namespace plat

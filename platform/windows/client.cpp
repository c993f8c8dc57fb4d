/*
 * Keeps an image for a widget and copies it to the screen when Qt paints. showArea marks an area
 * as already drawn and schedules a paint; paintEvent then requests content only for the rest of
 * the damaged region. ClientPrivate carries the image, the background and the marks between Client
 * and ClientHost.
 */
#include "platform/windows/client.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/pointerhost.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtsurface.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

struct ClientPrivate : Widget::Private {
    // Set by create before the host is built; the host uses it without a null check.
    std::unique_ptr<Surface> surface;
    int background = -1;
    QRegion shownByToolkit;  // areas the toolkit asked to show since the last paint
};

ClientPrivate& cp(const Widget& w) { return static_cast<ClientPrivate&>(w.priv()); }

int fill(const ClientPrivate& d) { return d.background < 0 ? 0xFFFFFF : d.background; }

class ClientHost : public PointerHostWidget {
public:
    ClientHost(ClientPrivate* d, QWidget* parent) : PointerHostWidget(d, parent), cd_(d) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The contents stay fixed at the top left, so that growing from 100 to 150 pixels wide
        // needs a paint for the 50 new columns only.
        setAttribute(Qt::WA_StaticContents);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    void detach() override {
        HostWidget::detach();
        cd_ = nullptr;
    }
    void beforeGeometry(const QRect& to) override {
        // The image follows at once, also while hidden (no resize event comes then).
        if (cd_) cd_->surface->resize(to.width(), to.height(), fill(*cd_));
    }

protected:
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key of the toolkit's

    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (!cd_) return;
        drawSurface(p, e->rect(), *cd_->surface);
        const QRegion needed = e->region() - cd_->shownByToolkit;
        // The marks count for one paint. They are cleared before the request goes out, so that
        // areas its handler shows are kept for the next paint.
        cd_->shownByToolkit = QRegion();
        if (needed.isEmpty()) return;
        // One rectangle around all that is needed: two spots in opposite corners ask for the whole
        // area between them too.
        send(paintRequest(needed.boundingRect()));
    }

    void resizeEvent(QResizeEvent* e) override {
        if (cd_) cd_->surface->resize(width(), height(), fill(*cd_));
        HostWidget::resizeEvent(e);
    }

    void keyPressEvent(QKeyEvent* e) override { send(keyEventFromQt(*e, this)); }

private:
    ClientPrivate* cd_;
};

}  // namespace

Client::Client(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<Client> Client::create(Widget& frame) {
    auto d = std::make_unique<ClientPrivate>();
    d->surface = std::make_unique<Surface>(1, 1, 0xFFFFFF);
    ClientPrivate* raw = d.get();
    auto* w = new ClientHost(raw, qtWidget(frame));
    d->widget = w;
    w->show();  // shown within its frame; the frame decides whether anything is on screen
    return std::unique_ptr<Client>(new Client(std::move(d)));
}

// Only stored: the colour is read at the next resize of the image, and nothing is repainted here.
void Client::setBackground(int colour) { cp(*this).background = colour; }
int Client::background() const { return cp(*this).background; }
Surface& Client::surface() { return *cp(*this).surface; }

void Client::showArea(const Rect& r) {
    ClientPrivate& d = cp(*this);
    const QRect q(r.x, r.y, r.width, r.height);
    // Areas add up until the next paint, so several calls may share one.
    d.shownByToolkit += q;
    if (QWidget* w = qtWidget(*this)) w->update(q);
}

void Client::showAll() {
    const Rect g = geometry();
    showArea({0, 0, g.width, g.height});
}

}  // namespace plat

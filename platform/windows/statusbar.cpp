/*
 * Draws a status bar divided into parts, or one plain text in its simple mode, and reports right
 * clicks by part. The StatusBar's setters change a record shared with the host widget and schedule
 * a repaint; painting then reads everything from that record. Part positions are not stored:
 * partRectOf() works them out from the right edges and the widget's present size, for painting,
 * partRect() and fits() alike, so these agree after a resize.
 */
#include "platform/windows/statusbar.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qtkeys.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

constexpr int kHeight = 22;
constexpr int kGap = 2;  // between parts, and above them
const QColor kShadow(160, 160, 160);
const QColor kLight(255, 255, 255);

struct Part {
    // Right edge in the bar's pixels; negative means the part reaches to the bar's right end.
    int edge = -1;
    QString text;
    int border = StatusSunken;
};

struct StatusBarPrivate : Widget::Private {
    // There is at least one part from the start, and setParts() keeps it so.
    std::vector<Part> parts{Part{}};
    bool simple = false;
    QString simpleText;
    bool sizeGrip = false;
};

StatusBarPrivate& sp(const Widget& w) { return static_cast<StatusBarPrivate&>(w.priv()); }

// A part starts at the edge of the one before it and ends kGap short of its own. With edges 100,
// 200, -1 in a bar 300 wide and 22 high, part 1 is x 100, y 2, 98 wide and 20 high, and part 2
// starts at 200, also 98 wide. An edge left of the part's start gives width 0, not a negative one.
// k must be a valid index; callers check it.
QRect partRectOf(const StatusBarPrivate& d, int width, int height, int k) {
    const int left = k == 0 ? 0 : std::max(0, d.parts[static_cast<std::size_t>(k - 1)].edge);
    const int edge = d.parts[static_cast<std::size_t>(k)].edge;
    const int right = edge < 0 ? width : edge;
    return QRect(left, kGap, std::max(0, right - left - kGap), height - kGap);
}

// Where a part's text goes inside its border.
QRect textRect(const QRect& part) { return part.adjusted(4, 0, -2, 0); }

class StatusBarHost : public HostWidget {
public:
    StatusBarHost(StatusBarPrivate* d, QWidget* parent) : HostWidget(d, parent), sd_(d) {
        // With this policy Qt delivers right clicks to mousePressEvent() and does not pass a
        // context menu request on to the parent.
        setContextMenuPolicy(Qt::PreventContextMenu);
    }
    // After this the host paints only its background and hands presses to the base class, as both
    // handlers test sd_ first.
    void detach() override {
        HostWidget::detach();
        sd_ = nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!sd_) return;
        p.setPen(palette().windowText().color());
        if (sd_->simple) {
            p.drawText(rect().adjusted(4, kGap, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, sd_->simpleText);
        } else {
            for (int k = 0; k < static_cast<int>(sd_->parts.size()); ++k) {
                const QRect r = partRectOf(*sd_, width(), height(), k);
                const Part& part = sd_->parts[static_cast<std::size_t>(k)];
                // A part squeezed to a width of 0 or 1 gets no border, as its left and right lines
                // would not lie side by side.
                if (part.border != StatusNoBorder && r.width() > 1) {
                    // Any border value other than StatusRaised and StatusNoBorder is drawn sunken:
                    // dark at the top and left, light at the bottom and right. Raised swaps the
                    // two colours.
                    const bool sunken = part.border != StatusRaised;
                    p.setPen(sunken ? kShadow : kLight);
                    p.drawLine(r.topLeft(), r.topRight());
                    p.drawLine(r.topLeft(), r.bottomLeft());
                    p.setPen(sunken ? kLight : kShadow);
                    p.drawLine(r.bottomLeft(), r.bottomRight());
                    p.drawLine(r.topRight(), r.bottomRight());
                }
                // The border lines left their own colour in the pen, so the text colour is set
                // again for each part.
                p.setPen(palette().windowText().color());
                p.drawText(textRect(r), Qt::AlignVCenter | Qt::AlignLeft, part.text);
            }
        }
        if (sd_->sizeGrip) {
            p.setPen(kShadow);
            // Three parallel diagonals across the bottom right corner, 4, 8 and 12 pixels from it.
            for (int k = 4; k <= 12; k += 4) p.drawLine(width() - k, height() - 1, width() - 1, height() - k);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::RightButton || !sd_) return HostWidget::mousePressEvent(e);
        Event c;
        c.kind = EventKind::ContextMenu;
        const QPoint global = e->globalPosition().toPoint();
        c.globalX = global.x();
        c.globalY = global.y();
        c.modifiers = modifiersFromQt(e->modifiers());
        const int x = e->position().toPoint().x();
        // The first part whose edge lies right of the pointer is taken, and its id counts from 1
        // so that 0 can mean none. With edges 100 and 200, x 99 gives 1, x 100 gives 2 and x 250
        // gives none. The gap after a part counts as that part. Simple mode makes no difference
        // here.
        for (int k = 0; k < static_cast<int>(sd_->parts.size()); ++k) {
            const int edge = sd_->parts[static_cast<std::size_t>(k)].edge;
            if (edge < 0 || x < edge) {
                c.id = k + 1;
                break;
            }
        }
        if (c.id == 0) return;  // right of the last part
        send(c);
    }

private:
    StatusBarPrivate* sd_;
};

}  // namespace

StatusBar::StatusBar(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<StatusBar> StatusBar::create(Widget& parent, bool sizeGrip) {
    auto d = std::make_unique<StatusBarPrivate>();
    d->sizeGrip = sizeGrip;
    auto* w = new StatusBarHost(d.get(), qtWidget(parent));
    w->resize(1, kHeight);
    w->show();
    d->widget = w;
    return std::unique_ptr<StatusBar>(new StatusBar(std::move(d)));
}

int StatusBar::preferredHeight() { return kHeight; }

void StatusBar::setParts(const std::vector<int>& rightEdges) {
    StatusBarPrivate& d = sp(*this);
    // Parts that remain keep their text and border; added ones start empty and sunken.
    d.parts.resize(std::max<std::size_t>(1, rightEdges.size()));
    for (std::size_t k = 0; k < rightEdges.size(); ++k) d.parts[k].edge = rightEdges[k];
    if (QWidget* w = qtWidget(*this)) w->update();
}

int StatusBar::partCount() const { return static_cast<int>(sp(*this).parts.size()); }

std::vector<int> StatusBar::rightEdges() const {
    std::vector<int> out;
    for (const Part& p : sp(*this).parts) out.push_back(p.edge);
    return out;
}

void StatusBar::setText(int part, const std::string& text, int border) {
    StatusBarPrivate& d = sp(*this);
    // An index out of range is ignored here, and the getters below answer it with a default.
    if (part < 0 || part >= static_cast<int>(d.parts.size())) return;
    d.parts[static_cast<std::size_t>(part)].text = qtText(text);
    d.parts[static_cast<std::size_t>(part)].border = border;
    if (QWidget* w = qtWidget(*this)) w->update();
}

std::string StatusBar::text(int part) const {
    const StatusBarPrivate& d = sp(*this);
    if (part < 0 || part >= static_cast<int>(d.parts.size())) return {};
    return programText(d.parts[static_cast<std::size_t>(part)].text);
}

int StatusBar::border(int part) const {
    const StatusBarPrivate& d = sp(*this);
    // The same border a new part starts with.
    if (part < 0 || part >= static_cast<int>(d.parts.size())) return StatusSunken;
    return d.parts[static_cast<std::size_t>(part)].border;
}

Rect StatusBar::partRect(int part) const {
    const StatusBarPrivate& d = sp(*this);
    QWidget* w = qtWidget(*this);
    if (!w || part < 0 || part >= static_cast<int>(d.parts.size())) return {};
    const QRect r = partRectOf(d, w->width(), w->height(), part);
    return {r.x(), r.y(), r.width(), r.height()};
}

// Compares the text's width in the widget's font with the room inside the border. A first part
// with edge 100 is 98 wide, and textRect() takes 4 at the left and 2 at the right, so texts up to
// 92 pixels fit. Without a widget or for an unknown part the answer is false.
bool StatusBar::fits(int part, const std::string& text) const {
    const StatusBarPrivate& d = sp(*this);
    QWidget* w = qtWidget(*this);
    if (!w || part < 0 || part >= static_cast<int>(d.parts.size())) return false;
    const QRect r = textRect(partRectOf(d, w->width(), w->height(), part));
    return w->fontMetrics().horizontalAdvance(qtText(text)) <= r.width();
}

void StatusBar::setSimple(bool simple) {
    // Only the flag changes: the parts and the simple text are kept side by side, so each can be
    // set while the other is showing.
    sp(*this).simple = simple;
    if (QWidget* w = qtWidget(*this)) w->update();
}
bool StatusBar::isSimple() const { return sp(*this).simple; }

void StatusBar::setSimpleText(const std::string& text) {
    sp(*this).simpleText = qtText(text);
    if (QWidget* w = qtWidget(*this)) w->update();
}
std::string StatusBar::simpleText() const { return programText(sp(*this).simpleText); }

void StatusBar::repaintNow() {
    // Unlike update(), which waits for the event loop, repaint() paints before it returns, so a
    // new text shows even while the caller keeps the loop from running.
    if (QWidget* w = qtWidget(*this)) w->repaint();
}

}  // namespace plat

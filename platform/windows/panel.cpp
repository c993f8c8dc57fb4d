// Panel (widget.h): a plain area inside another widget with a colour and a text, for the toolkit's stand-ins of controls.
#include <QPainter>

#include "platform/qt/qtsurface.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

struct PanelPrivate : Widget::Private {
    // Negative means no colour of its own: paintEvent() then fills with the palette's window
    // colour.
    int colour = -1;
    QString text;
};

class PanelHost : public HostWidget {
public:
    PanelHost(PanelPrivate* d, QWidget* parent) : HostWidget(d, parent), pd_(d) {}
    // Clears the host's pointer to the record, so that a paint arriving afterwards returns at once
    // instead of reading it.
    void detach() override {
        HostWidget::detach();
        pd_ = nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!pd_) return;
        QPainter p(this);
        p.fillRect(rect(), pd_->colour < 0 ? palette().window().color() : qtColour(pd_->colour));
        // The text stays 4 pixels clear of the left and right sides: a panel 100 wide leaves it
        // 92.
        if (!pd_->text.isEmpty()) p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, pd_->text);
    }

private:
    PanelPrivate* pd_;
};

PanelPrivate& pp(const Widget& w) { return static_cast<PanelPrivate&>(w.priv()); }

}  // namespace

Panel::Panel(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<Panel> Panel::create(Widget& parent) {
    auto d = std::make_unique<PanelPrivate>();
    // The host keeps the record's bare address; moving the unique_ptr into the Panel below does
    // not change it.
    auto* w = new PanelHost(d.get(), qtWidget(parent));
    w->show();
    d->widget = w;
    return std::unique_ptr<Panel>(new Panel(std::move(d)));
}

void Panel::setColour(int colour) {
    pp(*this).colour = colour;
    // The colour is stored even when there is no widget; otherwise update() schedules the paint
    // that reads it.
    if (QWidget* w = qtWidget(*this)) w->update();
}

void Panel::setText(const std::string& text) {
    pp(*this).text = qtText(text);
    if (QWidget* w = qtWidget(*this)) w->update();
}

std::string Panel::text() const { return programText(pp(*this).text); }

}  // namespace plat

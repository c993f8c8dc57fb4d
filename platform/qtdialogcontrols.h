#pragma once
// Platform-internal: the Qt side of dialog controls. Each control is a ControlBox (the platform
// widget's own Qt widget, at the template's place) holding the Qt widgets of its kind.
#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/dialoghost.h"
#include "platform/qtwidget.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QScrollBar;
class QSlider;
class QTabBar;
class QTreeWidget;

namespace plat {

class UpDownArrows;
class DialogKeyFilter;

struct ControlPrivate : Widget::Private {
    ControlSpec spec;
    std::string text;
    std::vector<std::string> items;
    int current = -1;
    int check = 0;
    int foreground = -1, background = -1;
    const res::Image* image = nullptr;
    const res::Image* cursor = nullptr;
    std::string toolTip;
    int toolTipWidth = 0;
    int selMin = 0, selMax = 0;
    int rangeMin = 0, rangeMax = 100, position = 0;
    // The Qt widgets of the kind (those it has).
    QPointer<QWidget> input;  // where the focus goes
    QPointer<QLabel> label;
    QPointer<QAbstractButton> button;
    QPointer<QLineEdit> line;
    QPointer<QPlainTextEdit> plain;
    QPointer<QListWidget> list;
    QPointer<QComboBox> combo;
    QPointer<QSlider> slider;
    QPointer<QProgressBar> progress;
    QPointer<QScrollBar> scroll;
    QPointer<QTreeWidget> tree;
    QPointer<QTabBar> tabs;
    QPointer<UpDownArrows> arrows;
    QPointer<DialogKeyFilter> filter;
    // The receiver of the widgets' signals: gone with the control, so that no signal of a
    // widget still being taken down reaches it.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    ~ControlPrivate() override;
};

// Builds the Qt widgets of a control inside its box.
void buildControl(ControlPrivate& d, QWidget* box, DialogKeyFilter* filter);
// Lays the inner widgets out in the box after a size change.
void layoutControl(ControlPrivate& d, QWidget* box);
// Paints what the box itself draws (group boxes, frames, pictures, placeholders).
void paintControl(ControlPrivate& d, QWidget* box);
// Applies the control's colours to its widgets.
void applyColours(ControlPrivate& d, QWidget* box);

// Hands the keys a dialog handles itself to the toolkit, and focus, mouse and context-menu
// events of every control's Qt widgets.
class DialogKeyFilter : public QObject {
public:
    explicit DialogKeyFilter(QObject* parent) : QObject(parent) {}
    void watch(QWidget* w, ControlPrivate* d);
    // The box of a control made of other widgets: keys go on to its input, the mouse to the
    // part under the pointer.
    void watchBox(QWidget* box, ControlPrivate* d);
    void forget(ControlPrivate* d);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHash<QObject*, ControlPrivate*> watched_;
    QHash<QObject*, ControlPrivate*> boxes_;
    bool forwarding_ = false;
    bool forward(QWidget* box, ControlPrivate* d, QEvent* e);
};

// The two arrows of an up-down control (free-standing or beside a spin field's edit).
class UpDownArrows : public QWidget {
public:
    UpDownArrows(ControlPrivate* d, QWidget* parent) : QWidget(parent), d_(d) { setFocusPolicy(Qt::NoFocus); }
    void detach() { d_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ControlPrivate* d_;
    int pressed_ = 0;  // +1 upper arrow, -1 lower
};

}  // namespace plat

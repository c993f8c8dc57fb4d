/*
 * Builds a modeless find or replace window out of Qt controls and turns its buttons into Clicked
 * events. FindDialog::create makes the controls once and keeps pointers to them in FindPrivate;
 * state and setState go through those pointers, so the controls themselves hold the current
 * values. Button clicks, Return, Escape and the close box all end in FindHost::pressed, which
 * sends the event. The find text decides whether the searching buttons are enabled. Controls that
 * exist only for replacing are null in a find dialog, so code that uses them tests for that first.
 */
#include "platform/dialogs/finddialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/qtwidget.h"

namespace plat {

namespace {

// The controls belong to their Qt parents; these are plain pointers to them. The with field and
// the Replace and Replace All buttons stay null in a find dialog, and slot 0 of buttons stays null
// because FindButton starts at 1.
struct FindPrivate : Widget::Private {
    bool replace = false;
    QLineEdit* find = nullptr;
    QLineEdit* with = nullptr;
    QCheckBox* wholeWord = nullptr;
    QCheckBox* matchCase = nullptr;
    QRadioButton* up = nullptr;
    QRadioButton* down = nullptr;
    QPushButton* buttons[5] = {};  // by FindButton
};

FindPrivate& fp(const Widget& w) { return static_cast<FindPrivate&>(w.priv()); }

class FindHost : public HostWidget {
public:
    FindHost(FindPrivate* d, QWidget* owner) : HostWidget(d, owner, Qt::Dialog | Qt::WindowTitleHint |
                                                                         Qt::WindowCloseButtonHint) {}
    void pressed(int button) {
        // The window is hidden before the event goes out, so a handler of Cancel already finds it
        // hidden. The other buttons leave it open.
        if (button == FindCancelButton) hide();
        Event e;
        e.kind = EventKind::Clicked;
        e.x = button;
        send(e);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // Refusing the close keeps Qt from closing the window itself; pressed then hides it and
        // reports Cancel, just as the button does.
        e->ignore();
        pressed(FindCancelButton);
    }
    // A plain window has no default button of its own: Return presses the focused button, else
    // Find Next, and Escape cancels, as in any dialog.
    void keyPressEvent(QKeyEvent* e) override {
        auto* d = static_cast<FindPrivate*>(this->d());
        if (d != nullptr && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            QPushButton* button = focused != nullptr ? focused : d->buttons[FindNextButton];
            // With an empty find text Find Next is disabled, so Return does nothing, yet the key
            // still counts as handled.
            if (button->isEnabled()) button->click();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            pressed(FindCancelButton);
            return;
        }
        HostWidget::keyPressEvent(e);
    }
};

}  // namespace

FindDialog::FindDialog(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

std::unique_ptr<FindDialog> FindDialog::create(Widget& owner, bool replace, const FindState& state) {
    auto d = std::make_unique<FindPrivate>();
    // p stays valid after d is moved into the dialog, because moving a unique_ptr leaves its
    // object in place. The followText lambda relies on this.
    FindPrivate* p = d.get();
    p->replace = replace;
    QWidget* ownerWidget = qtWidget(owner);
    auto* host = new FindHost(p, ownerWidget ? ownerWidget->window() : nullptr);
    host->setWindowTitle(replace ? "Replace" : "Find");
    auto* outer = new QHBoxLayout(host);
    auto* left = new QGridLayout;
    outer->addLayout(left, 1);
    p->find = new QLineEdit(host);
    // The limit also cuts text set by setState, so a longer text comes back shortened from state.
    p->find->setMaxLength(1023);
    auto* findLabel = new QLabel("Fi&nd what:", host);
    findLabel->setBuddy(p->find);
    left->addWidget(findLabel, 0, 0);
    left->addWidget(p->find, 0, 1);
    int row = 1;
    if (replace) {
        p->with = new QLineEdit(host);
        p->with->setMaxLength(1023);
        auto* withLabel = new QLabel("Re&place with:", host);
        withLabel->setBuddy(p->with);
        left->addWidget(withLabel, row, 0);
        // The options below land in row 2 here, and in row 1 when this field is absent.
        left->addWidget(p->with, row++, 1);
    }
    auto* checks = new QVBoxLayout;
    p->wholeWord = new QCheckBox("Match &whole word only", host);
    p->matchCase = new QCheckBox("Match &case", host);
    checks->addWidget(p->wholeWord);
    checks->addWidget(p->matchCase);
    auto* options = new QHBoxLayout;
    options->addLayout(checks);
    // The replace dialog always searches down.
    p->up = new QRadioButton("&Up", host);
    p->down = new QRadioButton("&Down", host);
    if (!replace) {
        auto* direction = new QGroupBox("Direction", host);
        auto* dl = new QHBoxLayout(direction);
        dl->addWidget(p->up);
        dl->addWidget(p->down);
        options->addWidget(direction);
    } else {
        p->up->hide();
        p->down->hide();
    }
    left->addLayout(options, row, 0, 1, 2);
    auto* column = new QVBoxLayout;
    outer->addLayout(column);
    const char* texts[5] = {nullptr, "&Find Next", "&Replace", "Replace &All", "Cancel"};
    for (int b = FindNextButton; b <= FindCancelButton; ++b) {
        if (!replace && (b == ReplaceButton || b == ReplaceAllButton)) continue;
        auto* button = new QPushButton(texts[b], host);
        p->buttons[b] = button;
        column->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, host, [host, b] { host->pressed(b); });
    }
    column->addStretch(1);
    p->buttons[FindNextButton]->setDefault(true);
    auto followText = [p] {
        const bool some = !p->find->text().isEmpty();
        for (int b : {FindNextButton, ReplaceButton, ReplaceAllButton})
            if (p->buttons[b]) p->buttons[b]->setEnabled(some);
    };
    QObject::connect(p->find, &QLineEdit::textChanged, host, followText);
    host->adjustSize();
    host->hide();
    d->widget = host;
    auto dialog = std::unique_ptr<FindDialog>(new FindDialog(std::move(d)));
    dialog->setState(state);
    // setText signals only a change, so an empty find text in state fires nothing on the new,
    // empty field. Without this call the buttons would start enabled.
    followText();
    return dialog;
}

bool FindDialog::isReplace() const { return fp(*this).replace; }

FindState FindDialog::state() const {
    const FindPrivate& p = fp(*this);
    FindState s;
    s.find = p.find->text().toStdString();
    if (p.with) s.replace = p.with->text().toStdString();
    // A replace dialog reports down even if setState has checked its hidden Up button.
    s.down = p.replace || p.down->isChecked();
    s.wholeWord = p.wholeWord->isChecked();
    s.matchCase = p.matchCase->isChecked();
    return s;
}

void FindDialog::setState(const FindState& s) {
    FindPrivate& p = fp(*this);
    p.find->setText(QString::fromStdString(s.find));
    if (p.with) p.with->setText(QString::fromStdString(s.replace));
    (s.down ? p.down : p.up)->setChecked(true);
    p.wholeWord->setChecked(s.wholeWord);
    p.matchCase->setChecked(s.matchCase);
}

void FindDialog::press(FindButton button) {
    QPushButton* b = fp(*this).buttons[button];
    // click runs the connected slot directly, so FindHost::pressed has finished when press
    // returns.
    if (b && b->isEnabled()) b->click();
}

bool FindDialog::buttonEnabled(FindButton button) const {
    const QPushButton* b = fp(*this).buttons[button];
    return b && b->isEnabled();
}

}  // namespace plat

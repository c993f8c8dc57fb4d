#include "platform/windows/menus.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "platform/qt/qtmenus.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qttext.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/eventloop.h"

namespace plat {

namespace {

const char* const kCommand = "vlCommand";  // the item's command id (userinput.h reads it too)
const char* const kText = "vlText";        // the text as the toolkit gave it
const char* const kPrompt = "vlPrompt";    // the item's own prompt
const char* const kChecked = "vlChecked";  // the check state the toolkit gave

// Qt shows what follows a tab as the item's key hint; the toolkit may mark it by a character 8.
QString shownText(const std::string& text) {
    QString s = qtText(text);
    s.replace(QChar(8), QChar('\t'));
    return s;
}

// An item shows a check mark while the toolkit has it checked and nothing beside it otherwise:
// Qt draws an empty box beside every checkable item, which reads as a toggle where a plain
// command stands.
void showChecked(QAction* a, bool checked) {
    a->setProperty(kChecked, checked);
    a->setCheckable(checked);
    a->setChecked(checked);
}

}  // namespace

int commandOf(const QAction* a) {
    const QVariant v = a ? a->property(kCommand) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

struct PopupMenu::Private {
    QMenu* menu = nullptr;
    std::vector<std::unique_ptr<PopupMenu>> children;
    std::function<void(int, bool)> hover;
    // The QMenu goes with the record, never before it: its signals reach the record.
    ~Private() {
        children.clear();
        delete menu;
    }

    QAction* at(int pos) const {
        const QList<QAction*> a = menu->actions();
        return pos >= 0 && pos < a.size() ? a[pos] : nullptr;
    }
    QAction* before(int pos) const { return at(pos); }  // nullptr appends
};

QMenu* qtMenu(const PopupMenu& m) { return m.priv().menu; }

PopupMenu::PopupMenu() : d_(std::make_unique<Private>()) {
    d_->menu = new QMenu;
    d_->menu->setToolTipsVisible(false);
    QObject::connect(d_->menu, &QMenu::hovered, [d = d_.get()](QAction* a) {
        if (d->hover) d->hover(commandOf(a), a->menu() != nullptr);
    });
}

PopupMenu::~PopupMenu() {
    if (!handlerRunning()) return;
    // A menu let go of while a handler runs may be the one whose choice is being handled: it is
    // freed once no handler runs, and tells nothing more meanwhile.
    d_->hover = nullptr;
    releaseAfterHandlers(std::shared_ptr<Private>(std::move(d_)));
}

std::unique_ptr<PopupMenu> PopupMenu::create() { return std::unique_ptr<PopupMenu>(new PopupMenu); }

int PopupMenu::count() const { return static_cast<int>(d_->menu->actions().size()); }

MenuEntry PopupMenu::kind(int pos) const {
    const QAction* a = d_->at(pos);
    if (a && a->menu()) return MenuEntry::Popup;
    if (a && a->isSeparator()) return MenuEntry::Separator;
    return MenuEntry::Item;
}

int PopupMenu::id(int pos) const { return commandOf(d_->at(pos)); }

void PopupMenu::setId(int pos, int id) {
    if (QAction* a = d_->at(pos)) a->setProperty(kCommand, id);
}

std::string PopupMenu::text(int pos) const {
    const QAction* a = d_->at(pos);
    return a ? a->property(kText).toByteArray().toStdString() : std::string();
}

void PopupMenu::setText(int pos, const std::string& text) {
    QAction* a = d_->at(pos);
    if (!a || a->isSeparator()) return;
    a->setProperty(kText, QByteArray::fromStdString(text));
    a->setText(shownText(text));
}

bool PopupMenu::isEnabled(int pos) const {
    const QAction* a = d_->at(pos);
    return a && a->isEnabled();
}

void PopupMenu::setEnabled(int pos, bool enabled) {
    if (QAction* a = d_->at(pos)) a->setEnabled(enabled);
}

bool PopupMenu::isChecked(int pos) const {
    const QAction* a = d_->at(pos);
    return a && a->isChecked();
}

void PopupMenu::setChecked(int pos, bool checked) {
    QAction* a = d_->at(pos);
    if (!a || a->isSeparator()) return;
    showChecked(a, checked);
}

bool PopupMenu::prompt(int pos, std::string& text) const {
    const QAction* a = d_->at(pos);
    const QVariant v = a ? a->property(kPrompt) : QVariant();
    if (!v.isValid()) return false;
    text = v.toByteArray().toStdString();
    return true;
}

void PopupMenu::setPrompt(int pos, const std::string& text) {
    if (QAction* a = d_->at(pos)) a->setProperty(kPrompt, QByteArray::fromStdString(text));
}

void PopupMenu::clearPrompt(int pos) {
    if (QAction* a = d_->at(pos)) a->setProperty(kPrompt, QVariant());
}

PopupMenu* PopupMenu::submenu(int pos) const {
    const QAction* a = d_->at(pos);
    if (!a || !a->menu()) return nullptr;
    for (const auto& c : d_->children)
        if (c->d_->menu == a->menu()) return c.get();
    return nullptr;
}

void PopupMenu::insertItem(int pos, int id, const std::string& text) {
    auto* a = new QAction(shownText(text), d_->menu);
    a->setProperty(kCommand, id);
    a->setProperty(kText, QByteArray::fromStdString(text));
    // Qt unticks a checked item when it is chosen; the toolkit's items change only when the
    // program says so.
    QObject::connect(a, &QAction::toggled, a, [a] {
        if (const bool kept = a->property(kChecked).toBool(); a->isChecked() != kept) showChecked(a, kept);
    });
    d_->menu->insertAction(d_->before(pos), a);
}

void PopupMenu::insertSeparator(int pos) {
    auto* a = new QAction(d_->menu);
    a->setSeparator(true);
    d_->menu->insertAction(d_->before(pos), a);
}

PopupMenu& PopupMenu::insertPopup(int pos, const std::string& text) {
    std::unique_ptr<PopupMenu> sub(new PopupMenu);
    sub->d_->menu->setTitle(shownText(text));
    QAction* a = sub->d_->menu->menuAction();
    a->setProperty(kCommand, 0);
    a->setProperty(kText, QByteArray::fromStdString(text));
    d_->menu->insertMenu(d_->before(pos), sub->d_->menu);
    d_->children.push_back(std::move(sub));
    return *d_->children.back();
}

void PopupMenu::remove(int pos) {
    QAction* a = d_->at(pos);
    if (!a) return;
    if (QMenu* m = a->menu()) {
        d_->menu->removeAction(a);
        for (auto it = d_->children.begin(); it != d_->children.end(); ++it)
            if ((*it)->d_->menu == m) {
                d_->children.erase(it);
                return;
            }
        return;
    }
    d_->menu->removeAction(a);
    delete a;
}

void PopupMenu::setDefaultItem(int pos) { d_->menu->setDefaultAction(d_->at(pos)); }

int PopupMenu::defaultItem() const {
    const QAction* a = d_->menu->defaultAction();
    return a ? static_cast<int>(d_->menu->actions().indexOf(a)) : -1;
}

void PopupMenu::setHoverHandler(std::function<void(int, bool)> handler) { d_->hover = std::move(handler); }

namespace {

bool holdsItem(const PopupMenu& m, int id) {
    for (int k = 0; k < m.count(); ++k)
        if ((m.kind(k) == MenuEntry::Item && m.id(k) == id) || (m.submenu(k) && holdsItem(*m.submenu(k), id))) return true;
    return false;
}

}  // namespace

void PopupMenu::highlight(int id) const {
    if (d_->hover && holdsItem(*this, id)) d_->hover(id, false);
}

// ---------------------------------------------------------------------------------------------

namespace {

struct MenuBarPrivate : Widget::Private {
    Frame* frame = nullptr;
    PopupMenu* menu = nullptr;
    bool open = false;
    std::vector<QMetaObject::Connection> popupWatch;

    // The loop ends once no menu is open any more.
    void endLoop() {
        if (!open || QApplication::activePopupWidget()) return;
        open = false;
        Event e;
        e.kind = EventKind::MenuLoop;
        e.visible = false;
        send(e);
    }
};

MenuBarPrivate& mp(const Widget& w) { return static_cast<MenuBarPrivate&>(w.priv()); }

// Keeps the bar across the top of the frame's content when the frame changes size.
class FrameWatch : public QObject {
public:
    FrameWatch(QObject* parent, MenuBarPrivate* d) : QObject(parent), d_(d) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) place(*d_);
        return false;
    }
    static void place(MenuBarPrivate& d) {
        if (!d.frame || !d.widget) return;
        const Margins m = d.frame->nonClient();
        const Rect g = d.frame->geometry();
        d.widget->setGeometry(m.left, m.top - d.frame->menuBarHeight(), std::max(0, g.width - m.left - m.right),
                              d.frame->menuBarHeight());
    }

private:
    MenuBarPrivate* d_;
};

}  // namespace

MenuBar::MenuBar(std::unique_ptr<Private> d) : Widget(std::move(d)) {}

MenuBar::~MenuBar() {
    MenuBarPrivate& d = mp(*this);
    for (auto& c : d.popupWatch) QObject::disconnect(c);
    // The frame may be gone already: its room is the toolkit's to give back (setMenu(nullptr)).
    // A bar kept until no handler runs no longer follows it.
    d.frame = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(d.widget.data())) bar->clear();
}

std::unique_ptr<MenuBar> MenuBar::create(Frame& frame) {
    auto d = std::make_unique<MenuBarPrivate>();
    MenuBarPrivate* raw = d.get();
    raw->frame = &frame;
    auto* bar = new QMenuBar(qtWidget(frame));
    bar->setNativeMenuBar(false);
    bar->hide();
    raw->widget = bar;
    qtWidget(frame)->installEventFilter(new FrameWatch(bar, raw));  // owned by the bar
    QObject::connect(bar, &QMenuBar::triggered, bar, [raw](QAction* a) {
        const int id = commandOf(a);
        if (id == 0 || a->menu()) return;
        // The menus closed before the item's command runs: the loop ends first, so that the
        // command (a box it puts up) finds the status bar as it was before the menu opened.
        raw->endLoop();
        Event e;
        e.kind = EventKind::Command;
        e.id = id;
        raw->send(e);
    });
    QObject::connect(bar, &QMenuBar::hovered, bar, [raw](QAction* a) {
        Event e;
        e.kind = EventKind::MenuHover;
        e.id = commandOf(a);
        e.button = a->menu() ? 1 : 0;
        raw->send(e);
    });
    return std::unique_ptr<MenuBar>(new MenuBar(std::move(d)));
}

void MenuBar::setMenu(PopupMenu* menu) {
    mp(*this).menu = menu;
    refresh();
}

PopupMenu* MenuBar::menu() const { return mp(*this).menu; }

void MenuBar::refresh() {
    MenuBarPrivate& d = mp(*this);
    auto* bar = qobject_cast<QMenuBar*>(d.widget.data());
    if (!bar || !d.frame) return;
    if (d.menu && !bar->isHidden() && bar->actions() == qtMenu(*d.menu)->actions()) {
        bar->update();  // the same items: states and texts follow by themselves
        return;
    }
    for (auto& c : d.popupWatch) QObject::disconnect(c);
    d.popupWatch.clear();
    bar->clear();
    if (!d.menu) {
        bar->hide();
        d.frame->setMenuBarHeight(0);
        return;
    }
    MenuBarPrivate* raw = &d;
    // Every popup, nested ones too, says when it opens; the loop starts with the first one
    // opened and ends when no menu is open any more.
    std::function<void(const QList<QAction*>&)> watch = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            QMenu* popup = a->menu();
            if (!popup) continue;
            const int id = commandOf(a);
            d.popupWatch.push_back(QObject::connect(popup, &QMenu::aboutToShow, bar, [raw, bar, id] {
                if (!raw->open) {
                    raw->open = true;
                    Event e;
                    e.kind = EventKind::MenuLoop;
                    e.visible = true;
                    raw->send(e);
                    // The title was highlighted just before its menu opened: again, inside the loop.
                    if (QAction* title = bar->activeAction()) {
                        Event h;
                        h.kind = EventKind::MenuHover;
                        h.id = commandOf(title);
                        h.button = title->menu() ? 1 : 0;
                        raw->send(h);
                    }
                }
                Event p;
                p.kind = EventKind::MenuPopup;
                p.id = id;
                raw->send(p);
            }));
            d.popupWatch.push_back(QObject::connect(popup, &QMenu::aboutToHide, bar, [raw, bar] {
                QTimer::singleShot(0, bar, [raw] { raw->endLoop(); });
            }));
            watch(popup->actions());
        }
    };
    const QList<QAction*> top = qtMenu(*d.menu)->actions();
    bar->addActions(top);
    watch(top);
    d.frame->setMenuBarHeight(bar->sizeHint().height());
    FrameWatch::place(d);
    bar->show();
}

int MenuBar::height() const { return mp(*this).frame ? mp(*this).frame->menuBarHeight() : 0; }

std::vector<std::string> MenuBar::titles() const {
    std::vector<std::string> out;
    if (auto* bar = qobject_cast<QMenuBar*>(priv().widget.data()))
        for (QAction* a : bar->actions()) out.push_back(a->property(kText).toByteArray().toStdString());
    return out;
}

std::vector<bool> MenuBar::titlesEnabled() const {
    std::vector<bool> out;
    if (auto* bar = qobject_cast<QMenuBar*>(priv().widget.data()))
        for (QAction* a : bar->actions()) out.push_back(a->isEnabled());
    return out;
}

void postCommand(Widget& target, int id) {
    QWidget* w = qtWidget(target);
    if (!w) return;
    QMetaObject::invokeMethod(w, [w, id] {
        auto* host = dynamic_cast<HostWidget*>(w);
        if (!host || !host->d()) return;
        Event e;
        e.kind = EventKind::Command;
        e.id = id;
        host->d()->send(e);
    }, Qt::QueuedConnection);
}

}  // namespace plat

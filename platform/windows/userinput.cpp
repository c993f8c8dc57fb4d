/*
 * Imitates a user by putting Qt events, or queued calls where an event alone would not do, into
 * the event queue. The functions return before anything is handled; targets, items and positions
 * are looked up at the time of the call, and the effect comes when the loop next runs. A true
 * result therefore means that the item was found, not that its command has run. Keys, mouse and
 * close requests go through post, menus and toolbar buttons through queued calls, and
 * processPendingEvents lets a caller run what is waiting.
 */
#include "platform/windows/userinput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/qteventloop.h"
#include "platform/qt/qtkeys.h"
#include "platform/qt/qtmenus.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/toolbar.h"

namespace plat {

namespace {

// The text a key types, as a keyboard would produce it.
QString typedText(int k, unsigned modifiers) {
    const bool shift = modifiers & key::ShiftModifier;
    // Tested before the general Ctrl and Alt case, which types nothing. Ctrl+C gives 67 - 65 + 1 =
    // 3.
    if ((modifiers & key::ControlModifier) && k >= 'A' && k <= 'Z') return QString(QChar(k - 'A' + 1));
    if (modifiers & (key::ControlModifier | key::AltModifier)) return {};
    // Letter keys carry upper-case codes; without Shift, 'A' becomes 65 - 65 + 97 = 97, 'a'.
    if (k >= 'A' && k <= 'Z') return QString(QChar(shift ? k : k - 'A' + 'a'));
    // Shift changes letters only: with the key '1' it still types "1". A caller who wants another
    // character passes the text to postKey.
    if (k >= 0x20 && k < 0x100) return QString(QChar(k));
    switch (k) {
        case key::Backspace: return QStringLiteral("\b");
        case key::Tab: return shift ? QString() : QStringLiteral("\t");
        case key::Return: case key::Enter: return QStringLiteral("\r");
        case key::Escape: return QString(QChar(27));
        default: return {};
    }
}

Qt::MouseButton qtButton(int button) {
    switch (button) {
        case MiddleButton: return Qt::MiddleButton;
        case RightButton: return Qt::RightButton;
        default: return Qt::LeftButton;
    }
}

// postEvent takes over the event and deletes it after delivery. Without a widget nobody would, so
// it is freed here.
void post(QWidget* w, QEvent* e) {
    if (w) QCoreApplication::postEvent(w, e);
    else delete e;
}

}  // namespace

// The text travels as UTF-8 and is decoded again in the other overload, so characters above 127
// survive.
void postKey(Widget& target, int k, unsigned modifiers) { postKey(target, k, modifiers, typedText(k, modifiers).toStdString()); }

namespace {

void postKeyTo(QWidget* w, int k, unsigned modifiers, const QString& t) {
    const int qk = qtKeyFromKey(k);
    const Qt::KeyboardModifiers m = qtModifiers(modifiers);
    post(w, new QKeyEvent(QEvent::KeyPress, qk, m, t));
    post(w, new QKeyEvent(QEvent::KeyRelease, qk, m, t));
}

}  // namespace

void postKey(Widget& target, int k, unsigned modifiers, const std::string& text) {
    postKeyTo(qtWidget(target), k, modifiers, QString::fromStdString(text));
}

void postKeyToFocus(int k, unsigned modifiers) {
    // The focus is read now, not at delivery: input posted earlier that moves the focus does not
    // redirect this key.
    if (QWidget* w = QApplication::focusWidget()) postKeyTo(w, k, modifiers, typedText(k, modifiers));
}

// The events go to the target itself, even where a child lies under the point; postContextMenu
// does look for the child.
void postMouse(Widget& target, MouseAction action, int x, int y, int button, unsigned modifiers) {
    QWidget* w = qtWidget(target);
    if (!w) return;
    const QPointF local(x, y);
    const QPointF global = w->mapToGlobal(local);
    const Qt::KeyboardModifiers m = qtModifiers(modifiers);
    const Qt::MouseButton b = qtButton(button);
    // Follows Qt's rules for mouse events: held is the state after the event, so a release of the
    // only button has none, and a move names no button as its cause, even during a drag.
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
        post(w, new QMouseEvent(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : b, held, m));
    };
    switch (action) {
        case MouseAction::Press: mouse(QEvent::MouseButtonPress, b); break;
        case MouseAction::Release: mouse(QEvent::MouseButtonRelease, Qt::NoButton); break;
        case MouseAction::Click:
            mouse(QEvent::MouseButtonPress, b);
            mouse(QEvent::MouseButtonRelease, Qt::NoButton);
            break;
        case MouseAction::DoubleClick:
            mouse(QEvent::MouseButtonPress, b);
            mouse(QEvent::MouseButtonRelease, Qt::NoButton);
            mouse(QEvent::MouseButtonDblClick, b);
            mouse(QEvent::MouseButtonRelease, Qt::NoButton);
            break;
        case MouseAction::Move: mouse(QEvent::MouseMove, Qt::NoButton); break;
        case MouseAction::Drag: mouse(QEvent::MouseMove, b); break;
        case MouseAction::WheelForward:
        case MouseAction::WheelBack: {
            // Qt counts wheel turns in eighths of a degree, so 120 is 15 degrees, one notch of a
            // common wheel; positive turns away from the user.
            const int delta = action == MouseAction::WheelForward ? 120 : -120;
            post(w, new QWheelEvent(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, m, Qt::NoScrollPhase, false));
            break;
        }
    }
}

void postContextMenu(Widget& target, int x, int y, bool keyboard) {
    QWidget* w = qtWidget(target);
    if (!w) return;
    QWidget* focus = QApplication::focusWidget();
    // From the keyboard, the focused widget inside the target gets the event, otherwise the
    // target. By mouse it is the child at the point, or the target where childAt finds none.
    QWidget* part = keyboard ? (focus && w->isAncestorOf(focus) ? focus : w) : w->childAt(x, y);
    if (!part) part = w;
    const QPoint global = w->mapToGlobal(QPoint(x, y));
    // The position must be in the receiving part's own pixels: (30, 12) in the target is (5, 9) in
    // a child placed at (25, 3).
    post(part, new QContextMenuEvent(keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                     part->mapFromGlobal(global), global));
}

namespace {

// The item with the command id that a user can reach: enabled, in popups that open.
QAction* reachableItem(const QList<QAction*>& actions, int commandId) {
    for (QAction* a : actions) {
        // A greyed title or submenu hides everything below it. A greyed match is only passed over,
        // so a later enabled item with the same id can still be found.
        if (!a->isEnabled() || a->isSeparator()) continue;
        // An entry with a submenu is searched, depth first, but never matches by its own id.
        if (a->menu()) {
            if (QAction* inner = reachableItem(a->menu()->actions(), commandId)) return inner;
        } else if (commandOf(a) == commandId) {
            return a;
        }
    }
    return nullptr;
}

}  // namespace

bool postMenuChoice(Widget& frame, int commandId) {
    QWidget* w = qtWidget(frame);
    auto* bar = w ? w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QAction* a = bar ? reachableItem(bar->actions(), commandId) : nullptr;
    if (!a) return false;
    // As a click does: the item triggers, and so does the bar it was chosen from.
    QMetaObject::invokeMethod(bar, [bar, a = QPointer<QAction>(a)] {
        // The item may be deleted between the post and the call, as when the menu is rebuilt; the
        // QPointer is null then. If the bar itself goes, Qt drops the call.
        if (!a) return;
        a->trigger();
        emit bar->triggered(a);
    }, Qt::QueuedConnection);
    return true;
}

bool postToolButtonClick(Widget& toolbar, int commandId) {
    auto* bar = dynamic_cast<ToolBar*>(&toolbar);
    QWidget* w = qtWidget(toolbar);
    for (int k = 0; bar && w && k < bar->buttonCount(); ++k) {
        if (bar->buttonId(k) != commandId) continue;
        const Rect r = bar->buttonRect(k);
        // Finds the Qt button by the centre of its rectangle: (3, 3) with size 22 x 22 gives (14,
        // 14). A separator has no widget there, so asking for id 0 ends in false.
        auto* button = qobject_cast<QAbstractButton*>(w->childAt(r.x + r.width / 2, r.y + r.height / 2));
        if (!button) return false;
        // click() does nothing on a disabled button, yet the result is true, as the button exists.
        QMetaObject::invokeMethod(button, [button] { button->click(); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

bool postMenuHighlight(Widget& frame, int commandId) {
    QWidget* w = qtWidget(frame);
    auto* bar = w ? w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar) return false;
    for (QAction* title : bar->actions()) {
        QAction* item = nullptr;
        // A title that matches is opened with no item highlighted. Otherwise only the items
        // directly in its menu are compared, not those in submenus; greyed ones count, unlike in
        // postMenuChoice.
        if (commandOf(title) != commandId) {
            if (!title->menu()) continue;
            for (QAction* a : title->menu()->actions())
                if (!a->isSeparator() && commandOf(a) == commandId) item = a;
            if (!item) continue;
        }
        QMetaObject::invokeMethod(bar, [bar, title = QPointer<QAction>(title), item = QPointer<QAction>(item)] {
            if (!title) return;
            // Setting the action that is already active would change nothing, so it is cleared
            // first.
            if (!item && bar->activeAction() == title) bar->setActiveAction(nullptr);  // to move onto it again
            bar->setActiveAction(title);  // opens the title's menu
            if (item && title->menu()) title->menu()->setActiveAction(item);
        }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

void postMenuClose() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        // Closing one popup makes the one beneath it active, so nested menus go one per round. The
        // limit ends the loop if a popup refuses to close.
        for (int guard = 0; guard < 20; ++guard) {
            QWidget* p = QApplication::activePopupWidget();
            if (!p) break;
            p->close();
        }
    }, Qt::QueuedConnection);
}

void postCloseRequest(Widget& frame) { post(qtWidget(frame), new QCloseEvent); }

void processPendingEvents() {
    // Handling an event can post new ones or release objects, so one pass is not enough. Each
    // round first frees what handlers left behind, and the fixed count keeps events that repost
    // themselves from looping forever.
    for (int i = 0; i < 10; ++i) {
        freeReleasedObjects();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

}  // namespace plat

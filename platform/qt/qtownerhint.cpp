/*
 * Talks to the X server directly about top-level windows: it writes which window owns another,
 * raises a window together with those it owns, and matches the server's input focus to a Qt
 * widget. Ownership comes from Qt's transient parents. Without an X connection the direct requests
 * are left out, though a plain Qt raise still happens where the platform stacks windows.
 */
#include "platform/qt/qtownerhint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <unordered_set>

#include <xcb/xcb.h>

namespace plat {

namespace {
xcb_connection_t* xConnection() {
    // The headless platform answers for X too, with no connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Climbs the chain of transient parents, so indirectly owned windows count but the owner itself
// does not. The owner must not be null, or the end of a chain would match it; the limit of 64
// steps ends a cyclic chain.
bool ownedBy(const QWindow* window, const QWindow* owner) {
    for (int depth = 0; window && depth < 64; ++depth) {
        window = window->transientParent();
        if (window == owner) return true;
    }
    return false;
}
}  // namespace

void writeOwnerHint(QWindow& window) {
    xcb_connection_t* c = xConnection();
    // Checked first because winId() would create a native window where there is none yet.
    if (!c || !window.handle()) return;
    const auto self = static_cast<xcb_window_t>(window.winId());
    const QWindow* owner = window.transientParent();
    if (owner && owner->handle()) {
        const auto id = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    } else {
        // Takes away a hint left from an earlier owner.
        xcb_delete_property(c, self, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    // xcb buffers requests, so without a flush the change could wait until something else sends
    // it.
    xcb_flush(c);
}

void raiseWithOwnedWindows(QWidget& window) {
    // The offscreen platform of tests and benchmarks stacks nothing and only warns at a raise,
    // which the analysis's dialog asks for at every step.
    static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (!stacking) return;
    window.raise();
    xcb_connection_t* c = xConnection();
    const QWindow* owner = window.windowHandle();
    if (!c || !owner || !window.isWindow()) return;
    std::unordered_set<xcb_window_t> owned;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && ownedBy(w->windowHandle(), owner))
            owned.insert(static_cast<xcb_window_t>(w->winId()));
    if (owned.empty()) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return;
    // The root's children come bottom to top: raising them in that order keeps their order.
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (owned.count(children[i])) xcb_configure_window(c, children[i], XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // The child list lies inside the reply, so it is freed only after the loop.
    std::free(tree);
    xcb_flush(c);
}

void takeKeyboardFromServer() {
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return;
    xcb_connection_t* c = xConnection();
    if (!c) return;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply) return;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    // internalWinId() is 0 for a widget without a native window, where winId() would create one
    // just for the comparison.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->internalWinId() && static_cast<xcb_window_t>(w->internalWinId()) == focus) {
            QApplication::setActiveWindow(w);
            return;
        }
}

}  // namespace plat

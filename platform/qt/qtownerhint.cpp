#include "platform/qt/qtownerhint.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace plat {

void writeOwnerHint(QWindow& window) {
    // The headless platform answers for X too, with no connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window.handle()) return;
    const auto self = static_cast<xcb_window_t>(window.winId());
    const QWindow* owner = window.transientParent();
    if (owner && owner->handle()) {
        const auto id = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    } else {
        xcb_delete_property(c, self, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

}  // namespace plat

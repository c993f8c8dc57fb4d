#pragma once
// Platform-internal: the Qt menu behind a PopupMenu, and the command id an action carries.
#include <QAction>
#include <QMenu>

#include "platform/windows/menus.h"

namespace plat {
QMenu* qtMenu(const PopupMenu& m);
int commandOf(const QAction* a);  // 0 when it carries none
}  // namespace plat

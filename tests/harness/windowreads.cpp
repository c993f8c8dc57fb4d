/*
 * Turns the state of menus, bars and the message slot into plain values a test can compare. Only
 * takeSlot changes what it reads.
 */
#include "tests/harness/windowreads.h"

#include "platform/windows/menus.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/toolbar.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wmessageget.h"

namespace harness {

std::vector<std::string> menuItems(plat::PopupMenu* menu) {
    std::vector<std::string> out;
    for (int k = 0; menu && k < menu->count(); ++k)
        out.push_back(menu->kind(k) == plat::MenuEntry::Separator ? "-" : menu->text(k));
    return out;
}

bool menuItemEnabled(plat::PopupMenu* menu, int commandId) {
    plat::PopupMenu* holder = nullptr;
    // The index counts within `holder`, which may be a submenu, so the enabled state is asked
    // there and not of `menu`.
    const int at = YYMenuFindItem(menu, commandId, holder);
    return at >= 0 && holder->isEnabled(at);
}

std::vector<int> toolBarButtons(int n) {
    std::vector<int> out;
    // A null cast result, from an empty slot or another kind of bar, ends in an empty list.
    auto* bar = dynamic_cast<plat::ToolBar*>(WindowTable.toolbars(n)[4].get());
    for (int k = 0; bar && k < bar->buttonCount(); ++k) out.push_back(bar->buttonId(k));
    return out;
}

std::string statusText(int n, int part) {
    plat::StatusBar* bar = statusBarOf(n);
    return bar ? bar->text(part - 1) : std::string();
}

SlotRecord takeSlot() {
    SlotRecord s;
    s.type = -1;
    if (MessageSlot.ready) s = MessageSlot;
    // Cleared after the copy, so a second call without a new message returns type -1.
    MessageSlot.ready = false;
    MessageSlot.type = 0;
    return s;
}

}  // namespace harness

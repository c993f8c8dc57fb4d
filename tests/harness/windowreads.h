#pragma once
// What the tests read of the toolkit's windows as the user sees them: menu items, tool bar
// buttons, status bar texts, and the message the toolkit left in its slot.
#include <string>
#include <vector>

#include "toolkit/core/windows/windowtable.h"

namespace plat {
class PopupMenu;
}

namespace harness {

// The texts of a menu's items in order, "-" for a separator; empty for no menu.
std::vector<std::string> menuItems(plat::PopupMenu* menu);
// Whether the item of the command is in the menu or one of its submenus, and enabled.
bool menuItemEnabled(plat::PopupMenu* menu, int commandId);
// The command ids of the buttons of window n's tool bar (bar slot 4).
std::vector<int> toolBarButtons(int n);
// The text of part `part` (from 1) of window n's status bar; empty when it has none.
std::string statusText(int n, int part);
// The message the toolkit stored in its slot, taken; type -1 when there was none.
SlotRecord takeSlot();

}  // namespace harness

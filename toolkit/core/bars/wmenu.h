#pragma once
// Window menus: a menu resource loaded into a window with its accelerators and prompts, shown
// by the frame that carries the window's menu bar.
#include <memory>

#include "platform/windows/menus.h"
#include "resources/resourcedata.h"

// Loads menu id into window n (default the main window); id 0 removes the window's menu.
void WMenu(int id, int n = 0);
void YYMenuLoadBody(int id, int n, int& error);
// Loads menu id with its accelerators and prompts into window n's entries and shows it nowhere:
// the panes of a window being split, whose frame shows pane 1's menu or else keeps its own.
void YYMenuLoadEntries(int id, int n, int& error);
// The menu of resource id with its companion ids applied and disabled items greyed; nullptr
// when the resources hold no such menu.
std::unique_ptr<plat::PopupMenu> YYMenuLoad(int id);
void YYMenuApplyIds(plat::PopupMenu& menu, int id);
// Items the resource marks disabled are greyed too, as the menu has no other way to show them.
void YYMenuGrayDisabled(plat::PopupMenu& menu, int id);
// Forgets window n's menu, accelerators and prompts (its window is destroyed); a frame that
// showed the menu shows what is left along its panes.
void YYMenuRelease(int n);
// A pane received the focus: the outermost frame shows the pane's menu, else the menu of the
// nearest enclosing window that has one.
void YYMenuShowPaneMenu(int pane);

// The program's menu of an editor or grid window with its accelerators and prompts (nullptr
// when the menu has none); a modal window takes none (error UserMenuInModalWindow), a missing one
// gives NoSuchMenuOrBar. Without a menu: an empty bar, to which the window adds its own menus.
std::unique_ptr<plat::PopupMenu> YYSpecialWindowMenu(int menuId, bool modal, const res::AcceleratorTable*& keys,
                                                     const res::Menu*& strings, int& error);
// Window n's menu goes (its data freed) and its frame shows none, before the window takes another.
void YYWindowMenuDrop(int n);
// Window n takes the menu as its own, with the accelerators and prompts of resource menuId;
// the menu it had goes. Returns the menu.
plat::PopupMenu* YYWindowMenuSet(int n, std::unique_ptr<plat::PopupMenu> menu, const res::AcceleratorTable* keys,
                                 const res::Menu* strings, int menuId);

#pragma once
// Floating (context) menus: the top level of a menu resource popped up at a point, its items with
// their own texts in the state (greyed, checked) of the owner window's items of the same ids.
#include "platform/windows/menus.h"

// Option bit 1: x and y are screen pixels; otherwise WindowUnits across the menu window's client.
void WMenuFloating(int id, int x, int y, int option = 0);
void YYPopupMenu(int id, int x, int y, int option, int& error);
void YYPopupMenuSync(plat::PopupMenu& floating, plat::PopupMenu* owner);
// The two stages: load the menu so that menu operations act on it, then track it and forget it.
void YYPopupMenuPrepare(int id, int& error);
void YYPopupMenuTrack(int x, int y, int option, int& error);

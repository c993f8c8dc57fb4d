#pragma once
// Floating (context) menus: the top level of a menu resource popped up at a point, its items in the
// state (greyed, checked) and with the texts of the owner window's items of the same ids.
#include "platform/windows/menus.h"

// Option bit 1: x and y are screen pixels; otherwise WindowUnits across the menu window's client.
void WMenuFloating(int id, int x, int y, int option = 0);
void YYPopupMenu(int id, int x, int y, int option, int& error);
// Every item of the floating menu with a command id takes the state and the text of the owner's
// item with that id (the text without a key hint after a tab or backspace); an item the owner's
// menu lacks keeps its own.
void YYPopupMenuSync(plat::PopupMenu& floating, plat::PopupMenu* owner);
// The two stages: load the menu so that menu operations act on it, then track it and forget it.
void YYPopupMenuPrepare(int id, int& error);
void YYPopupMenuTrack(int x, int y, int option, int& error);

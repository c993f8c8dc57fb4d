#pragma once
// Toolbars: up to four per window (top, left, right, bottom) built from a toolbar resource, their
// buttons in step with the menu items of the same command ids, with tips from the window's
// button table or the string table.
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/widget.h"

// Position 1 top, 2 left, 3 right, 4 bottom (anything else: top); id 0 removes the toolbar
// there. ids: the buttons to show, in order (0 a separator); empty: the resource's own list.
void WMenuToolbar(int id, int n = 0, int position = 1, std::span<const int> ids = {});
// Slot 0 to 3; width and height: the client's new size, -1 when it did not change in the
// direction that matters.
void YYToolbarCreate(int id, int n, int slot, int& width, int& height, int idCount, const int* ids, int& error);
void YYToolbarAlloc(int n, int buttonCount);
void YYToolbarFree(int n);
void YYToolbarSetTip(int commandId, int milliseconds, int& error, std::string_view text);
// The status bar goes on top of the window's bars, each toolbar below the one before in slot order
// (an editor's own, slot 4, last); the editor's parts stay below them.
void YYWindowRestack(int n);
void YYToolbarProc(plat::Widget& toolbar, const plat::Event& e);
// The tip of window n's button with the command id: its text and display time; false: none.
bool YYToolbarTip(int n, int commandId, std::string& text, int& milliseconds);
// The window's frame forgets its menu and toolbars (the window is destroyed).
void YYFrameBarsRelease(int n);

#pragma once
// Accelerators: every key the program receives is first offered to the accelerator tables, in
// the order the message wait uses (the active modeless dialog's window, a text editor's or grid's
// own tables, then the window's or its nearest enclosing window's menu). A key of a table
// becomes the command of its menu item, unless that item is greyed: then the key does nothing.
#include "platform/windows/frame.h"
#include "platform/windows/menus.h"
#include "resources/resources.h"

// Window n's key through one accelerator table; a key of an item greyed in the menu (nullptr:
// no menu) does nothing. True when the key was consumed.
bool YYAcceleratorTable(int n, const res::AcceleratorTable* table, plat::PopupMenu* menu, int key, unsigned modifiers);
// Window n's key through the accelerators of the menu window (and, when n is a split window
// showing a pane's menu, that pane's first); true when the key was consumed.
bool YYAccelerators(int n, int menuWindow, int key, unsigned modifiers);
// The program's key filter (frame: the frame the key is for, nullptr none).
bool YYKeyFilter(plat::Frame* frame, int key, unsigned modifiers);
// Installs the key filter once the window system runs.
void YYKeyFilterInstall();

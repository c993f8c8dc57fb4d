#pragma once
// Input as a user gives it: events posted into the program's event loop, delivered when the
// program next waits for events. Tests use them to drive the windows.
#include <string>

#include "platform/windows/keys.h"
#include "platform/windows/widget.h"

namespace plat {

// A key pressed and released over the widget. The text the key types follows from the key and
// the modifiers (a letter is lower case without Shift; Ctrl with a letter types its control
// character); pass text to override it.
void postKey(Widget& target, int key, unsigned modifiers = 0);
void postKey(Widget& target, int key, unsigned modifiers, const std::string& text);
// A key pressed and released where the keyboard focus is (nothing when no widget has it).
void postKeyToFocus(int key, unsigned modifiers = 0);

// Move goes with no button held, Drag with the button held.
enum class MouseAction { Press, Release, Click, DoubleClick, Move, Drag, WheelForward, WheelBack };
enum MouseButton { LeftButton = 1, MiddleButton = 2, RightButton = 3 };

// Mouse input at (x, y) in the widget's pixels. A double click arrives as press, release,
// double click, release.
void postMouse(Widget& target, MouseAction action, int x, int y, int button = LeftButton, unsigned modifiers = 0);

// The window system's request for a context menu after a right click at (x, y) in the widget's
// pixels, delivered to the part of the widget there; keyboard: from the context-menu key,
// whatever the point.
void postContextMenu(Widget& target, int x, int y, bool keyboard = false);

// The user chooses the menu item with this command id from the window's menu bar; false when
// the menu bar has no such item or the item is greyed.
bool postMenuChoice(Widget& frame, int commandId);

// The user clicks the toolbar's button with this command id (nothing happens when it is
// greyed); false when the toolbar has no such button.
bool postToolButtonClick(Widget& toolbar, int commandId);

// The user opens the window's menu bar and highlights the item with this command id: a title of
// the bar, or an item in the menu a title opens. False when the bar has no such item.
bool postMenuHighlight(Widget& frame, int commandId);
// The user closes every open menu (Escape until none is left).
void postMenuClose();

// The user asks the window manager to close the window.
void postCloseRequest(Widget& frame);

// Runs the event loop until no posted event is left (tests).
void processPendingEvents();

}  // namespace plat

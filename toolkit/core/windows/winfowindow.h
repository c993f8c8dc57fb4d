#pragma once
// What the toolkit tells about the current window: WInfoWindow and its rectangle back ends,
// which the dialog queries share.
#include "platform/windows/widget.h"

// 1, 2 size of the current drawing area; 3 WindowFlags; 4 the current window; 5, 6 frame
// position; 7, 8 client origin on the screen; 9 show state; 10 WindowKind; 11, 12 client size
// and 13, 14 position when restored; 15 free child numbers; 16 main window open; 18 monitor.
// Positions of a window inside another are WindowUnits of that window, else screen pixels.
int WInfoWindow(int code);
// The codes of WInfoWindow by name.
namespace InfoWindow {
enum Code : int {
    DrawableWidth = 1, DrawableHeight = 2, Flags = 3, Current = 4, Left = 5, Top = 6, ClientLeft = 7,
    ClientTop = 8, ShowState = 9, Kind = 10, RestoredWidth = 11, RestoredHeight = 12, RestoredLeft = 13,
    RestoredTop = 14, FreeChildren = 15, MainOpen = 16, Monitor = 18,
};
}  // namespace InfoWindow
// What 0 position, 1 outer size of the current window's frame; 2, 3 the same of the current
// dialog. Pixels: on the screen for a top-level window or dialog, else in the client of the
// window that holds it (isChild 1, parent its window number, -1 when no toolkit window).
void YYWindowRect(int what, int& first, int& second, int& isChild, int& parent);
// Client size and frame position of the current window as it is when restored.
void YYWindowNormalRect(int& width, int& height, int& left, int& top, int& isChild, int& parent);
// A bitmap viewer window's 3 bitmap number, 4, 5 scroll position, 101 the vertical position
// plus the page; 0 for any other window.
void YYWindowScrollInfo(int window, int code, int& result);
// The window whose client area holds the widget, the innermost one; -1 when none.
int windowHolding(const plat::Widget& w);
// The top-level toolkit window that holds the widget (a window's own frame or client, or a
// dialog inside a window's client), taken outwards through the windows inside others; -1 when
// no toolkit window holds it.
int topLevelWindowHolding(const plat::Widget& w);
// A point or extent in pixels of window n's client as WindowUnits of that client; nothing is
// selected.
void pixelsToUnitsOf(int n, int& x, int& y);

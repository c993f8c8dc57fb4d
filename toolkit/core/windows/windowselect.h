#pragma once
// The current window, WindowUnits, moving and sizing windows, raising them, their titles and
// icons, and the information codes the window table answers.
#include <optional>
#include <string_view>

#include "platform/windows/widget.h"

// Makes window n current (error BadWindowHandle reported as an internal routine when it is not
// open).
void WindowSelect(int n);
void YYWindowSelect(int n, int quiet);
void YYWindowSelectDC(int n, int& width, int& height, int& error);
// When kind and number name the current drawable: its new size, and the graphics area again.
void YYDrawableResize(int kind, int number, int width, int height);

// WindowUnits (0 to 9999 across the current drawable) and pixels.
void YYPixelsToUnits(int px, int py, int& ux, int& uy);
void YYUnitsToPixels(int ux, int uy, int& px, int& py);

// WindowShowState: -1 keep, 0 minimised, 1 normal, 2 maximised, 3 hidden.
struct WindowSizePosArgs {
    std::optional<int> width{}, height{}, x{}, y{}, state{};
};
// Moves and sizes the current window: pixels for a top-level window, WindowUnits of the
// containing client for a window inside another.
void WindowSizePos(const WindowSizePosArgs& a = {});
// x, y, width, height in pixels, -999999 keeps a value; returns the new client size.
void YYWindowPlace(int x, int y, int width, int height, int state, int& clientWidth, int& clientHeight);
int YYParentWindowNumber();

void WindowRaise(int n);
void YYWindowRaiseBody();

// Caption and icon of the current window: icon 0 the program icon, -1 (or absent) unchanged.
void WindowTitle(std::optional<std::string_view> title = std::nullopt, std::optional<int> icon = std::nullopt);
void YYWindowTitleSet(int icon, int titlePresent, int& error, std::string_view title);

// The focus to a toolkit window and the active look on exactly the windows that hold it.
void YYWindowActivate(plat::Widget* h);
// The active look alone: on exactly the child windows that contain h (the frame or client of a
// window), and on the dialog that is h.
void YYWindowActiveLook(plat::Widget* h);
int YYWindowNumber(const plat::Widget* h);
// A client point of window number (dialog flag 1: of that dialog) to screen pixels; number -1:
// the top-level window that holds the active dialog, or the main window.
void YYClientToScreen(int number, int dialogFlag, int& x, int& y);
void YYCommonDialogOffset(int x, int y);
struct CommonDialogOffsetType {
    int x = 20, y = 20;
};
extern CommonDialogOffsetType CommonDialogOffset;
// Codes 7, 8 (client origin on the screen), 9 (show state), 10 (WindowKind), 15 (free child
// numbers), 17 (dialog of a combined window), 18 (monitor number); other codes leave value.
void YYWindowInfo(int code, int& value);
// The number from 1 of the monitor that holds a screen point.
int YYMonitorOfPoint(int x, int y);
// Moves the mouse pointer to a client point of the current window (flag 1) or drawing window.
void YYCursorPosition(int x, int y, int flag);

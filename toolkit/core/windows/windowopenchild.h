#pragma once
// Child windows 1 to 50: top-level windows of their own or windows inside another window's
// client area; and closing them.
#include <array>
#include <optional>
#include <string_view>

struct WindowOpenChildArgs {
    std::optional<int> flags{};              // WindowFlags, default 7
    std::optional<int> x{}, y{};               // pixels, or WindowUnits inside a parent; default centred
    std::optional<int> width{}, height{};      // default 8/10 of the screen, or 8000 units inside a parent
    std::optional<int> menu{};               // top-level children only
    std::optional<std::array<int, 4>> toolbars{};
    std::optional<int> dialog{};
    std::optional<std::string_view> title{};
    std::optional<int> parent{};             // default 0
    std::optional<int> backgroundColour{};
};

// Opens a child window, makes it current and returns its number in n (-1 on failure).
void WindowOpenChild(int& n, const WindowOpenChildArgs& a = {});
void YYChildWindowCreate(int x, int y, int width, int height, int& n, int flags, int menuId,
                         const std::array<int, 4>& toolbars, int dialogId, int parent, int backgroundColour, int& error,
                         std::string_view title);
int YYFreeWindowNumber();
void YYHighestWindowNumber();
void WindowCloseChild(int n);
void YYChildWindowClose(int n, int& currentDialogId, int& error);
bool YYWindowIsOpen(int n);
// Paints what waits to be painted, a window just opened included, and nothing else (input waits
// for the next message wait): the window shows before the long work the program does next.
void YYWindowsPaintNow();

#pragma once
// Split windows (two panes with a bar between them) and windows filled by a dialog.
#include <array>
#include <optional>
#include <string_view>

#include "platform/windows/widget.h"

struct SplitRecord;

struct WindowSplitArgs {
    std::optional<int> splitFlags{};                 // SplitFlags, default 0
    std::optional<std::array<int, 2>> paneFlags{};   // WindowFlags of each pane
    std::optional<int> size{};                       // WindowUnits across the split; negative: equal panes
    std::optional<std::array<int, 2>> menus{};
    std::optional<std::array<int, 8>> toolbars{};    // pane 1 top, left, right, bottom, then pane 2
    std::optional<std::array<int, 2>> dialogs{};
    std::optional<std::array<std::string_view, 2>> titles{};
    std::optional<std::array<int, 2>> backgroundColours{};
};

// Splits the current window; panes receives the two pane numbers (-1, -1 on failure).
void WindowSplit(std::array<int, 2>& panes, const WindowSplitArgs& a = {});
void YYSplitWindowCreate(std::array<int, 2>& panes, int splitFlags, std::array<int, 2> paneFlags, int size,
                         const std::array<int, 2>& menus, const std::array<int, 8>& toolbars, std::array<int, 2> dialogs,
                         const std::array<int, 2>& colours, int& error, std::string_view title1, std::string_view title2);

// Fills the current window with a dialog, addressed by number (default its id) from then on.
void WindowDialog(int dialogId, std::optional<int> number = std::nullopt, std::optional<int> focus = std::nullopt);
void YYDialogWindowCreate(int dialogId, int number, int focus, int& error);
// Show flags: WindowFlags 8 and 128. creating: 1 while the window is opened with the dialog.
// mode: 1 a plain window, 2 a pane.
void YYWindowAttachDialog(int dialogId, int number, int n, int showFlags, int creating, int mode, int focus);
// A top-level window combined with a dialog that has a resizing control cannot be made smaller by
// the user than the minimum frame size its record holds now.
void YYDialogWindowLimits(int n);

// The bar between the panes of split window s.
void YYSplitterProc(plat::Widget& bar, const plat::Event& e);
// Moves the bar of split window s to a position in its client (the coordinate across the split
// is kept) and the panes with it.
void YYSplitterMove(int s, plat::Point to);
// Whether pane p (0 or 1) cannot change its size in direction (1 vertical, 0 horizontal).
int YYSplitPaneFixed(const SplitRecord& q, int pane, int direction);
// 1 when split window n may close (its panes agree), else 0; 1 for other windows.
int YYSplitQueryClose(int n);
// Lays out the panes of split window n in its client (after a resize).
void YYSplitLayout(int n);
// A top-level split window whose panes cannot change their size along an axis cannot be
// resized along it by the user: its frame's size limits say so (lifted while the toolkit
// itself sizes it).
void YYSplitFrameLimits(int n);

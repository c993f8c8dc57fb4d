#pragma once
// The grid editing window: a child window whose client area is a copy of a dialog's grid field,
// with its own File, Edit and Search menus, shortcut keys, toolbar and status bar. The program
// addresses its grid as grid field 0 while the window is current.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/widget.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

// GridWindowMode.
enum GridWindowMode : int { GridWindowModal = 1, GridWindowModeless = 2, GridWindowModalNoWait = 3 };

// GridWindowCommand: the window's menu items, keys and buttons.
enum GridWindowCommand : int {
    GridCmdFileMenu = 32100, GridCmdNew = 32101, GridCmdOpen = 32102, GridCmdSave = 32103, GridCmdSaveAs = 32104,
    GridCmdPrint = 32105, GridCmdPrintSelection = 32106, GridCmdExit = 32108, GridCmdSaveSelection = 32109,
    GridCmdSaveHtml = 32110,
    GridCmdEditMenu = 32120, GridCmdCut = 32122, GridCmdCopy = 32123, GridCmdPaste = 32124, GridCmdDelete = 32125,
    GridCmdSelectAll = 32126, GridCmdSort = 32128, GridCmdInsertBefore = 32129, GridCmdInsertAfter = 32130,
    GridCmdDeleteRow = 32131,
    GridCmdSearchMenu = 32140, GridCmdSetBookmark = 32147, GridCmdGotoBookmark = 32148,
};

// The toolbar strips of the window (eight images: new, open, save, print, find, cut, copy, paste).
enum GridWindowImage : int { GridImagesSmall = 32110, GridImagesLarge = 32118 };

// Turns the current window into a grid editing window over grid `field` of the current dialog.
// Failures are reported under "WGridEdit".
void WGridEdit(int field, std::optional<std::string_view> fileName = std::nullopt,
               std::optional<int> mode = std::nullopt, std::optional<int> menuId = std::nullopt,
               std::optional<int> options = std::nullopt, std::optional<std::string_view> filter = std::nullopt,
               std::optional<int> filterIndex = std::nullopt, std::optional<int> splitWindow = std::nullopt,
               std::optional<int> loadOptions = std::nullopt, std::optional<int> saveOptions = std::nullopt);

// Builds the window (the current window); error out, mode in and out (a window inside another
// becomes modeless).
void YYGridWindow(int field, int& mode, int menuId, int options, int filterIndex, int splitWindow, int loadOptions,
                  int saveOptions, bool& toolbarMade, int& error, const std::string& fileName,
                  const std::string& filter);

// The outer size of window n that shows its whole grid (cells at most 10,000 pixels each way);
// false when n is no grid window. The window is never made larger than that or the screen.
bool gridWindowWantedSize(int n, int& width, int& height);
void gridWindowSizeLimit(int n);
// Fits the current grid window to its grid; sets the caption of window n.
void YYGridWindowFit();
void YYGridWindowTitle(int n);
// The status-bar help text of a menu item of the window; empty when the id has none.
std::string YYGridMenuHelpText(int id);

// The parts of the window's menus, keys and toolbar the switches give.
void gridWindowBuildKeys(GridWindowRecord& w);
int gridWindowKeyCommand(const GridWindowRecord& w, int key, unsigned modifiers);
void gridWindowInsertMenus(GridWindowRecord& w, plat::PopupMenu& bar);
bool gridWindowMakeToolbar(GridWindowRecord& w);
// The grid's control laid over the client area of window n, the grid sized to it.
void gridWindowLayout(int n);

void YYGridEditWindowProc(plat::Widget& frame, const plat::Event& e);
// A command of window n (menu, key, toolbar button).
void YYGridWindowCommand(int n, int id);
// The menu states as a popup of window n opens.
void YYGridWindowMenuStates(int n, int popupId);
// The grid of window n reports a new current cell (change 0) or a changed value (1).
void YYGridWindowCellChanged(int n, int change, int code);
// The close request: 1 when the window may close (then the close request was stored).
int YYGridWindowClose(int n);

// go: 1 go on, 0 cancelled. Asks when `changed` is 1 and the options do not forbid it; Yes saves
// the whole grid as Save does, with the filter index, options, save options, file name (a buffer
// ending at its first zero character) and filter given.
void YYGridSaveChanges(int n, int changed, int& go, int& filterIndex, int options, int saveOptions,
                       std::span<char> fileName, std::string_view filter);
// The same with the window's own filter index, options, save options, file name and filter.
void gridSaveChangesOfWindow(int n, int changed, int& go);
// sorted: 1 when the grid was sorted.
void YYGridSortDialog(int n, int options, int& sorted);

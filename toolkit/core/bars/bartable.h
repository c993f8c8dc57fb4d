#pragma once
// What the menus, toolbars and status bars keep per window, and the rules that choose the menu
// and the window a menu, toolbar-state or tip operation addresses.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/menus.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/toolbar.h"
#include "resources/resourcedata.h"
#include "toolkit/core/windows/windowtable.h"

// A window's menu with what was loaded with it; released together.
struct WindowMenuRecord {
    std::unique_ptr<plat::PopupMenu> menu;
    const res::AcceleratorTable* accelerators = nullptr;
    const res::Menu* strings = nullptr;  // the menu's prompts by command id; nullptr when it has none
    int promptCount = 0;                 // items with a prompt of their own
    std::unique_ptr<plat::MenuBar> bar;  // the bar of the window's frame, once it showed a menu
};

// An entry of a window's button table (shared by all its toolbars).
struct ToolButtonRecord {
    int id = 0;        // 0: free
    int time = -1;     // milliseconds the tip stays; -1 the default
    std::string tip;   // at most 79 characters
    bool hasTip = false;
};

struct BarTableType {
    PerWindow<WindowMenuRecord> menus;
    PerWindow<std::vector<ToolButtonRecord>> buttons;
    PerWindow<std::array<int, 5>> toolbarIds;  // the resource of the toolbar in each slot
    PerWindow<std::vector<int>> partWidths;  // status bar parts: pixels, -1 the stretch part
    PerWindow<std::vector<int>> partStyles;  // their border flags: 256 none, 0 sunken, 512 raised
};
extern BarTableType BarTable;

// The floating menu while it exists.
struct FloatingMenuType {
    bool prepared = false;  // the two-stage menu is loaded: menu operations act on it
    std::unique_ptr<plat::PopupMenu> menu;
    const res::Menu* strings = nullptr;
    int promptCount = 0;
    bool twoStage = false;  // the open menu came from the two-stage preparation
    int window = 0;         // the window it was opened for
};
extern FloatingMenuType FloatingMenu;

constexpr int kMaxTipLength = 79;

// The toolbar, status bar and menu of window n as the platform objects (nullptr: none).
plat::ToolBar* toolbarOf(int n, int slot);
plat::StatusBar* statusBarOf(int n);
plat::PopupMenu* menuOf(int n);

// The menu the state, text and item operations address, and the window whose toolbars they
// search: the floating menu while it is prepared; else the menu window when it has a menu bar
// or a toolbar, else the main window.
plat::PopupMenu* addressedMenu();
int addressedWindow();

// The top-level window whose frame shows the menu bar for window n (a split window or a pane:
// the outermost split window), and the menu it shows now.
int menuFrameWindow(int n);
plat::PopupMenu* shownMenu(int t);
// The window whose menu the frame of t shows; -1 when none.
int shownMenuOwner(int t);
// Makes the frame of t show the menu (nullptr: none) of window owner, and lays the frame out.
void showMenuOn(int t, plat::PopupMenu* menu, int owner);

// Depth-first search of the command id: 0-based position in the menu that holds it, -1 none.
int YYMenuFindItem(plat::PopupMenu* menu, int commandId, plat::PopupMenu*& containing);
// Releases the items' own prompts of the menu (recursively) and zeroes window n's count
// (n 51: the floating menu's).
void YYMenuFreeData(plat::PopupMenu* menu, int n);
void YYMenuBarRedraw(int commandId, int n);
int YYMenuOwnerWindow(int n);
bool YYWindowHasBars(int n);
int YYStatusBarOwner(int n);  // -1 when no window up the chain has a status bar
void YYMenuWindowSelect(int n, int floating, int& error);

/*
 * Finds which window, menu or bar an operation on a window number refers to, and puts a window's
 * menu on the frame that shows it. A menu stays in the record of the window that owns it, while
 * the bar sits in the record of the frame's window. menuFrameWindow leads from the first to the
 * second, shownMenuOwner back again, and showMenuOn connects the two.
 */
#include "toolkit/core/bars/bartable.h"

#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/bars/menuprompts.h"
#include "toolkit/core/messages/windowprocs.h"

BarTableType BarTable;
FloatingMenuType FloatingMenu;

plat::ToolBar* toolbarOf(int n, int slot) {
    return static_cast<plat::ToolBar*>(WindowTable.toolbars(n)[static_cast<std::size_t>(slot)].get());
}
plat::StatusBar* statusBarOf(int n) { return static_cast<plat::StatusBar*>(WindowTable.statusBar(n).get()); }
plat::PopupMenu* menuOf(int n) { return BarTable.menus(n).menu.get(); }

bool YYWindowHasBars(int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return false;
    if (menuOf(n)) return true;
    for (int slot = 0; slot < 5; ++slot)  // an editor's or grid window's own toolbar too
        if (toolbarOf(n, slot)) return true;
    return false;
}

// Window 0 is returned without a check of its own, so it may have neither menu nor toolbar.
int addressedWindow() { return YYWindowHasBars(WindowTable.menuWindow) ? WindowTable.menuWindow : 0; }

plat::PopupMenu* addressedMenu() {
    if (FloatingMenu.prepared) return FloatingMenu.menu.get();
    return menuOf(addressedWindow());
}

// Climbs from pane to split window until nothing encloses n as a pane; a window that is no pane
// comes back unchanged.
int menuFrameWindow(int n) {
    for (int s = splitWindowOfPane(n); s >= 0; s = splitWindowOfPane(n)) n = s;
    return n;
}

plat::PopupMenu* shownMenu(int t) {
    const auto& bar = BarTable.menus(t).bar;
    return bar ? bar->menu() : nullptr;
}

int shownMenuOwner(int t) {
    plat::PopupMenu* m = shownMenu(t);
    if (!m) return -1;
    // The bar holds only a pointer, so the owner is found by identity: it may be a pane inside t
    // rather than t itself.
    for (int n = 0; n <= kMaxChildWindow; ++n)
        if (menuOf(n) == m) return n;
    return -1;
}

void showMenuOn(int t, plat::PopupMenu* menu, int owner) {
    if (!WindowTable.frame(t)) return;
    WindowMenuRecord& r = BarTable.menus(t);
    if (!r.bar && !menu) return;
    // The bar is made at the first menu only and then kept, even when a nullptr menu empties it
    // later. Its tag is what YYMenuBarProc reads to find the window.
    if (!r.bar) {
        r.bar = plat::MenuBar::create(*WindowTable.frame(t));
        r.bar->setTag(t);
        r.bar->setHandler(YYMenuBarProc);
    }
    if (r.bar->menu() != menu) r.bar->setMenu(menu);
    // Commands go to the pane whose menu is shown: every split window on the way records it.
    if (SplitRecord* s = splitRecord(t)) s->menuPane = nullptr;
    // With pane 7 in split window 5 and 5 in split window 2, record 5 gets the frame of 7 and
    // record 2 the frame of 5. A null menu records nothing.
    for (int p = owner, s = splitWindowOfPane(owner); menu && p >= 0 && s >= 0; p = s, s = splitWindowOfPane(s))
        splitRecord(s)->menuPane = WindowTable.frame(p).get();
    if (WindowTable.client(t)) YYFrameLayout(t);
}

// containing is written only on a hit, so callers must test the result for -1 before using it.
int YYMenuFindItem(plat::PopupMenu* menu, int commandId, plat::PopupMenu*& containing) {
    if (!menu) return -1;
    for (int k = 0; k < menu->count(); ++k) {
        if (menu->kind(k) != plat::MenuEntry::Separator && menu->id(k) == commandId) {
            containing = menu;
            return k;
        }
        if (plat::PopupMenu* sub = menu->submenu(k)) {
            const int found = YYMenuFindItem(sub, commandId, containing);
            if (found >= 0) return found;
        }
    }
    return -1;
}

namespace {
void freePrompts(plat::PopupMenu* menu) {
    for (int k = 0; k < menu->count(); ++k) {
        menu->clearPrompt(k);
        if (plat::PopupMenu* sub = menu->submenu(k)) freePrompts(sub);
    }
}
}  // namespace

void YYMenuFreeData(plat::PopupMenu* menu, int n) {
    if (menu) freePrompts(menu);
    // The count is zeroed even when there is no menu.
    if (n == kMaxChildWindow + 1) FloatingMenu.promptCount = 0;
    else if (n >= 0 && n <= kMaxChildWindow) BarTable.menus(n).promptCount = 0;
}

// Only top-level entries are compared, since they are what the bar itself draws; an id inside a
// submenu causes no refresh.
void YYMenuBarRedraw(int commandId, int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) return;
    const int t = menuFrameWindow(n);
    plat::PopupMenu* m = t == n ? menuOf(n) : shownMenu(t);
    if (!m || !BarTable.menus(t).bar || shownMenu(t) != m) return;
    for (int k = 0; k < m->count(); ++k)
        if (m->id(k) == commandId) {
            BarTable.menus(t).bar->refresh();
            return;
        }
}

// Goes to the outermost window and looks for a menu only there; without one the answer is 0. The
// guard ends the climb even if the chain of windows were circular.
int YYMenuOwnerWindow(int n) {
    for (int guard = 0; guard <= kMaxChildWindow && n >= 0 && n <= kMaxChildWindow; ++guard) {
        const int up = containingWindow(n);
        if (up < 0) break;
        n = up;
    }
    return (n >= 0 && n <= kMaxChildWindow && menuOf(n)) ? n : 0;
}

int YYStatusBarOwner(int n) {
    for (int guard = 0; guard <= kMaxChildWindow && n >= 0 && n <= kMaxChildWindow; ++guard) {
        if (WindowTable.frame(n) && statusBarOf(n)) return n;
        n = containingWindow(n);
    }
    return -1;
}

// For both arguments -1 means leave as it is. A bad n sets the error, yet floating is still
// applied.
void YYMenuWindowSelect(int n, int floating, int& error) {
    error = 0;
    if (n != -1) {
        if (n < 0 || n > WindowTable.highestWindow) {
            error = ToolkitError::BadWindowHandle;
        } else {
            WindowTable.menuWindow = n;
        }
    }
    if (floating != -1) FloatingMenu.prepared = floating != 0;
}

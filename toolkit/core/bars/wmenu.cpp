/*
 * Builds menus from resources, stores them per window in BarTable and decides which of them a
 * frame's bar shows. A window's record owns its menu, while the bar only points to it, so a bar
 * has to let go of a menu before the record releases it. Among split windows one frame shows a
 * single menu for many panes, which is why loading and releasing look up the shown menu's owner
 * and may fall back to another pane's menu. Accelerators and prompts come from the resource of the
 * same id and change together with the menu.
 */
#include "toolkit/core/bars/wmenu.h"

#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/accelerators.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Appends entries in resource order, filling each popup by recursion, so position k in a menu
// matches items[k]. The later passes that go by position depend on this.
void build(plat::PopupMenu& m, std::span<const res::MenuItem> items) {
    for (const res::MenuItem& it : items) {
        const int pos = m.count();
        switch (it.kind) {
            case res::MenuItemKind::Separator: m.insertSeparator(pos); continue;
            case res::MenuItemKind::Popup: build(m.insertPopup(pos, it.text), it.items()); break;
            case res::MenuItemKind::Item: m.insertItem(pos, it.id, it.text); break;
        }
        if (it.flags & res::MenuChecked) m.setChecked(pos, true);
        if (it.flags & res::MenuGrayed) m.setEnabled(pos, false);
    }
}

// Walks menu and resource side by side, up to the shorter of the two. An entry with a submenu is
// only descended into; the disabled flag is applied to entries without one.
void grayDisabled(plat::PopupMenu& m, std::span<const res::MenuItem> items) {
    for (int k = 0; k < m.count() && k < static_cast<int>(items.size()); ++k) {
        const res::MenuItem& it = items[static_cast<std::size_t>(k)];
        if (plat::PopupMenu* sub = m.submenu(k)) grayDisabled(*sub, it.items());
        else if (it.flags & res::MenuDisabled) m.setEnabled(k, false);
    }
}

// Window n lies inside window w (a pane of it, or of one of its panes).
bool inside(int n, int w) {
    // Starts at the container, so a window does not count as inside itself. The guard ends the
    // walk even if the containment links formed a ring.
    for (int up = containingWindow(n), guard = 0; up >= 0 && guard <= kMaxChildWindow; up = containingWindow(up), ++guard)
        if (up == w) return true;
    return false;
}

// The menu of the last window with a menu along the chain of active panes from t.
plat::PopupMenu* paneChainMenu(int t, int& owner) {
    // Begins with t's own menu and lets each deeper pane that has one replace it. If t has a menu,
    // its pane 5 none and pane 7 within 5 has one, the result is 7's menu with owner 7. With no
    // menu at all the owner is -1.
    plat::PopupMenu* last = menuOf(t);
    owner = last ? t : -1;
    for (int w = t, guard = 0; guard <= kMaxChildWindow; ++guard) {
        const SplitRecord* s = splitRecord(w);
        if (!s) break;
        // The way down follows the command pane, or pane 1 as long as none is set.
        const int pane = windowOfWidget(s->commandPane ? s->commandPane : WindowTable.frame(s->pane1).get());
        if (pane < 0) break;
        if (menuOf(pane)) {
            last = menuOf(pane);
            owner = pane;
        }
        w = pane;
    }
    return last;
}

// Releases window n's menu with what was loaded with it.
void releaseMenu(int n) {
    WindowMenuRecord& r = BarTable.menus(n);
    // The menu's data is freed while the menu still exists, as the call needs its pointer.
    // Accelerators and prompts belong to the resources and are only forgotten.
    YYMenuFreeData(r.menu.get(), n);
    r.menu.reset();
    r.accelerators = nullptr;
    r.strings = nullptr;
}

// Window n takes menu id, loaded, with the accelerators and prompts of the same id.
void storeMenu(int n, int id, std::unique_ptr<plat::PopupMenu> menu) {
    WindowMenuRecord& r = BarTable.menus(n);
    r.menu = std::move(menu);
    r.accelerators = res::findAccelerators(id);
    if (r.accelerators) YYKeyFilterInstall();
    // The id must have been loaded successfully before, since the resource found here is used
    // without a check.
    const res::Menu* m = res::findMenu(id);
    r.strings = m->promptCount > 0 ? m : nullptr;
}

}  // namespace

void YYMenuApplyIds(plat::PopupMenu& menu, int id) {
    const res::Menu* m = res::findMenu(id);
    if (!m) return;
    for (const res::MenuIdRecord& rec : m->ids()) {
        plat::PopupMenu* at = &menu;
        const auto path = rec.positions();
        // Positions in the path count from 1, and all but the last lead through submenus. The path
        // 2, 3 takes submenu(1) and sets the id of its entry 2.
        for (std::size_t i = 0; at && i + 1 < path.size(); ++i) at = at->submenu(path[i] - 1);
        if (at && !path.empty()) at->setId(path.back() - 1, rec.id);  // a path that leads nowhere changes nothing
    }
}

void YYMenuGrayDisabled(plat::PopupMenu& menu, int id) {
    if (const res::Menu* m = res::findMenu(id)) grayDisabled(menu, m->items());
}

std::unique_ptr<plat::PopupMenu> YYMenuLoad(int id) {
    const res::Menu* m = res::findMenu(id);
    if (!m) return nullptr;
    auto menu = plat::PopupMenu::create();
    build(*menu, m->items());
    YYMenuApplyIds(*menu, id);
    YYMenuGrayDisabled(*menu, id);
    return menu;
}

// Checks and loads first and changes things afterwards, so on an error the window keeps its old
// menu and the frame goes on showing what it did.
void YYMenuLoadBody(int id, int n, int& error) {
    error = 0;
    if (n < 0 || n > kMaxChildWindow || !WindowTable.frame(n)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    const bool splitPart = splitRecord(n) || splitWindowOfPane(n) >= 0;
    WindowRecord* record = windowRecord(n);
    // A window inside another takes a menu only as a pane of a split window; an editor window is
    // refused here in either case.
    if ((containingWindow(n) >= 0 && splitWindowOfPane(n) < 0) || (record && record->kind == KindEditor)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    std::unique_ptr<plat::PopupMenu> fresh;
    if (id != 0) {
        fresh = YYMenuLoad(id);
        if (!fresh) {
            error = ToolkitError::NoSuchMenuOrBar;
            return;
        }
    }
    const int t = menuFrameWindow(n);
    plat::PopupMenu* old = menuOf(n);
    plat::PopupMenu* shows = shownMenu(t);
    const int owner = shownMenuOwner(t);
    // Which menu the frame of t shows afterwards: nullptr with keep = true leaves it.
    bool keep = false;
    bool chain = false;
    // The frame shows a menu whose owner is neither n nor a window around n, so it stays. With
    // panes 4 and 5 and the menu of 5 on the bar, a menu loaded into 4 is stored but not shown. If
    // nothing is shown and n had no menu, both pointers are null and the new menu does appear.
    if (splitPart && !(owner == n || (owner >= 0 && inside(n, owner)))) keep = shows != old;
    else if (splitPart && id == 0) chain = true;

    WindowMenuRecord& r = BarTable.menus(n);
    // The bar must drop the old menu here, because the next step destroys it.
    if (!keep && shows == old && BarTable.menus(t).bar) BarTable.menus(t).bar->setMenu(nullptr);
    releaseMenu(n);
    if (fresh) storeMenu(n, id, std::move(fresh));
    WindowTable.menuId(n) = id;
    if (!keep) {
        int chainOwner = -1;
        plat::PopupMenu* show = chain ? paneChainMenu(t, chainOwner) : r.menu.get();
        showMenuOn(t, show, chain ? chainOwner : n);
    }
    // The window's own record follows the change too; after a removal it receives a null table.
    if (record) record->takeAccelerators(r.accelerators);
}

void YYMenuLoadEntries(int id, int n, int& error) {
    error = 0;
    // Loaded before the old entries are released, so an unknown id leaves them as they were.
    std::unique_ptr<plat::PopupMenu> fresh = YYMenuLoad(id);
    if (!fresh) {
        error = ToolkitError::NoSuchMenuOrBar;
        return;
    }
    releaseMenu(n);
    storeMenu(n, id, std::move(fresh));
    WindowTable.menuId(n) = id;
}

void WMenu(int id, int n) {
    int error = 0;
    if (n < 0 || n > kMaxChildWindow) error = ToolkitError::BadWindowHandle;
    else YYMenuLoadBody(id, n, error);
    if (error) YYErrorReport(error, "WMenu");
}

void YYMenuRelease(int n) {
    if (n < 0 || n > kMaxChildWindow) return;
    plat::PopupMenu* old = menuOf(n);
    // Frames that show this menu show what is left along their panes.
    for (int t = 0; old && t <= kMaxChildWindow; ++t) {
        if (t == n || shownMenu(t) != old) continue;
        BarTable.menus(t).bar->setMenu(nullptr);
        // Released before the pane chain is searched, or the search could find the very menu that
        // is going.
        releaseMenu(n);
        int owner = -1;
        plat::PopupMenu* rest = paneChainMenu(t, owner);
        showMenuOn(t, rest, owner);
    }
    // Needed when no other frame showed the menu; after a release in the loop the record is
    // already empty.
    releaseMenu(n);
    BarTable.menus(n).bar.reset();
}

void YYMenuShowPaneMenu(int pane) {
    if (splitWindowOfPane(pane) < 0) return;
    int w = pane;
    while (w >= 0 && !menuOf(w)) w = containingWindow(w);
    // No window from the pane outwards has a menu, so the bar keeps what it shows.
    if (w < 0) return;
    const int t = menuFrameWindow(pane);
    if (shownMenu(t) != menuOf(w)) showMenuOn(t, menuOf(w), w);
}

// The error is written only on failure, so the caller sets it to 0 beforehand. Even then a menu
// comes back, an empty one, so the result is not null.
std::unique_ptr<plat::PopupMenu> YYSpecialWindowMenu(int menuId, bool modal, const res::AcceleratorTable*& keys,
                                                     const res::Menu*& strings, int& error) {
    std::unique_ptr<plat::PopupMenu> bar;
    keys = nullptr;
    strings = nullptr;
    if (menuId != 0 && !modal) {
        bar = YYMenuLoad(menuId);
        if (!bar) {
            error = ToolkitError::NoSuchMenuOrBar;
        } else {
            keys = res::findAccelerators(menuId);
            const res::Menu* m = res::findMenu(menuId);
            strings = m && m->promptCount > 0 ? m : nullptr;
        }
    } else if (menuId != 0) {
        error = ToolkitError::UserMenuInModalWindow;
    }
    return bar ? std::move(bar) : plat::PopupMenu::create();
}

void YYWindowMenuDrop(int n) {
    WindowMenuRecord& m = BarTable.menus(n);
    // Detach, free the data, then destroy: the bar must not point to a menu that is gone.
    if (m.bar) m.bar->setMenu(nullptr);
    if (m.menu) YYMenuFreeData(m.menu.get(), n);
    m.menu.reset();
    m.accelerators = nullptr;
    m.strings = nullptr;
    WindowTable.menuId(n) = 0;
}

plat::PopupMenu* YYWindowMenuSet(int n, std::unique_ptr<plat::PopupMenu> menu, const res::AcceleratorTable* keys,
                                 const res::Menu* strings, int menuId) {
    // The drop also clears accelerators, prompts and id, so the new values are set after it.
    YYWindowMenuDrop(n);
    WindowMenuRecord& m = BarTable.menus(n);
    m.menu = std::move(menu);
    m.accelerators = keys;
    m.strings = strings;
    // The id is kept only if accelerators or prompts came with the menu, otherwise it is 0.
    WindowTable.menuId(n) = keys || strings ? menuId : 0;
    return m.menu.get();
}

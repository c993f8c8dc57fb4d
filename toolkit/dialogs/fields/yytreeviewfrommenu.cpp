// YYTreeviewFromMenu: a tree-view field filled from a menu of the resources, its submenus as branches.
#include "platform/windows/menus.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/dialogs/fields/yytreeview.h"

// Items are appended to what the tree already holds; a menu that fails to load leaves the tree as
// it was.
void YYTreeviewFromMenu(Field& tree, int menu, int selected) {
    if (menu == 0) return;
    const std::unique_ptr<plat::PopupMenu> loaded = YYMenuLoad(menu);
    if (loaded) YYTreeviewAddMenu(tree, 1, *loaded, selected);
}

void YYTreeviewAddMenu(Field& tree, int level, const plat::PopupMenu& menu, int selected) {
    for (int pos = 0; pos < menu.count(); ++pos) {
        const plat::MenuEntry kind = menu.kind(pos);
        TreeItem item;
        item.text = menu.text(pos);
        item.level = level;
        item.value = menu.id(pos);
        item.expanded = kind == plat::MenuEntry::Popup && menu.isChecked(pos);
        // The item goes in before its submenu is walked, since the depth-first list needs children
        // right behind their parent.
        tree.treeItems.push_back(std::move(item));
        // The size after the push is the new item's number, counted from 1; if several entries
        // share the id, the last wins.
        if (menu.id(pos) == selected) tree.current = static_cast<int>(tree.treeItems.size());
        if (kind == plat::MenuEntry::Popup)
            if (const plat::PopupMenu* sub = menu.submenu(pos)) YYTreeviewAddMenu(tree, level + 1, *sub, selected);
    }
}

#pragma once
// Walking the items of a tree-view field. The items are held depth-first with their levels, so
// an item's children follow it one level deeper and its next sibling is the next item at its
// level before one above it. Items are counted from 1; 0 is none.
#include <functional>
#include <string>

#include "toolkit/dialogs/table/dialogrecord.h"

// Whether the item has children; one past the last item of its subtree (items from 1).
bool YYTreeviewHasChildren(const Field& tree, int item);
int YYTreeviewSubtreeEnd(const Field& tree, int item);
// The first item, from the first root item, whose value is the given one.
int YYTreeviewFindItem(const Field& tree, int value);
// The same search over the start item, its following siblings and their descendants.
int YYTreeviewFindBelow(const Field& tree, int start, int value);
// Copies the source item, its following siblings and their descendants to the end of the
// target parent's children (parent 0: as root items); the selected item stays selected.
void YYTreeviewCopy(Field& target, int parent, const Field& source, int first);
// Hands the item, its following siblings and their descendants, depth-first, to the writer:
// level, value, code (1 expanded with children, plus 2 the selected item), check flag
// (false for an unchecked check box) and text (255 characters at most).
using TreeItemWriter = std::function<void(int level, int value, int code, bool checked, const std::string& text)>;
void YYTreeviewSave(const Field& tree, int first, int& level, const TreeItemWriter& writer);

namespace plat {
class PopupMenu;
}
// Fills the tree from menu resource `menu` (0: nothing): every entry at the end of its level,
// with the menu text as it stands (mnemonic markers kept) and its id as value; a submenu's
// entries below its item, which is open when the resource checks it. The entry whose id is
// `selected` becomes the selected item.
void YYTreeviewFromMenu(Field& tree, int menu, int selected);
// The entries of one menu level as items of tree level `level`.
void YYTreeviewAddMenu(Field& tree, int level, const plat::PopupMenu& menu, int selected);

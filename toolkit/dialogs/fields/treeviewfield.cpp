/*
 * Edits and reads a tree kept as one flat list, where an item's descendants follow it directly
 * with higher levels. Calls name an item by its id, which is looked up as a 1-based position, 0
 * for none; the field's current holds the selection the same way. Positions shift with an insert
 * or delete, so both correct the selection.
 */
#include "toolkit/dialogs/fields/treeviewfield.h"

#include "toolkit/base/ifile.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/yytreeview.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

// When false, an insert accepts an id already in the tree, and calls by that id reach just the one
// item YYTreeviewFindItem returns.
bool TreeviewUniqueIds = true;

namespace {

Field* treeField(int field) {
    Field* f = YYDialogFindField(field);
    return f && f->cls == FieldClass::TreeView ? f : nullptr;
}

// The tree and the item with the id, or the error.
int findItem(int field, int id, Field*& f, int& item) {
    f = treeField(field);
    if (!f) return ToolkitError::BadField;
    item = YYTreeviewFindItem(*f, id);
    return item ? 0 : ToolkitError::BadOptionNumber;
}

TreeItem& itemAt(Field& f, int item) { return f.treeItems[static_cast<std::size_t>(item - 1)]; }

void show(Field& f) {
    if (Dialog* d = currentDialog()) mirrorField(*d, f);
}

}  // namespace

// Relation 1 puts the item just before the reference, 3 makes it the reference's last child, and
// other values place it after the reference's whole subtree as a sibling. With levels 1, 2, 1 and
// the first item as reference, relation 3 gives index 2 and level 2. An empty tree ignores
// reference and relation.
int YYTreeviewInsert(int field, int reference, int relation, int id, const std::string& text) {
    Field* f = treeField(field);
    if (!f) return ToolkitError::BadField;
    TreeItem t;
    t.text = text;
    t.value = id;
    std::size_t at = 0;
    if (!f->treeItems.empty()) {
        const int ref = YYTreeviewFindItem(*f, reference);
        if (!ref) return ToolkitError::BadOptionNumber;
        if (TreeviewUniqueIds && YYTreeviewFindItem(*f, id)) return ToolkitError::DuplicateTreeItem;
        const int level = itemAt(*f, ref).level;
        t.level = relation == 3 ? level + 1 : level;
        at = static_cast<std::size_t>(relation == 1 ? ref - 1 : YYTreeviewSubtreeEnd(*f, ref) - 1);
    }
    f->treeItems.insert(f->treeItems.begin() + static_cast<long>(at), t);
    // The index is 0-based and current 1-based: after an insert at index 2, a selection at 3 moves
    // to 4 and one at 2 stays.
    if (f->current > static_cast<int>(at)) ++f->current;
    show(*f);
    return 0;
}

int YYTreeviewDelete(int field, int id) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    // This is the position just after the subtree: for item 2 and end 5, items 2 to 4 go, a
    // selection at 6 becomes 3 and one at 3 is cleared.
    const int end = YYTreeviewSubtreeEnd(*f, item);
    f->treeItems.erase(f->treeItems.begin() + item - 1, f->treeItems.begin() + end - 1);
    if (f->current >= end) f->current -= end - item;
    else if (f->current >= item) f->current = 0;
    show(*f);
    return 0;
}

int YYTreeviewSelect(int field, int id) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    // The item comes into view: its parents open.
    for (int k = item - 1, level = itemAt(*f, item).level; k >= 1; --k)
        if (itemAt(*f, k).level < level) {
            itemAt(*f, k).expanded = true;
            // From here only a still lower level is the next parent, so other branches stay as
            // they are: with levels 1, 2, 2, 3, selecting item 4 opens items 3 and 1.
            level = itemAt(*f, k).level;
        }
    f->current = item;
    show(*f);
    return 0;
}

int YYTreeviewSetText(int field, int id, const std::string& text) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    itemAt(*f, item).text = text;
    show(*f);
    return 0;
}

int YYTreeviewSetCheck(int field, int id, int checked) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    // Image 2 is checked and 1 unchecked; YYTreeviewGetCheck takes any image but 1 as checked.
    itemAt(*f, item).stateImage = checked ? 2 : 1;
    show(*f);
    return 0;
}

int YYTreeviewGetCheck(int field, int id, int& checked) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    checked = itemAt(*f, item).stateImage == 1 ? 0 : 1;
    return 0;
}

int YYTreeviewGetState(int field, int id, int& state) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    if (!YYTreeviewHasChildren(*f, item)) return ToolkitError::NotBranch;
    state = itemAt(*f, item).expanded ? 2 : 1;
    return 0;
}

int YYTreeviewSetState(int field, int id, int state) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    if (!YYTreeviewHasChildren(*f, item)) return ToolkitError::NotBranch;
    itemAt(*f, item).expanded = state != 1;
    show(*f);
    return 0;
}

int YYTreeviewItemRect(int field, int id, plat::Rect& rect) {
    Field* f = nullptr;
    int item = 0;
    if (const int e = findItem(field, id, f, item)) return e;
    rect = f->control ? f->control->itemRect(item - 1) : plat::Rect{};
    // Only a rectangle with some width is converted to global coordinates; without a control the
    // call still succeeds, with a default rectangle.
    if (f->control && rect.width > 0) {
        const plat::Point p = f->control->mapToGlobal({rect.x, rect.y});
        rect.x = p.x;
        rect.y = p.y;
    }
    return 0;
}

int YYTreeviewGetSelected(int field, int& id, std::string& text) {
    const Field* f = treeField(field);
    if (!f) return ToolkitError::BadField;
    if (f->current < 1 || f->current > static_cast<int>(f->treeItems.size())) return ToolkitError::FieldValueUndefined;
    const TreeItem& t = f->treeItems[static_cast<std::size_t>(f->current - 1)];
    id = t.value;
    text = t.text;
    return 0;
}

int YYTreeviewWriteFile(int field, int handle, char separator, int options) {
    const Field* f = treeField(field);
    if (!f) return ToolkitError::BadField;
    int level = 0;
    const std::string sep(1, separator);
    // With a comma as separator and option 256, a checked item becomes 1,40,0,"Beam",1; with a tab
    // the text goes out unquoted.
    YYTreeviewSave(*f, 1, level, [&](int itemLevel, int value, int code, bool checked, const std::string& text) {
        std::string line = std::to_string(itemLevel) + sep + std::to_string(value) + sep + std::to_string(code) + sep;
        line += separator == '\t' ? text : "\"" + text + "\"";
        if (options & 256) line += sep + (checked ? "1" : "0");
        line += "\r\n";
        int written = 0;
        IFileWriteText(handle, line.data(), static_cast<int>(line.size()), written);
    });
    return 0;
}

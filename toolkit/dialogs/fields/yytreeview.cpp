#include "toolkit/dialogs/fields/yytreeview.h"

#include "platform/letters/windows1252.h"

namespace {

// One past the last item of the run that starts at `start` (0-based): its following siblings
// and all their descendants end before an item above its level.
std::size_t runEnd(const std::vector<TreeItem>& items, std::size_t start) {
    std::size_t k = start + 1;
    while (k < items.size() && items[k].level >= items[start].level) ++k;
    return k;
}

bool hasChildren(const std::vector<TreeItem>& items, std::size_t k) {
    return k + 1 < items.size() && items[k + 1].level > items[k].level;
}

// The text's first characters, up to `count` of them, never part of one.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) nextUtf8(text, end);
    return text.substr(0, end);
}

}  // namespace

bool YYTreeviewHasChildren(const Field& tree, int item) {
    return item >= 1 && hasChildren(tree.treeItems, static_cast<std::size_t>(item - 1));
}

int YYTreeviewSubtreeEnd(const Field& tree, int item) {
    const auto& items = tree.treeItems;
    std::size_t k = static_cast<std::size_t>(item);
    while (k < items.size() && items[k].level > items[static_cast<std::size_t>(item - 1)].level) ++k;
    return static_cast<int>(k) + 1;
}

int YYTreeviewFindItem(const Field& tree, int value) { return YYTreeviewFindBelow(tree, 1, value); }

int YYTreeviewFindBelow(const Field& tree, int start, int value) {
    const auto& items = tree.treeItems;
    if (start < 1 || start > static_cast<int>(items.size())) return 0;
    const std::size_t s = static_cast<std::size_t>(start - 1);
    for (std::size_t k = s, end = runEnd(items, s); k < end; ++k)
        if (items[k].value == value) return static_cast<int>(k) + 1;
    return 0;
}

void YYTreeviewCopy(Field& target, int parent, const Field& source, int first) {
    const auto& from = source.treeItems;
    auto& to = target.treeItems;
    if (first < 1 || first > static_cast<int>(from.size()) || parent < 0 || parent > static_cast<int>(to.size())) return;
    const std::size_t s = static_cast<std::size_t>(first - 1), e = runEnd(from, s);
    // The end of the parent's children; the copies sit one level below the parent.
    std::size_t at = to.size();
    int level = 1;
    if (parent > 0) {
        const std::size_t p = static_cast<std::size_t>(parent - 1);
        level = to[p].level + 1;
        at = p + 1;
        while (at < to.size() && to[at].level > to[p].level) ++at;
    }
    const int shift = level - from[s].level;
    // Each copy is the whole item, its text at any length and its check box's state: a copy
    // that dropped either would lose what the user put there.
    std::vector<TreeItem> copies(from.begin() + static_cast<long>(s), from.begin() + static_cast<long>(e));
    for (TreeItem& t : copies) t.level += shift;
    if (target.current > static_cast<int>(at)) target.current += static_cast<int>(copies.size());
    to.insert(to.begin() + static_cast<long>(at), copies.begin(), copies.end());
    const int selected = source.current - 1;
    if (selected >= static_cast<int>(s) && selected < static_cast<int>(e))
        target.current = static_cast<int>(at) + (selected - static_cast<int>(s)) + 1;
}

void YYTreeviewSave(const Field& tree, int first, int& level, const TreeItemWriter& writer) {
    const auto& items = tree.treeItems;
    if (first < 1 || first > static_cast<int>(items.size())) return;
    const std::size_t s = static_cast<std::size_t>(first - 1);
    const int base = level;
    for (std::size_t k = s; k < runEnd(items, s); ++k) {
        const TreeItem& t = items[k];
        level = base + 1 + (t.level - items[s].level);
        const int code = (hasChildren(items, k) && t.expanded ? 1 : 0) + (tree.current == static_cast<int>(k) + 1 ? 2 : 0);
        writer(level, t.value, code, t.stateImage != 1, firstCharacters(t.text, 255));
    }
    level = base;
}

/*
 * Finds compiled resources by id, kind or name in one active catalogue. The finders call
 * catalogue() on each lookup, so a switch counts from the next one, while pointers already handed
 * out still lead into the earlier tables.
 */
#include "resources/resources.h"

#include <algorithm>

namespace res {

extern const Catalogue programResources;  // made by the resource compiler

namespace {

// Held by address, not copied: a catalogue put here must outlive its use.
const Catalogue* current = nullptr;

// Binary search, so the table must ascend by id; among 10, 20, 30, a search for 25 stops at 30 and
// gives nullptr.
template <class T>
const T* byId(std::span<const T> table, int id) {
    auto it = std::lower_bound(table.begin(), table.end(), id, [](const T& e, int v) { return e.id < v; });
    return (it != table.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace

const Catalogue& programCatalogue() { return programResources; }
const Catalogue& catalogue() { return current ? *current : programResources; }
void useCatalogue(const Catalogue* c) { current = c; }

const Dialog* findDialog(int id) { return byId(catalogue().dialogs, id); }
const Menu* findMenu(int id) { return byId(catalogue().menus, id); }
const AcceleratorTable* findAccelerators(int id) { return byId(catalogue().accelerators, id); }
const Toolbar* findToolbar(int id) { return byId(catalogue().toolbars, id); }

const char* findString(int id) {
    const StringEntry* s = byId(catalogue().strings, id);
    return s ? s->text : nullptr;
}

const Image* findBitmap(int id) {
    const Bitmap* b = byId(catalogue().bitmaps, id);
    return b ? &b->image : nullptr;
}

const Image* findCursor(int id) {
    const Cursor* c = byId(catalogue().cursors, id);
    return c ? &c->image : nullptr;
}

const DataResource* findData(std::string_view kind, int id) {
    // Sorted by kind first, ids can fall again at the next kind, which rules out byId.
    for (const DataResource& d : catalogue().data)
        if (d.id == id && kind == d.kind) return &d;
    return nullptr;
}

const Icon* findIcon(int id) {
    // Named icons carry id 0 and must not match a number.
    if (id <= 0) return nullptr;
    for (const Icon& i : catalogue().icons)
        if (i.id == id) return &i;
    return nullptr;
}

const Icon* findIcon(std::string_view name) {
    // Resource names compare without regard to case.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    auto same = [&](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    };
    for (const Icon& i : catalogue().icons)
        if (i.name && same(i.name, name)) return &i;
    return nullptr;
}

const Image& iconImage(const Icon& icon, int wantedSize) {
    // Needs at least one image, smallest first: of widths 16, 32, 48, wanting 20 gives 32, wanting
    // 64 gives 48.
    for (const Image& im : icon.sizes())
        if (im.width >= wantedSize) return im;
    return icon.sizes().back();
}

}  // namespace res

// The grid editing window's menus, keys, toolbar and menu help texts (declared in gridwindow.h).
#include <memory>
#include <vector>

#include "platform/windows/keys.h"
#include "platform/windows/toolbar.h"
#include "resources/resources.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"

namespace {

using namespace plat::key;

// One row per command feeds both the menus and the key table. The shortcut text is only shown, so
// it has to be kept in step by hand with the key and modifiers that really act.
struct CommandEntry {
    int id;
    const char* text;
    const char* shortcut;   // shown right-aligned; nullptr none
    int key;                // in the window's own table; 0 none
    unsigned modifiers;
};

// Function keys count from F1, so F1 + 11 is F12 and F1 + 2 is F3. The fill functions give the
// menu order, not the rows here, but the first row is what entryOf falls back on.
constexpr CommandEntry kCommands[] = {
    {GridCmdNew, "&New", "Ctrl+N", 'N', ControlModifier},
    {GridCmdOpen, "&Open", "Ctrl+O", 'O', ControlModifier},
    {GridCmdSave, "&Save", "Ctrl+S", 'S', ControlModifier},
    {GridCmdSaveAs, "Save &As", "F12", F1 + 11, 0},
    {GridCmdSaveSelection, "Save S&election", nullptr, 0, 0},
    {GridCmdSaveHtml, "Save As &HTML", nullptr, 0, 0},
    {GridCmdPrint, "&Print", "Ctrl+P", 'P', ControlModifier},
    {GridCmdPrintSelection, "Prin&t Selection", nullptr, 0, 0},
    {GridCmdExit, "E&xit", nullptr, 0, 0},
    // The grid and its editor handle the clipboard keys themselves.
    {GridCmdCut, "Cu&t", "Ctrl+X", 0, 0},
    {GridCmdCopy, "&Copy", "Ctrl+C", 0, 0},
    {GridCmdPaste, "&Paste", "Ctrl+V", 0, 0},
    {GridCmdDelete, "&Delete", "Del", 0, 0},
    {GridCmdSelectAll, "Select &All", "Ctrl+A", 0, 0},
    {GridCmdSort, "&Sort", nullptr, 0, 0},
    {GridCmdInsertBefore, "&Insert Row Before Current", "Ctrl+I", 'I', ControlModifier},
    {GridCmdInsertAfter, "&Insert Row After Current", "Ctrl+Shift+I", 'I', ControlModifier | ShiftModifier},
    {GridCmdDeleteRow, "D&elete Row", "Ctrl+E", 'E', ControlModifier},
    {GridCmdFind, "&Find", "Ctrl+F", 'F', ControlModifier},
    {GridCmdFindNext, "Find &Next", "F3", F1 + 2, 0},
    {GridCmdFindPrevious, "Find &Previous", "Shift+F3", F1 + 2, ShiftModifier},
    {GridCmdReplace, "&Replace", "Ctrl+H", 'H', ControlModifier},
    {GridCmdSetBookmark, "&Set Bookmark", "Shift+F2", F1 + 1, ShiftModifier},
    {GridCmdGotoBookmark, "Goto &Bookmark", "F2", F1 + 1, 0},
    {GridCmdGotoCell, "&Goto Cell", "Ctrl+G", 'G', ControlModifier},
    {GridCmdGotoRow, "Goto Ro&w", nullptr, 0, 0},
    {GridCmdGotoColumn, "Goto &Column", nullptr, 0, 0},
};

// Whether the window offers a command, by the switches.
bool present(const GridWindowRecord& w, int id) {
    // Menus, keys and toolbar buttons all ask here, so a command switched off disappears from all
    // three together. Copy, Select All and Exit have no case and are offered in every window, also
    // a read-only one.
    const bool readOnly = w.feature(GridFeatureReadOnly);
    switch (id) {
        case GridCmdNew: return w.feature(GridFeatureNew);
        case GridCmdOpen: return w.feature(GridFeatureOpen);
        case GridCmdSave: return w.feature(GridFeatureSave);
        case GridCmdSaveAs: case GridCmdSaveSelection: return w.feature(GridFeatureSaveAs);
        case GridCmdSaveHtml: return w.feature(GridFeatureHtml);
        case GridCmdPrint: case GridCmdPrintSelection: return w.feature(GridFeaturePrint);
        case GridCmdCut: case GridCmdPaste: case GridCmdDelete: case GridCmdSort: return !readOnly;
        case GridCmdInsertBefore: case GridCmdInsertAfter: case GridCmdDeleteRow: return w.feature(GridFeatureRows);
        case GridCmdFind: case GridCmdFindNext: case GridCmdFindPrevious: case GridCmdReplace:
            return w.feature(GridFeatureFind);
        case GridCmdSetBookmark: case GridCmdGotoBookmark: case GridCmdGotoCell: case GridCmdGotoRow:
        case GridCmdGotoColumn:
            return w.feature(GridFeatureGoto);
        default: return true;
    }
}

const CommandEntry& entryOf(int id) {
    for (const CommandEntry& e : kCommands)
        if (e.id == id) return e;
    // An id without a row gets the New entry, since a reference has to be returned; callers should
    // pass only ids from the table.
    return kCommands[0];
}

void add(const GridWindowRecord& w, plat::PopupMenu& m, int id) {
    if (!present(w, id)) return;
    const CommandEntry& e = entryOf(id);
    // Inserting at the count appends. A backspace character parts text and shortcut, so New
    // becomes "&New", the backspace, then "Ctrl+N".
    m.insertItem(m.count(), id, e.shortcut ? std::string(e.text) + '\b' + e.shortcut : std::string(e.text));
}

void separator(plat::PopupMenu& m) { m.insertSeparator(m.count()); }

void fillFile(const GridWindowRecord& w, plat::PopupMenu& m) {
    for (int id : std::initializer_list<int>{GridCmdNew, GridCmdOpen, GridCmdSave, GridCmdSaveAs, GridCmdSaveSelection, GridCmdSaveHtml})
        add(w, m, id);
    // The separator depends on what was really added, or the menu could open with a line: with all
    // of these and printing switched off, only Exit is left.
    if (m.count() > 0) separator(m);
    if (w.feature(GridFeaturePrint)) {
        add(w, m, GridCmdPrint);
        add(w, m, GridCmdPrintSelection);
        separator(m);
    }
    add(w, m, GridCmdExit);
}

void fillEdit(const GridWindowRecord& w, plat::PopupMenu& m) {
    for (int id : std::initializer_list<int>{GridCmdCut, GridCmdCopy, GridCmdPaste, GridCmdDelete}) add(w, m, id);
    // Copy is always there, so this line never stands first, even when read-only removes Cut,
    // Paste and Delete.
    separator(m);
    add(w, m, GridCmdSelectAll);
    // Tests the same switch as present() does for Sort, so no separator is left without its item.
    if (!w.feature(GridFeatureReadOnly)) {
        separator(m);
        add(w, m, GridCmdSort);
    }
    for (int id : std::initializer_list<int>{GridCmdInsertBefore, GridCmdInsertAfter, GridCmdDeleteRow}) add(w, m, id);
}

void fillSearch(const GridWindowRecord& w, plat::PopupMenu& m) {
    for (int id : std::initializer_list<int>{GridCmdFind, GridCmdFindNext, GridCmdFindPrevious, GridCmdReplace}) add(w, m, id);
    // A line is needed only between two groups; with Find or Goto alone it would stand at an edge
    // of the menu.
    if (w.feature(GridFeatureFind) && w.feature(GridFeatureGoto)) separator(m);
    for (int id : std::initializer_list<int>{GridCmdSetBookmark, GridCmdGotoBookmark, GridCmdGotoCell, GridCmdGotoRow, GridCmdGotoColumn})
        add(w, m, id);
}

struct MenuHelp {
    int id;
    const char* text;
};
// The ids are plain numbers here and have to match the command ids; 32100, 32120 and 32140 are the
// popups themselves.
constexpr MenuHelp kHelp[] = {
    {32100, "Commands to load, save and print files"}, {32101, "Clear the grid"},
    {32102, "Load an existing grid"}, {32103, "Save the grid"}, {32104, "Save the grid with a new name"},
    {32109, "Save the selected cells"}, {32110, "Save the grid as an HTML document"}, {32105, "Print the grid"},
    {32106, "Print the selected cells"}, {32108, "Close the grid; prompts to save changes"},
    {32120, "Commands for editing and sorting cells"},
    {32122, "Cut the selected cells and place them on the clipboard"},
    {32123, "Copy the selected cells to the clipboard"}, {32124, "Insert clipboard contents"},
    {32125, "Clear the selected cells"}, {32126, "Select the entire grid"}, {32128, "Sort the rows of the grid"},
    {32129, "Insert a row into the grid, before the current row"},
    {32130, "Insert a row into the grid, after the current row"}, {32131, "Delete a row from the grid"},
    {32140, "Commands for searching and navigation"}, {32141, "Find specified text"},
    {32142, "Repeat last search"}, {32149, "Repeat last search in opposite direction"},
    {32143, "Replace specific text with different text"}, {32147, "Bookmark current cell"},
    {32148, "Move to previously bookmarked cell"}, {32144, "Move to the specified cell"},
    {32145, "Move to the specified row"}, {32146, "Move to the specified column"},
};

struct Tip {
    int id;
    const char* text;
};
// Covers the eight buttons gridWindowMakeToolbar can make; a new button without a row here gets no
// tip.
constexpr Tip kTips[] = {{GridCmdNew, "New"},   {GridCmdOpen, "Open"}, {GridCmdSave, "Save"},
                         {GridCmdPrint, "Print"}, {GridCmdFind, "Find"}, {GridCmdCut, "Cut"},
                         {GridCmdCopy, "Copy"},   {GridCmdPaste, "Paste"}};

}  // namespace

std::string YYGridMenuHelpText(int id) {
    for (const MenuHelp& h : kHelp)
        if (h.id == id) return h.text;
    return {};
}

void gridWindowBuildKeys(GridWindowRecord& w) {
    // Emptied first, so a rebuild leaves no keys of commands since switched off. Rows with key 0
    // are passed over, which keeps Ctrl+C and the other clipboard keys out of the table.
    w.keys.clear();
    for (const CommandEntry& e : kCommands)
        if (e.key && present(w, e.id)) w.keys.push_back({e.key, e.modifiers, e.id});
}

int gridWindowKeyCommand(const GridWindowRecord& w, int key, unsigned modifiers) {
    const unsigned mods = modifiers & (ControlModifier | ShiftModifier | AltModifier);
    for (const GridWindowKey& k : w.keys)
        if (k.key == key && k.modifiers == mods) return k.command;
    return 0;
}

void gridWindowInsertMenus(GridWindowRecord& w, plat::PopupMenu& bar) {
    int at = 0;
    auto popup = [&](std::size_t slot, int id, const char* title, void (*fill)(const GridWindowRecord&, plat::PopupMenu&)) {
        plat::PopupMenu& m = bar.insertPopup(at, title);
        bar.setId(at, id);
        fill(w, m);
        // The record keeps plain pointers to popups of the bar, good only while those popups
        // exist. Slots are fixed, so without a Search menu slot 2 is not written.
        w.menus[slot] = &m;
        ++at;
    };
    popup(0, GridCmdFileMenu, "&File", fillFile);
    popup(1, GridCmdEditMenu, "&Edit", fillEdit);
    if (w.feature(GridFeatureFind) || w.feature(GridFeatureGoto)) popup(2, GridCmdSearchMenu, "&Search", fillSearch);
}

bool gridWindowMakeToolbar(GridWindowRecord& w) {
    if (w.options & GridWindowNoToolbar) return false;
    const int n = w.windowNumber;
    const bool large = w.options & GridWindowLargeToolbar;
    const int size = large ? 32 : 16;
    const res::Image* strip = res::findBitmap(large ? GridImagesLarge : GridImagesSmall);
    std::vector<plat::ToolButtonSpec> b;
    int image = 0;
    for (int id : std::initializer_list<int>{GridCmdNew, GridCmdOpen, GridCmdSave, GridCmdPrint, GridCmdFind, 0, GridCmdCut, GridCmdCopy,
                   GridCmdPaste}) {
        // Zero marks the gap between the file and clipboard buttons. It uses up no image and is
        // left out when Find is absent.
        if (id == 0) {
            if (present(w, GridCmdFind)) b.push_back({0, 0});
            continue;
        }
        if (present(w, id)) b.push_back({id, image});
        // Counts on even when the button is left out, because the images of the strip stand in
        // this order: without New and Open, Save still shows image 2 and Paste image 7.
        ++image;
    }
    auto bar = plat::ToolBar::create(*WindowTable.frame(n), strip, size, size, false);
    bar->setButtons(b);
    // The handler captures nothing; the window number travels in the tag, so no reference to the
    // record is kept.
    bar->setTag(n);
    bar->setHandler([](plat::Widget& t, const plat::Event& e) {
        if (e.kind == plat::EventKind::Command) YYGridWindowCommand(t.tag(), e.id);
    });
    bar->setTipSource([](int id, std::string& text, int& ms) {
        for (const Tip& t : kTips)
            if (t.id == id) {
                text = t.text;
                ms = -1;
                return true;
            }
        return false;
    });
    // The window table takes over the toolbar here, so bar must not be used afterwards. The width
    // kept beside it is the image size plus 6: 22 or 38.
    WindowTable.toolbars(n)[4] = std::move(bar);
    WindowTable.toolbarWidths(n)[4] = size + 6;
    return true;
}

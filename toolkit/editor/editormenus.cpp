/*
 * Builds the menus, key tables, toolbar, button tips and hints of an editor window from its flags
 * and its table of available commands. The parts share the Cmd ids: a toolbar click passes one to
 * YYEditorCommand with the window number, and a key looked up in a table yields one too. The
 * builders decide separately what to leave out, so adding or withholding a command means changing
 * the menu, key, button and tip code alike. The record keeps pointers to the popups and the
 * toolbar's image.
 */
#include "toolkit/editor/editormenus.h"

#include <cstdint>
#include <vector>

#include "platform/windows/keys.h"
#include "resources/resources.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorwindowproc.h"

namespace {

using namespace plat::key;

bool readOnly(const EditorRecord& r) { return r.flags & EdReadOnly; }
// Format commands need an editor that holds rich text and may be changed; the Format menu, the
// bold and italic keys and the format buttons hang on this.
bool richEditable(const EditorRecord& r) { return (r.flags & EdRich) && !readOnly(r); }
// The key name a menu item shows right-aligned after the character 8.
std::string item(const char* caption, const char* key = nullptr) {
    return key ? std::string(caption) + '\b' + key : std::string(caption);
}

void add(plat::PopupMenu& m, int id, const std::string& text, bool enabled = true) {
    m.insertItem(m.count(), id, text);
    m.setEnabled(m.count() - 1, enabled);
}
void separator(plat::PopupMenu& m) { m.insertSeparator(m.count()); }

void fillFile(const EditorRecord& r, plat::PopupMenu& m) {
    const auto& av = r.available;
    const bool buffers = r.flags & EdBuffers;
    if (av[AvNew]) add(m, CmdNew, item("&New", "Ctrl+N"));
    if (av[AvOpen]) add(m, CmdOpen, item("&Open", "Ctrl+O"));
    const bool close = buffers && !(r.flags & EdNoClose);
    if (close) add(m, CmdClose, "&Close");
    if (close && (av[AvSave] || av[AvSaveAs])) separator(m);
    if (av[AvSave]) add(m, CmdSave, item("&Save", "Ctrl+S"));
    if (av[AvSaveAs]) add(m, CmdSaveAs, item("Save &As", "F12"));
    // The group gets a closing line only when something stands in it, so a menu without these
    // commands does not start with a line. Close with Save gives Close, line, Save, line.
    if (av[AvNew] || av[AvOpen] || close || av[AvSave] || av[AvSaveAs]) {
        if (m.kind(m.count() - 1) != plat::MenuEntry::Separator) separator(m);
    }
    if (av[AvPrint]) {
        add(m, CmdPrint, item("&Print", "Ctrl+P"));
        add(m, CmdPrintSelection, item("Prin&t Selection", "Ctrl+Shift+P"));
        separator(m);
    }
    add(m, CmdExit, "E&xit");
}

// Serves both the menu bar and the separate menu from editorEditMenu. Undo, Redo, Cut, Copy and
// Delete start disabled, as they need a history or a selection; Paste and Select All start
// enabled.
void fillEdit(const EditorRecord& r, plat::PopupMenu& m) {
    if (!readOnly(r)) {
        add(m, CmdUndo, item("&Undo", "Ctrl+Z"), false);
        add(m, CmdRedo, item("&Redo", "Ctrl+Y"), false);
        separator(m);
        add(m, CmdCut, item("Cu&t", "Ctrl+X"), false);
    }
    add(m, CmdCopy, item("&Copy", "Ctrl+C"), false);
    if (!readOnly(r)) {
        add(m, CmdPaste, item("&Paste", "Ctrl+V"));
        add(m, CmdDelete, item("&Delete", "Del"), false);
    }
    separator(m);
    add(m, CmdSelectAll, item("Select &All", "Ctrl+A"));
}

void fillSearch(const EditorRecord& r, plat::PopupMenu& m) {
    add(m, CmdFind, item("&Find", "Ctrl+F"));
    add(m, CmdFindNext, item("Find &Next", "F3"));
    add(m, CmdFindPrevious, item("Find &Previous", "Shift+F3"));
    if (!readOnly(r)) add(m, CmdReplace, item("&Replace", "Ctrl+H"));
    separator(m);
    add(m, CmdSetBookmark, item("&Set Bookmark", "Shift+F2"));
    // Loading a file sets the bookmark to -1, so there is nowhere to go at first.
    add(m, CmdGotoBookmark, item("Goto &Bookmark", "F2"), false);
    add(m, CmdGotoLine, item("&Goto Line", "Ctrl+G"));
}

void fillFormat(const EditorRecord& r, plat::PopupMenu& m) {
    // With this flag the alignment keys move to Ctrl+Shift. editorBuildKeys makes the same choice,
    // and both must agree or the menu names keys that do nothing.
    const bool variant = r.flags & EdUnderlineVariant;
    add(m, CmdFont, "&Font");
    add(m, CmdTextColour, "Te&xt colour");
    add(m, CmdBackgroundColour, "Ba&ckground colour");
    add(m, CmdBold, "B&old");
    add(m, CmdItalic, "I&talic");
    add(m, CmdUnderline, "&Underline");
    add(m, CmdBullet, "&Bullet");
    separator(m);
    add(m, CmdAlignLeft, item("Align &Left", variant ? "Ctrl+Shift+L" : "Ctrl+L"));
    add(m, CmdAlignCentre, item("Align &Centre", variant ? "Ctrl+Shift+E" : "Ctrl+E"));
    add(m, CmdAlignRight, item("Align &Right", variant ? "Ctrl+Shift+R" : "Ctrl+R"));
}

struct Hint {
    int id;
    const char* text;
};
// The ids stand here as numbers, so a changed command number must be changed here too. Order does
// not matter as long as no id occurs twice, since the first match is taken.
constexpr Hint kHints[] = {
    {32100, "Commands to load, save and print files"}, {32101, "Create a new document"},
    {32102, "Open an existing document"}, {32107, "Close current document"}, {32103, "Save current document"},
    {32104, "Save current document with a new name"}, {32105, "Print current document"},
    {32106, "Print selected text"}, {32108, "Close the editor/browser"}, {32120, "Commands for editing text"},
    {32122, "Cut selected text and place it on clipboard"}, {32123, "Copy selected text to clipboard"},
    {32124, "Insert clipboard contents"}, {32125, "Delete selected text"}, {32126, "Select entire document"},
    {32140, "Commands to locate and replace text"}, {32141, "Find specified text"}, {32142, "Repeat last search"},
    {32149, "Repeat last search in opposite direction"}, {32143, "Replace specific text with different text"},
    {32147, "Bookmark current cursor position"}, {32148, "Move to previously bookmarked position"},
    {32144, "Move to specified line"}, {32180, "Commands to switch between documents"},
    {32121, "Reverse last action"}, {32127, "Redo last action that was undone"},
    {32160, "Commands to change text formatting"}, {32161, "Select font for selection, current word or new text"},
    {32169, "Select foreground colour for selection, current word or new text"},
    {32170, "Select background colour for selection, current word or new text"},
    {32166, "Enable/disable bold text style"}, {32167, "Enable/disable italic text style"},
    {32168, "Enable/disable underlined text effect"}, {32162, "Insert a bullet on this line"},
    {32163, "Align selection or current line to left margin"}, {32164, "Centre selection or current line"},
    {32165, "Align selection or current line to right margin"},
};

// Tips of the toolbar buttons with the options that withhold them: bit 2 no rich text, 4 flag
// 256, 8 flag 512, 16 flag 1024, 32 flag 8192.
struct Tip {
    // Bits added together: 41 for Save holds 8 and 32, so its tip goes when EdNoSaveAs or EdNoSave
    // is set; 5 for New holds 4, so EdNoNewOpen withholds it.
    int bits;
    int id;
    const char* text;
};
constexpr Tip kTips[] = {
    {5, CmdNew, "New"}, {5, CmdOpen, "Open"}, {41, CmdSave, "Save"}, {17, CmdPrint, "Print"}, {1, CmdFind, "Find"},
    {1, CmdCut, "Cut"}, {1, CmdCopy, "Copy"}, {1, CmdPaste, "Paste"}, {0, CmdUndo, "Undo"}, {0, CmdRedo, "Redo"},
    {2, CmdBold, "Bold"}, {2, CmdItalic, "Italic"}, {2, CmdUnderline, "Underline"}, {2, CmdAlignLeft, "Align Left"},
    {2, CmdAlignCentre, "Centre"}, {2, CmdAlignRight, "Align Right"}, {2, CmdBullet, "Bullets"},
};

bool tipWithheld(const EditorRecord& r, int bits) {
    return ((bits & 2) && !(r.flags & EdRich)) || ((bits & 4) && (r.flags & EdNoNewOpen)) ||
           ((bits & 8) && (r.flags & EdNoSaveAs)) || ((bits & 16) && (r.flags & EdNoPrint)) ||
           ((bits & 32) && (r.flags & EdNoSave));
}

}  // namespace

// The caller owns the menu. It is not entered in r.menus, so code that sets item states through
// the record does not reach it.
std::unique_ptr<plat::PopupMenu> editorEditMenu(const EditorRecord& r) {
    auto m = plat::PopupMenu::create();
    fillEdit(r, *m);
    return m;
}

// The menus go in from position 0, ahead of what the bar already holds. Place in the bar and slot
// in r.menus can differ: without a Format menu, View stands at position 3 but still in slot 4, and
// slot 3 is not written. The record's pointers are good only while the bar's popups exist.
void editorInsertMenus(EditorRecord& r, plat::PopupMenu& bar) {
    int at = 0;
    auto popup = [&](int slot, int id, const char* title, void (*fill)(const EditorRecord&, plat::PopupMenu&)) {
        plat::PopupMenu& m = bar.insertPopup(at, title);
        bar.setId(at, id);
        fill(r, m);
        r.menus[static_cast<std::size_t>(slot)] = &m;
        ++at;
    };
    popup(0, CmdFileMenu, "&File", fillFile);
    popup(1, CmdEditMenu, "&Edit", fillEdit);
    popup(2, CmdSearchMenu, "&Search", fillSearch);
    if (richEditable(r)) popup(3, CmdFormatMenu, "F&ormat", fillFormat);
    if (r.flags & EdBuffers) {
        plat::PopupMenu& v = bar.insertPopup(at, "&View");
        bar.setId(at, CmdViewMenu);
        add(v, CmdBuffer1, editorBufferItemText(1, r.fileName));
        v.setChecked(0, true);
        r.menus[4] = &v;
    }
}

void editorBuildKeys(EditorRecord& r) {
    auto& k = r.editorKeys;
    k.clear();
    const auto& av = r.available;
    if (av[AvNew]) k.push_back({'N', ControlModifier, CmdNew});
    if (av[AvOpen]) k.push_back({'O', ControlModifier, CmdOpen});
    if (av[AvSave]) k.push_back({'S', ControlModifier, CmdSave});
    // Function keys are counted on from F1, so F1 + 11 is F12, as the menu shows.
    if (av[AvSaveAs]) k.push_back({F1 + 11, 0, CmdSaveAs});
    if (av[AvPrint]) {
        k.push_back({'P', ControlModifier, CmdPrint});
        k.push_back({'P', ControlModifier | ShiftModifier, CmdPrintSelection});
    }
    k.push_back({'F', ControlModifier, CmdFind});
    k.push_back({F1 + 2, 0, CmdFindNext});
    k.push_back({F1 + 2, ShiftModifier, CmdFindPrevious});
    k.push_back({F1 + 1, ShiftModifier, CmdSetBookmark});
    k.push_back({F1 + 1, 0, CmdGotoBookmark});
    k.push_back({'G', ControlModifier, CmdGotoLine});
    if (!readOnly(r)) k.push_back({'H', ControlModifier, CmdReplace});
    if (richEditable(r)) {
        k.push_back({'B', ControlModifier, CmdBold});
        k.push_back({'I', ControlModifier, CmdItalic});
        if (!(r.flags & EdUnderlineVariant)) k.push_back({'U', ControlModifier, CmdUnderline});
    }
    if (!(r.flags & EdProgramPrints) && !(r.flags & EdNoAlignKeys)) {
        const unsigned mods = ControlModifier | ((r.flags & EdUnderlineVariant) ? ShiftModifier : 0u);
        k.push_back({'L', mods, CmdAlignLeft});
        k.push_back({'E', mods, CmdAlignCentre});
        k.push_back({'R', mods, CmdAlignRight});
    }
}

// A read-only editor gets just Copy and Select All. Cut and Paste have two keys each, and the
// Delete key serves twice: with Shift it cuts, alone it deletes.
void editorBuildClipboardKeys(EditorRecord& r) {
    auto& k = r.clipboardKeys;
    k.clear();
    if (!readOnly(r)) {
        k.push_back({'Z', ControlModifier, CmdUndo});
        k.push_back({'Y', ControlModifier, CmdRedo});
        k.push_back({'X', ControlModifier, CmdCut});
        k.push_back({Delete, ShiftModifier, CmdCut});
        k.push_back({'V', ControlModifier, CmdPaste});
        k.push_back({Insert, ShiftModifier, CmdPaste});
        k.push_back({Delete, 0, CmdDelete});
    }
    k.push_back({'C', ControlModifier, CmdCopy});
    k.push_back({'A', ControlModifier, CmdSelectAll});
}

// Ctrl, Shift and Alt must match exactly: Ctrl+Shift+P finds Print Selection and not Print, and
// Ctrl+Alt+N finds nothing. Other modifier bits are masked off first so they cannot spoil a match.
// A result of 0 means the key has no command in this table.
int editorKeyCommand(const std::vector<EditorKey>& table, int key, unsigned modifiers) {
    const unsigned mods = modifiers & (ControlModifier | ShiftModifier | AltModifier);
    for (const EditorKey& e : table)
        if (e.key == key && e.modifiers == mods) return e.command;
    return 0;
}

namespace {

// The standard images and, when they load, the format images side by side in one strip.
struct Strip {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;
    // Points into the two vectors above. Moving a Strip keeps it valid because the vectors hand
    // over their storage; a copy's image would still point into the original.
    res::Image image{};
};
Strip joinStrips(const res::Image* a, const res::Image* b) {
    Strip s;
    const int w = (a ? a->width : 0) + (b ? b->width : 0);
    const int h = a ? a->height : b ? b->height : 0;
    s.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    s.palette.push_back(0);  // transparent fill where a strip is short
    int x0 = 0;
    for (const res::Image* img : {a, b}) {
        if (!img) continue;
        // The image's pixels are shifted by the palette entries before its own. With 16 colours in
        // both images, the first starts at 1 and its index 3 becomes 4; the second starts at 17
        // and its 3 becomes 20. The sums must fit a byte, which editorMakeToolbar checks
        // beforehand.
        const std::size_t base = s.palette.size();
        s.palette.insert(s.palette.end(), img->palette, img->palette + img->paletteSize);
        for (int y = 0; y < std::min(h, img->height); ++y)
            for (int x = 0; x < img->width; ++x)
                s.pixels[static_cast<std::size_t>(y * w + x0 + x)] =
                    static_cast<std::uint8_t>(base + img->pixels[y * img->width + x]);
        x0 += img->width;
    }
    // Filled in last, because growing the palette may move its storage and leave an earlier
    // pointer dangling.
    s.image = {w, h, s.palette.data(), static_cast<int>(s.palette.size()), s.pixels.data(), 0, 0};
    return s;
}

}  // namespace

bool editorMakeToolbar(EditorRecord& r) {
    if (r.flags & EdNoToolbar) return false;
    const int n = r.window;
    const bool large = r.flags & EdLargeButtons;
    const int size = large ? 32 : 16;
    const res::Image* standard = res::findBitmap(large ? ImgStandardLarge : ImgStandardSmall);
    const res::Image* format = richEditable(r) ? res::findBitmap(large ? ImgFormatLarge : ImgFormatSmall) : nullptr;
    // Palette indices are bytes: two strips share one palette only while it fits.
    if (standard && format && standard->paletteSize + format->paletteSize + 1 > 256) format = nullptr;
    auto strip = std::make_shared<Strip>(joinStrips(standard, format));
    r.toolbarStrip = strip;  // the toolbar shows it for as long as the record lives
    // Images are numbered across the joined strip, so the first format image follows the last
    // standard one: a standard strip of 176 pixels at 16 each would hold images 0 to 10, and Bold
    // would get 11.
    const int formatBase = standard ? standard->width / size : 11;
    const auto& av = r.available;
    std::vector<plat::ToolButtonSpec> b;
    if (av[AvNew]) b.push_back({CmdNew, 0});
    if (av[AvOpen]) b.push_back({CmdOpen, 1});
    if (av[AvSave]) b.push_back({CmdSave, 2});
    if (av[AvPrint]) b.push_back({CmdPrint, 3});
    b.push_back({CmdFind, 4});
    b.push_back({0, 0});
    if (!readOnly(r)) b.push_back({CmdCut, 5, false});
    b.push_back({CmdCopy, 6, false});
    if (!readOnly(r)) {
        b.push_back({CmdPaste, 7});
        b.push_back({CmdUndo, 8, false});
        b.push_back({CmdRedo, 9, false});
    }
    // A null format means no rich editing, no image found, or palettes too big together: 200 and
    // 60 colours plus the fill make 261, over 256. The buttons then drop out along with their
    // pictures.
    if (format) {
        b.push_back({0, 0});
        b.push_back({CmdBold, formatBase});
        b.push_back({CmdItalic, formatBase + 1});
        if (!(r.flags & EdUnderlineVariant)) b.push_back({CmdUnderline, formatBase + 2});
        b.push_back({CmdAlignLeft, formatBase + 3, true, true});
        b.push_back({CmdAlignCentre, formatBase + 4});
        b.push_back({CmdAlignRight, formatBase + 5});
        b.push_back({CmdBullet, formatBase + 6});
    }
    auto bar = plat::ToolBar::create(*WindowTable.frame(n), strip->image.width ? &strip->image : nullptr, size, size,
                                     false);
    bar->setButtons(b);
    // The handler below captures nothing and finds its editor through this tag.
    bar->setTag(n);
    bar->setHandler([](plat::Widget& w, const plat::Event& e) {
        if (e.kind == plat::EventKind::Command) YYEditorCommand(w.tag(), e.id);
    });
    // The window number is captured by value because tips are asked for after this function has
    // returned.
    bar->setTipSource([n](int id, std::string& text, int& ms) { return YYToolbarTip(n, id, text, ms); });
    // The window table takes the toolbar over, so bar must not be used after this line.
    WindowTable.toolbars(n)[4] = std::move(bar);
    WindowTable.toolbarWidths(n)[4] = size + 12;
    YYToolbarAlloc(n, static_cast<int>(b.size()));
    return true;
}

// Has to run after editorMakeToolbar, as a tip is accepted only for a button already there.
void editorRegisterTips(const EditorRecord& r) {
    for (const Tip& t : kTips) {
        if (tipWithheld(r, t.bits)) continue;
        int error = 0;  // a button the toolbar lacks refuses its tip, to no effect
        YYToolbarSetTip(t.id, -1, error, t.text);
    }
}

// Buffer items share one hint and are told by their id range; an id found in neither place gives
// an empty text.
std::string YYEditorHintText(int id) {
    if (id >= CmdBuffer1 && id <= CmdBufferLast) return "Switch to this edit buffer";
    for (const Hint& h : kHints)
        if (h.id == id) return h.text;
    return {};
}

#pragma once
// The program's compiled resources: plain data made at build time from the text files in
// resources/ by the resource compiler (resources/tool). Nothing here depends on a window system;
// the platform layer turns images into pixmaps and dialog templates into widgets.
#include <cstdint>
#include <span>
#include <string_view>

namespace res {

// Window classes a dialog template can name for its controls.
#define VL_CONTROL_CLASSES(X)                                                                  \
    X(Static, "static") X(Button, "button") X(Edit, "edit") X(ComboBox, "combobox")            \
    X(ListBox, "listbox") X(IntegerEdit, "integeredit") X(IntegerSpin, "integerspin")          \
    X(RealEdit, "realedit") X(RealSpin, "realspin") X(DoubleEdit, "doubleedit")                \
    X(DoubleSpin, "doublespin") X(Trackbar, "trackbar") X(Progress, "progress")                \
    X(UpDown, "updown") X(TreeView, "treeview") X(Tab, "tab") X(Header, "header")              \
    X(ScrollBar, "scrollbar") X(Grid, "grid")

enum class ControlClass : std::uint8_t {
#define X(name, word) name,
    VL_CONTROL_CLASSES(X)
#undef X
};

// Style words of dialogs and controls, each one bit of a StyleSet. Which words a class accepts
// and which exclude each other is the resource compiler's business (it refuses the rest).
#define VL_STYLE_WORDS(X)                                                                      \
    /* any control */                                                                          \
    X(Hidden, "hidden") X(Disabled, "disabled") X(Group, "group") X(Tabstop, "tabstop")        \
    X(Border, "border") X(VScroll, "vscroll") X(HScroll, "hscroll") X(ClientEdge, "clientedge") \
    /* text alignment of statics, buttons and edits */                                         \
    X(Left, "left") X(Center, "center") X(Right, "right")                                      \
    /* buttons */                                                                              \
    X(Push, "push") X(DefPush, "defpush") X(Check, "check") X(AutoCheck, "autocheck")          \
    X(ThreeState, "threestate") X(AutoThreeState, "autothreestate") X(Radio, "radio")          \
    X(AutoRadio, "autoradio") X(GroupBox, "groupbox") X(OwnerDraw, "ownerdraw")                \
    X(LeftText, "lefttext") X(PushLike, "pushlike") X(Multiline, "multiline")                  \
    /* buttons and statics that show an image from the resources */                            \
    X(Icon, "icon") X(Bitmap, "bitmap")                                                        \
    /* statics */                                                                              \
    X(LeftNoWrap, "leftnowrap") X(Metafile, "metafile") X(BlackFrame, "blackframe")            \
    X(GrayFrame, "grayframe") X(WhiteFrame, "whiteframe") X(EtchedFrame, "etchedframe")        \
    X(EtchedHorz, "etchedhorz") X(EtchedVert, "etchedvert") X(Sunken, "sunken")                \
    X(Notify, "notify") X(NoPrefix, "noprefix")                                                \
    /* edits and the numeric fields */                                                         \
    X(ReadOnly, "readonly") X(UpperCase, "uppercase") X(LowerCase, "lowercase")                \
    X(WantReturn, "wantreturn") X(AutoHScroll, "autohscroll") X(AutoVScroll, "autovscroll")    \
    X(Password, "password") X(Number, "number")                                                \
    /* combo boxes and list boxes */                                                           \
    X(DropDown, "dropdown") X(DropDownList, "dropdownlist") X(Simple, "simple")                \
    X(Sort, "sort") X(ExtendedSel, "extendedsel") X(MultipleSel, "multiplesel")                \
    X(NoIntegralHeight, "nointegralheight")                                                    \
    /* trackbars, progress bars, scroll bars */                                                \
    X(EnableSelRange, "enableselrange") X(Vertical, "vertical") X(AutoTicks, "autoticks")      \
    X(NoTicks, "noticks") X(Smooth, "smooth") X(SizeGrip, "sizegrip")                          \
    /* tree views */                                                                           \
    X(HasButtons, "hasbuttons") X(HasLines, "haslines") X(LinesAtRoot, "linesatroot")          \
    X(ShowSelAlways, "showselalways") X(DisableDragDrop, "disabledragdrop")                    \
    X(SingleExpand, "singleexpand")                                                            \
    /* up-down controls, headers */                                                            \
    X(AlignRight, "alignright") X(ArrowKeys, "arrowkeys") X(NoThousands, "nothousands")        \
    X(Buttons, "buttons")                                                                      \
    /* grids */                                                                                \
    X(NumberedRows, "numberedrows") X(ReportBlockChanges, "reportblockchanges")                \
    X(NoRowLabels, "norowlabels") X(KeepHeight, "keepheight") X(ColumnHeader, "columnheader")   \
    X(RowLabels, "rowlabels") X(HeadingClicks, "headingclicks") X(LabelClicks, "labelclicks")  \
    X(LockedColours, "lockedcolours") X(ReportSelection, "reportselection")                    \
    X(EnterNextRow, "enternextrow") X(ResizeColumns, "resizecolumns") X(TabCells, "tabcells")  \
    X(WrapRows, "wraprows")                                                                    \
    /* dialogs */                                                                              \
    X(Popup, "popup") X(Child, "child") X(Control, "control") X(Caption, "caption")            \
    X(SysMenu, "sysmenu") X(ModalFrame, "modalframe") X(ThickFrame, "thickframe")              \
    X(MinimizeBox, "minimizebox") X(MaximizeBox, "maximizebox") X(ClipChildren, "clipchildren") \
    X(ClipSiblings, "clipsiblings") X(Centered, "centered")

enum class Style : std::uint8_t {
#define X(name, word) name,
    VL_STYLE_WORDS(X)
#undef X
    Count
};

struct StyleSet {
    std::uint64_t bits[2] = {0, 0};
    constexpr bool has(Style s) const {
        const unsigned i = static_cast<unsigned>(s);
        return (bits[i / 64] >> (i % 64)) & 1u;
    }
    constexpr void add(Style s) {
        const unsigned i = static_cast<unsigned>(s);
        bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    constexpr void remove(Style s) {
        const unsigned i = static_cast<unsigned>(s);
        bits[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    }
};

// Dialog templates: positions and sizes in dialog units (see plat::dialogUnitsToPixels).
struct Control {
    ControlClass cls;
    int id;              // -1 for labels nobody addresses
    const char* text;    // caption, UTF-8
    int x, y, width, height;
    StyleSet style;      // controls are visible children unless "hidden"
};

struct Dialog {
    int id;
    const char* caption;
    int x, y, width, height;
    int fontSize;            // points
    const char* fontFace;    // as the template names it; the platform maps it to an installed face
    int fontWeight;          // 400 normal, 700 bold
    bool fontItalic;
    StyleSet style;
    const Control* controls;
    int controlCount;
    // The dialog's extra data exactly as the dialog layer parses it: lines ending in " \n",
    // nullptr when the dialog has none.
    const char* extraData;
    std::span<const Control> items() const { return {controls, static_cast<std::size_t>(controlCount)}; }
};

// Menus. A popup of the template carries no command id: the companion records give popups
// (and, by position, any item) their ids, as the menu loader applies them.
enum class MenuItemKind : std::uint8_t { Item, Separator, Popup };
// MenuOwnText: in a floating menu the item keeps its own text where it would take the text of the
// owner menu's item with its command id.
enum MenuItemFlags : unsigned { MenuChecked = 1, MenuGrayed = 2, MenuDisabled = 4, MenuOwnText = 8 };

struct MenuItem {
    MenuItemKind kind;
    const char* text;    // "&" marks the mnemonic, "\t" starts an accelerator hint
    int id;              // 0 for separators and popups
    unsigned flags;
    const MenuItem* children;
    int childCount;
    std::span<const MenuItem> items() const { return {children, static_cast<std::size_t>(childCount)}; }
};

// Command id and the 1-based position path of the item that receives it.
struct MenuIdRecord {
    int id;
    const int* path;
    int pathLength;
    std::span<const int> positions() const { return {path, static_cast<std::size_t>(pathLength)}; }
};

// Status-bar prompt of a command id while the menu is open.
struct MenuPrompt {
    int id;
    const char* text;
};

struct Menu {
    int id;
    const MenuItem* top;
    int topCount;
    const MenuIdRecord* idRecords;
    int idRecordCount;
    const MenuPrompt* prompts;
    int promptCount;
    std::span<const MenuItem> items() const { return {top, static_cast<std::size_t>(topCount)}; }
    std::span<const MenuIdRecord> ids() const { return {idRecords, static_cast<std::size_t>(idRecordCount)}; }
    std::span<const MenuPrompt> menuPrompts() const { return {prompts, static_cast<std::size_t>(promptCount)}; }
};

// Accelerators: a key with modifiers gives a command. Keys are named as in the resource text
// ("F5", "S", "Delete", ...; see the compiler's key list).
enum AcceleratorModifiers : unsigned { AccelCtrl = 1, AccelShift = 2, AccelAlt = 4 };

struct Accelerator {
    const char* key;
    unsigned modifiers;
    int command;
};

struct AcceleratorTable {
    int id;
    const Accelerator* entries;
    int count;
    std::span<const Accelerator> items() const { return {entries, static_cast<std::size_t>(count)}; }
};

struct StringEntry {
    int id;
    const char* text;
};

// Toolbar button strip: image size, then the command ids in button order, 0 a separator. The
// bitmap of the same id holds one image per nonzero id, side by side.
struct Toolbar {
    int id;
    int imageWidth, imageHeight;
    const int* buttons;
    int count;
    std::span<const int> ids() const { return {buttons, static_cast<std::size_t>(count)}; }
};

// An image with up to 256 colours: one palette index per pixel, rows top to bottom. Palette
// entries are 0xAARRGGBB; alpha 0 is transparent.
struct Image {
    int width, height;
    const std::uint32_t* palette;
    int paletteSize;
    const std::uint8_t* pixels;
    int hotspotX, hotspotY;  // cursors only
    std::uint32_t pixel(int x, int y) const { return palette[pixels[y * width + x]]; }
};

// An icon has one image per size; named icons have id 0.
struct Icon {
    int id;
    const char* name;
    const Image* images;
    int count;
    std::span<const Image> sizes() const { return {images, static_cast<std::size_t>(count)}; }
};

struct Cursor {
    int id;
    Image image;
};

struct Bitmap {
    int id;
    Image image;
};

// Bytes stored under a kind of their own (a stored picture), found by kind and id.
struct DataResource {
    const char* kind;
    int id;
    const std::uint8_t* bytes;
    int size;
    std::span<const std::uint8_t> data() const { return {bytes, static_cast<std::size_t>(size)}; }
};

// Everything the resource compiler produced, each table sorted by id (data by kind, then id).
struct Catalogue {
    std::span<const Dialog> dialogs;
    std::span<const Menu> menus;
    std::span<const AcceleratorTable> accelerators;
    std::span<const StringEntry> strings;
    std::span<const Toolbar> toolbars;
    std::span<const Bitmap> bitmaps;
    std::span<const Icon> icons;
    std::span<const Cursor> cursors;
    std::span<const DataResource> data;
};

}  // namespace res

#pragma once
// A grid field's data: the GridRecord every grid carries, one GridColumn per column with its
// per-row storage of row capacity, and the grid's style bits. The grid is a toolkit object:
// its view (painting, scrolling, the live editor) reads these records and never holds data of
// its own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/fonts.h"
#include "toolkit/dialogs/table/dialogrecord.h"

// The grid's own style bits (the low word of its style) and the window styles it honours.
enum GridStyle : int {
    GridHeadingClicks = 0x0002,     // a click on a column heading is reported, not a selection
    GridLabelClicks = 0x0004,       // the same for a row label
    GridNumberedRows = 0x0008,      // rows without a label show their number; no labels are read
    GridLockedColours = 0x0010,     // read-only and locked cells keep their colours
    GridReportSelection = 0x0020,   // selection changes are reported as field changes
    GridReportBlockChanges = 0x0040,  // paste, cut and clearing a block are reported
    GridNoRowLabels = 0x0080,       // no label texts are read
    GridKeepHeight = 0x0100,        // the control keeps its template height
    GridColumnHeader = 0x0200,
    GridRowLabels = 0x0400,
    GridReadOnly = 0x0800,
    GridEnterNextRow = 0x1000,
    GridResizeColumns = 0x2000,
    GridTabCells = 0x4000,
    GridWrapRows = 0x8000,
    GridVScroll = 0x10000,          // window styles, kept above the grid's own word
    GridHScroll = 0x20000,
    GridDisabled = 0x40000,
};

// The style bits of a grid field as its template and the field's state give them.
int gridStyleBits(const Field& grid);

enum GridCellType : int {
    GridCellNone = 0,   // a template control of another class: no cells
    GridCellText = 4,
    GridCellInteger = 5,
    GridCellReal = 6,
    GridCellDouble = 7,
    GridCellPushButton = 8,
    GridCellCheckBox = 9,
    GridCellMenu = 11,
};

// Row flag bits.
enum GridRowFlag : std::uint8_t {
    GridCellLocked = 1,
    GridValuePresent = 2,   // numeric cells: the text given with the value was not empty
    GridTextNonBlank = 4,   // numeric cells: that text had a non-blank character
};

// A cell's own colours: byte 0 bit 0 foreground given, bit 1 background given; bytes 1-3 the
// foreground red, green, blue; bytes 4-6 the background.
using GridColourEntry = std::array<std::uint8_t, 7>;

struct GridColumn {
    int width = 0;                 // pixels, grid lines included
    GridCellType type = GridCellNone;
    int textLength = 0;            // text columns: their limit; integer columns 11; else 0
    // Per row, row capacity entries each; only the arrays the type needs are sized.
    std::vector<std::string> texts;       // types 4, 8, 9 (empty: no text)
    std::vector<std::int32_t> integers;   // 5; 9 (1 checked); 11 (option from 0, -1 none)
    std::vector<float> reals;             // 6
    std::vector<double> doubles;          // 7
    std::vector<std::uint8_t> flags;      // every type
    std::vector<GridColourEntry> colours; // empty until a cell of the column gets a colour
    // The hidden model of the column: its class, style, record (range, steps, format,
    // colours), menu options; the in-place editor is made from it.
    Field control;
    int controlRowHeight = 0;      // menu columns: the template box with its list
};

struct GridHeaderItem {
    int width = 0;
    std::string text;
};

// One row-label heading down the left side, one per row slot: the label of the row shown in that
// slot, and whether the slot shows at all (only while its row exists).
struct GridRowLabelSlot {
    std::string text;
    bool shown = false;
};

// The vertical and horizontal scroll bars as the grid sets them; the view shows them.
struct GridScrollBar {
    int maximum = 0, page = 0, position = 0;
};

// What the grid shows is laid out from its content (rows, columns and their widths, labels), its
// size (page rows, row slots, client width) and its scroll (top row, first visible column) in
// one place, YYGridLayout, at the end of every change of them: the row slots in view, the last
// visible column, the scroll limit and scale, the bars, the heading widths and the row-label
// slots (YYGridRowLabelsRefresh) are set nowhere else, and a label given to a row on the screen
// goes into its slot at once, so that nothing a grid shows can be left from an earlier content
// or scroll.
struct GridRecord {
    int initialised = 0;
    int columnCount = 0;
    int scrollLimitColumn = 0;
    int rowCapacity = 0;
    int templateColumnCount = 0;
    int rowCount = 0;
    int pageRows = 0;
    int rowSlots = 0;
    int rowSlotsInView = 0;
    int rowHeight = 0;
    int currentColumn = 0;
    int currentRow = 0;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = 0;
    int topRow = 0;
    int rowLabelWidth = 0;
    int headerHeight = 0;
    int templateDialog = 0;
    int selectionFirstRow = -1;
    int selectionLastRow = -1;
    int selectionFirstColumn = -1;
    int selectionLastColumn = -1;
    int anchorColumn = -1;
    int anchorRow = -1;
    int scrollScale = 1;
    int wantedTopRow = -1;                 // -1 none
    int wheelRemainder = 0;
    int clientHeight = 0;
    int frameHeight = 0;
    std::vector<GridColumn> columns;
    int clientWindow = 0;                  // 1 once the cell area exists
    // The cell area's width, against which the columns are laid out: the control's at first,
    // and from each resize on at least the widest column's, so that a column wider than the
    // control still counts as fitting.
    int clientWindowWidth = 0;
    std::unique_ptr<Field> editor;         // the in-place editor of the current cell
    std::vector<GridHeaderItem> columnHeader;   // item 0 heads the row labels; empty without
    int contextTarget = 0;
    std::vector<std::string> rowLabels;    // one per row; empty: no label
    std::vector<GridRowLabelSlot> rowLabelSlots;   // one per row slot; empty without row labels
    int focusNote = 0;
    int changed = 0;
    int changedSinceQuery = 0;
    int openDropDown = 0;
    int transparent = 0;
    plat::FontSpec font;
    int lineColour = 0;

    // Where the grid lives: its dialog, field id and style bits, and the control's client
    // width (pixels) from which the cell area takes what the row labels leave.
    int dialogId = 0;
    int fieldId = 0;
    int style = 0;
    int clientWidth = 0;
    GridScrollBar verticalBar, horizontalBar;
    bool clientInvalid = false;            // changed while redrawing was off
    bool focused = false;                  // the keyboard focus is in the grid (the view keeps it)
    // The editor is out of sight since its dialog was hidden, until the user comes back to the
    // grid: a dialog shown again shows no editor left from its last use.
    bool editorHidden = false;

    bool hasStyle(int bit) const { return (style & bit) != 0; }
    bool editorOn(int column, int row) const { return editor && column == currentColumn && row == currentRow; }
    int cellAreaWidth() const { return clientWindowWidth; }
};

// The packed code of a cell in grid events: (column + 1) x 262144 + (row + 1), both from 0.
// The characters of a real or double cell's text that closing its editor reads, and that the
// cell's text is written with.
constexpr int GridNumberTextLength = 50;

constexpr int gridCellCode(int column, int row) { return (column + 1) * 262144 + (row + 1); }

// The grid of a field (nullptr when the field is no grid, or its grid failed to build), and of
// field `field` of the current dialog with status NoDialogSelected (no dialog) or BadField.
GridRecord* gridOf(Field& f);
GridRecord* gridOfCurrentDialog(int field, int& status);

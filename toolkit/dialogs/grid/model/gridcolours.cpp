// Colours of grid cells and columns, the line colour, and the locks of cells.
#include <algorithm>

#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// Types 4 to 7 and menus (11) take colours. For push buttons and check boxes the setters answer 0
// and change nothing, and YYGridGetColours leaves both colours at -1.
bool carriesColours(GridCellType t) { return (t >= GridCellText && t <= GridCellDouble) || t == GridCellMenu; }

// Sets (colour >= 0), clears (-1) or leaves (-2) one colour of an entry; bit is 1 or 2.
void setEntryColour(GridColourEntry& e, int colour, int bit, int offset) {
    if (colour == -2) return;
    if (colour == -1) {
        // Only the bit goes; the old bytes stay in the entry, which does not matter because
        // entryColour looks at the bit first.
        e[0] = static_cast<std::uint8_t>(e[0] & ~bit);
        return;
    }
    e[0] = static_cast<std::uint8_t>(e[0] | bit);
    // Lowest byte first: colour 513 (1 + 2 x 256) becomes the bytes 1, 2, 0, stored from byte 1
    // for a foreground and from byte 4 for a background.
    for (int k = 0; k < 3; ++k) e[static_cast<std::size_t>(offset + k)] = static_cast<std::uint8_t>((colour >> (8 * k)) & 0xFF);
}

int entryColour(const GridColourEntry& e, int bit, int offset) {
    // The bit tells black from no colour: three zero bytes give 0 with the bit set and -1 without
    // it.
    if (!(e[0] & bit)) return -1;
    return e[static_cast<std::size_t>(offset)] | (e[static_cast<std::size_t>(offset) + 1] << 8) |
           (e[static_cast<std::size_t>(offset) + 2] << 16);
}

// The cells' own colours of a column, made from the column's colours when it has none yet.
std::vector<GridColourEntry>& cellColours(const GridRecord& g, GridColumn& col) {
    // An empty array means that no cell has colours of its own. The first cell coloured fills
    // entries for the whole row capacity, so that the other rows keep the column's colours; from
    // then on YYGridGetColours reads the entries and not the column's record, until
    // YYGridColourColumn empties the array.
    if (col.colours.empty()) {
        GridColourEntry model{};
        setEntryColour(model, col.control.record.foreground, 1, 1);
        setEntryColour(model, col.control.record.background, 2, 4);
        col.colours.assign(static_cast<std::size_t>(g.rowCapacity), model);
    }
    return col.colours;
}

// A cell's colours set in its entry; the editor open on the cell shows them.
void colourEntry(GridRecord& g, int column, int row, GridColourEntry& e, int foreground, int background) {
    setEntryColour(e, foreground, 1, 1);
    setEntryColour(e, background, 2, 4);
    if (!g.editorOn(column, row)) return;
    // Both colours are read back from the entry, not taken from the arguments: -2 is an
    // instruction and no colour, so the editor must get what the entry now holds.
    g.editor->record.foreground = entryColour(e, 1, 1);
    g.editor->record.background = entryColour(e, 2, 4);
    gridEditorContentChanged(g);
}

}  // namespace

const FieldRecord* gridOwnRecord(const GridRecord& g) {
    // A negative dialog id is a grid window's number negated: -3 stands for window 3.
    if (g.dialogId < 0) {
        const GridWindowRecord* w = gridWindowRecord(-g.dialogId);
        return w && w->grid ? &w->grid->record : nullptr;
    }
    Dialog* d = findDialogById(g.dialogId);
    Field* f = d ? d->field(g.fieldId) : nullptr;
    return f ? &f->record : nullptr;
}

int YYGridColourCell(GridRecord& g, int column, int row, int foreground, int background) {
    if (!gridCellInside(g, column, row)) return ToolkitError::CellOutOfRange;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (!carriesColours(col.type)) return 0;
    colourEntry(g, column, row, cellColours(g, col)[static_cast<std::size_t>(row)], foreground, background);
    YYGridInvalidateCell(g, column, row, true);
    return 0;
}

int YYGridColourRows(GridRecord& g, int column, int foreground, std::span<const int> backgrounds) {
    const int rows = std::min(static_cast<int>(backgrounds.size()), g.rowCount);
    // An empty span or a grid without rows answers 0 before the column is looked at. After this,
    // testing row 0 is enough, since the rows coloured never exceed the row count.
    if (rows <= 0) return 0;
    if (!gridCellInside(g, column, 0)) return ToolkitError::CellOutOfRange;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (!carriesColours(col.type)) return 0;
    std::vector<GridColourEntry>& colours = cellColours(g, col);
    for (int r = 0; r < rows; ++r) {
        const std::size_t k = static_cast<std::size_t>(r);
        colourEntry(g, column, r, colours[k], foreground, backgrounds[k]);
    }
    // Only the rows on screen are drawn again.
    for (int r = std::max(0, g.topRow); r < std::min(rows, g.topRow + g.rowSlotsInView); ++r)
        YYGridInvalidateCell(g, column, r, true);
    return 0;
}

int YYGridColourColumn(GridRecord& g, int column, int foreground, int background) {
    if (column < 0 || column >= g.columnCount || static_cast<std::size_t>(column) >= g.columns.size())
        return ToolkitError::CellOutOfRange;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (!carriesColours(col.type)) return 0;
    // The cells' own colours are dropped, else YYGridGetColours would go on answering from them
    // and miss the column's new ones. shrink_to_fit asks for the memory back, which clear alone
    // keeps.
    col.colours.clear();
    col.colours.shrink_to_fit();
    Field* editor = g.editor && g.currentColumn == column ? g.editor.get() : nullptr;
    // The open editor holds its own copy of the record, so changing the column's model alone would
    // not reach it. The second pointer is null when no editor stands in this column.
    for (Field* f : {&col.control, editor}) {
        if (!f) continue;
        if (foreground != -2) f->record.foreground = foreground;
        if (background != -2) f->record.background = background;
    }
    if (editor) gridEditorContentChanged(g);
    gridRepaintColumn(g, column);
    return 0;
}

void YYGridGetColours(const GridRecord& g, int column, int row, int& foreground, int& background) {
    foreground = background = -1;
    if (!gridCellInside(g, column, row)) return;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (!carriesColours(col.type)) return;
    if (!col.colours.empty()) {
        // Entries answer as they stand, -1 for an unset colour; the grid field's own colours stand
        // in only for a column without entries.
        const GridColourEntry& e = col.colours[static_cast<std::size_t>(row)];
        foreground = entryColour(e, 1, 1);
        background = entryColour(e, 2, 4);
        return;
    }
    foreground = col.control.record.foreground;
    background = col.control.record.background;
    if (const FieldRecord* own = gridOwnRecord(g)) {
        if (foreground == -1) foreground = own->foreground;
        if (background == -1) background = own->background;
    }
}

void gridFieldColours(const GridRecord& g, int& foreground, int& background) {
    const FieldRecord* own = gridOwnRecord(g);
    foreground = own ? own->foreground : -1;
    background = own ? own->background : -1;
}

void YYGridColourLines(GridRecord& g, int colour) {
    g.lineColour = colour;
    gridUpdateClient(g);
}

void YYGridStateCell(GridRecord& g, int column, int row, int state) {
    if (!gridCellInside(g, column, row)) return;
    std::uint8_t& f = g.columns[static_cast<std::size_t>(column)].flags[static_cast<std::size_t>(row)];
    // Only the lock bit changes and the value marks beside it stay: flags 7 become 6 when
    // unlocked, flags 6 become 7 when locked.
    f = state == 1 ? static_cast<std::uint8_t>(f & ~GridCellLocked) : static_cast<std::uint8_t>(f | GridCellLocked);
    if (g.editorOn(column, row))
        YYGridEditorReadOnly(g, *g.editor, g.columns[static_cast<std::size_t>(column)].type, state != 1);
    YYGridInvalidateCell(g, column, row, true);
}

void YYGridCopyLock(GridRecord& g, int column, int fromRow, int toRow) {
    if (!gridCellInside(g, column, fromRow) || !gridCellInside(g, column, toRow)) return;
    auto& flags = g.columns[static_cast<std::size_t>(column)].flags;
    const std::uint8_t lock = flags[static_cast<std::size_t>(fromRow)] & GridCellLocked;
    // The target's lock bit is cleared before the source's is put in, its other bits kept: target
    // flags 6 become 7 from a locked source and stay 6 from an unlocked one.
    flags[static_cast<std::size_t>(toRow)] = static_cast<std::uint8_t>((flags[static_cast<std::size_t>(toRow)] & ~GridCellLocked) | lock);
}

bool gridCellLocked(const GridRecord& g, int column, int row) {
    // A cell outside the grid counts as not locked; the test comes first because the flags are
    // indexed without a check.
    return gridCellInside(g, column, row) &&
           (g.columns[static_cast<std::size_t>(column)].flags[static_cast<std::size_t>(row)] & GridCellLocked);
}

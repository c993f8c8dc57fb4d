/*
 * Opens, fills, places and closes the one editor that stands over a grid's current cell, and works
 * out pixel positions in the cell area. Opening copies the column's model field, loads the cell
 * into the copy, hands it to the record and then places it; closing commits it when asked and
 * destroys it. Because the editor is a copy, a later change to the column must be written to it as
 * well. Its geometry is computed once per placing, so it has to be placed again after a scroll or
 * a change of widths.
 */
#include "toolkit/dialogs/grid/model/grideditor.h"

#include <algorithm>

#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/table/dialogtable.h"

using res::Style;

int gridColumnLeft(const GridRecord& g, int column) {
    int x = 0;
    // Neighbours share a grid line, so each column advances by its width less 1: from column 0,
    // widths 50 and 60 put column 2 at 49 + 59 = 108. At most one of the two loops runs; the
    // second gives the negative positions.
    for (int c = g.firstVisibleColumn; c < column; ++c) x += g.columns[static_cast<std::size_t>(c)].width - 1;
    for (int c = column; c < g.firstVisibleColumn; ++c) x -= g.columns[static_cast<std::size_t>(c)].width - 1;
    return x;
}

void gridPlaceEditor(GridRecord& g) {
    Field* e = g.editor.get();
    if (!e || !gridCellInside(g, g.currentColumn, g.currentRow)) return;
    const GridColumn& col = g.columns[static_cast<std::size_t>(g.currentColumn)];
    plat::Rect r{gridColumnLeft(g, g.currentColumn), (g.currentRow - g.topRow) * (g.rowHeight - 1), col.width, g.rowHeight};
    // Text, number and check box editors lie inside the cell's grid lines: a cell 20 high leaves
    // them 18.
    if ((col.type >= GridCellText && col.type <= GridCellDouble) || col.type == GridCellCheckBox) {
        r.x += 1;
        r.y += 1;
        r.width -= 2;
        r.height -= 2;
    }
    if (col.type == GridCellMenu) r.height = g.rowHeight + col.controlRowHeight;
    e->geometry = r;
}

void YYGridOpenEditor(GridRecord& g) {
    // An editor already open is left as it is, so a caller that moves to another cell has to close
    // it first.
    if (g.rowCount < 1 || g.columnCount < 1 || g.hasStyle(GridDisabled) || g.editor) return;
    if (!gridCellInside(g, g.currentColumn, g.currentRow)) return;
    const int column = g.currentColumn, row = g.currentRow;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    auto e = std::make_unique<Field>(col.control);
    e->style.remove(Style::Disabled);
    e->style.add(Style::Border);
    e->enabled = e->visible = true;
    if (col.type == GridCellCheckBox && g.hasStyle(GridReadOnly)) e->style.add(Style::ReadOnly);
    if (col.type == GridCellMenu) e->style.add(Style::VScroll);
    const FieldRecord* own = gridOwnRecord(g);
    e->record.valueMayBeEmpty = own ? own->valueMayBeEmpty : DialogOptions.valueMayBeEmpty;
    e->font = g.font;
    // A real or double cell's editor takes no longer text than closing it reads: a longer one
    // would be stored as another number than it shows.
    if (col.type == GridCellReal || col.type == GridCellDouble) e->record.textLimit = GridNumberTextLength;
    else if (col.type == GridCellText || col.type == GridCellInteger) e->record.textLimit = col.textLength;

    // Filled from the cell.
    const std::size_t rr = static_cast<std::size_t>(row);
    YYGridCellText(g, column, row, e->text, 0);
    e->modified = false;
    switch (col.type) {
        case GridCellInteger: case GridCellReal: case GridCellDouble: {
            double v = 0;
            bool undefined = true;
            YYGridGetDouble(g, column, row, v, undefined);
            e->record.value = undefined ? 0 : v;
            // The mark comes from the cell's text, not its number, so that an empty cell and a
            // typed zero stay apart though both have the value 0.
            e->record.valueDefined = (col.flags[rr] & GridTextNonBlank) ? 1 : 0;
            break;
        }
        case GridCellCheckBox: e->check = col.integers[rr]; e->text = col.texts[rr]; break;
        // The cell counts options from 0 with -1 for none, the field from 1 with 0 for none: a
        // stored 2 becomes 3.
        case GridCellMenu: e->current = col.integers[rr] + 1; e->text.clear(); break;
        default: break;
    }
    e->readOnly = e->style.has(Style::ReadOnly) || (col.flags[rr] & GridCellLocked) || g.hasStyle(GridReadOnly);
    // gridPlaceEditor works on the record's editor, so the new one is handed over before it is
    // placed.
    g.editor = std::move(e);
    gridPlaceEditor(g);
}

void YYGridCloseEditor(GridRecord& g, bool commit) {
    if (!g.editor) return;
    // The commit works on the open editor and so must come before the reset; without it the typed
    // text is lost.
    if (commit) YYGridEditorCommit(g);
    g.editor.reset();
}

void YYGridEventSource(const GridRecord& g, int& field, int& dialog) {
    // The grid of a grid window reports as field 0 of the window's number, as the window does.
    const bool inWindow = g.dialogId < 0;
    field = inWindow ? 0 : g.fieldId;
    dialog = inWindow ? -g.dialogId : g.dialogId;
}

void YYGridBlockRect(const GridRecord& g, plat::Rect& rect, bool& visible) {
    rect = {};
    visible = false;
    if (g.selectionFirstRow < 0 || g.selectionFirstColumn < 0) return;
    const int pitch = g.rowHeight - 1;
    const int top = std::max(g.selectionFirstRow, g.topRow);
    const int bottom = std::min(g.selectionLastRow, g.topRow + g.rowSlotsInView - 1);
    const int left = std::max(g.selectionFirstColumn, g.firstVisibleColumn);
    const int right = std::min(g.selectionLastColumn, g.lastVisibleColumn);
    if (top > bottom || left > right) return;
    rect.x = gridColumnLeft(g, left);
    rect.y = (top - g.topRow) * pitch;
    rect.width = gridColumnLeft(g, right) + g.columns[static_cast<std::size_t>(right)].width - rect.x;
    // Rows share their lines too, and the last one adds its closing line: 3 rows of height 20 give
    // 3 x 19 + 1 = 58.
    rect.height = (bottom - top + 1) * pitch + 1;
    visible = true;
}

Field* YYGridEditControl(Field* f) {
    return f && (f->cls == FieldClass::Edit || isNumericClass(f->cls)) ? f : nullptr;
}

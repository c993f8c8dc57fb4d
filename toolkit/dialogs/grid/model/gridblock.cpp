/*
 * Carries blocks of grid cells to and from the clipboard as text, with tabs between columns and
 * line breaks between rows. Copying turns the marked block into such text; pasting splits the text
 * again and stores it field by field from the current cell on, each by its column's type. Cut and
 * paste first make sure that no cell they would change is locked. Clearing and pasting end by
 * reporting the changed rectangle and setting the grid's change flags.
 */
#include "toolkit/dialogs/grid/model/gridblock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/desktop/clipboard.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"

namespace {

// A marked block that lies within the grid.
bool hasBlock(const GridRecord& g) {
    // Rows and columns count from 0. With the first corner not negative and not past the last one,
    // testing the last corner alone puts the whole block inside the grid.
    return g.selectionFirstRow >= 0 && g.selectionFirstColumn >= 0 && g.selectionFirstRow <= g.selectionLastRow &&
           g.selectionFirstColumn <= g.selectionLastColumn &&
           gridCellInside(g, g.selectionLastColumn, g.selectionLastRow);
}

// An empty range, its last index below its first, has no locked cell.
bool anyLocked(const GridRecord& g, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int r = firstRow; r <= lastRow; ++r)
            if (gridCellLocked(g, c, r)) return true;
    return false;
}

// The length of the line break at pos: CR LF, or a CR or LF alone (text from the desktop's
// programs ends its lines in LF); 0 when there is none.
std::size_t lineBreakAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    return text[pos] == '\n' ? 1 : 0;
}

// One pasted field into a numeric cell: the value and the text it is stored with, nullopt when
// the field does not count.
std::optional<double> pastedNumber(const GridRecord& g, int column, GridCellType type, std::string& field) {
    // A D exponent becomes an E in the field itself, so the stored text has it too: 1D3 is kept as
    // 1E3 in a real cell, while a whole-number cell then refuses it for its exponent.
    if (type == GridCellInteger || type == GridCellReal)
        for (char& ch : field)
            if (ch == 'D' || ch == 'd') ch = 'E';
    if (type == GridCellInteger && field.find_first_of("Ee") != std::string::npos) return std::nullopt;
    // A field counts as the same text typed into the cell would: a comma is no decimal point
    // unless the program made it the decimal character ("1,500" means different numbers to
    // different readers), and the number lies within what the cell's type holds. A whole-number
    // cell keeps the field up to its decimal point: 2.9 is 2.
    Field reader = g.columns[static_cast<std::size_t>(column)].control;
    // The reader is a copy, so the column's control keeps its class; read as a double, 2.9 gets as
    // far as the cut below.
    if (type == GridCellInteger) reader.cls = FieldClass::DoubleEdit;
    double v = 0;
    if (!numericFieldReads(reader, field, v) || !YYGridInRange(g, column, v)) return std::nullopt;
    if (type != GridCellInteger) return v;
    v = std::trunc(v);
    // Tested after the cut, so a fraction on top of the largest int does not rule the number out.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    // The text is cut like the value, so the cell does not show 2.9 while holding 2.
    field = field.substr(0, field.find_first_of(".,"));
    return v;
}

// A number that does not count, or a menu text that fits no option, leaves the cell as it was; a
// check box is always set one way or the other.
void pasteField(GridRecord& g, int column, int row, std::string& field) {
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    switch (col.type) {
        case GridCellText:
            YYGridStoreCell(g, column, row, 0, std::string_view(field).substr(0, static_cast<std::size_t>(col.textLength)), {});
            break;
        case GridCellInteger: case GridCellReal: case GridCellDouble:
            // A blank field empties a numeric cell and keeps the column's format.
            if (field.find_first_not_of(' ') == std::string::npos) {
                YYGridStoreCell(g, column, row, 0, {}, col.control.record.format);
            } else if (auto v = pastedNumber(g, column, col.type, field)) {
                // A zero value is read again from its text, which holds it too.
                YYGridStoreCell(g, column, row, *v, field, col.control.record.format);
            }
            break;
        case GridCellCheckBox: {
            // The length test demands the whole word: a longer text that begins with it unchecks
            // the box.
            const bool yes = field.size() == 3 && gridTextStartsWith(field, "yes");
            YYGridPutCheckBox(g, column, row, yes ? 1 : 0);
            break;
        }
        case GridCellMenu: {
            const std::vector<std::string>& options = col.control.options;
            // The pasted text may be just the beginning of an option, and the first option that
            // fits wins. Options are numbered from 1 in the cell, so index 0 is stored as 1.
            for (std::size_t k = 0; k < options.size(); ++k)
                if (gridTextStartsWith(options[k], field)) {
                    YYGridPutOption(g, column, row, static_cast<int>(k) + 1);
                    break;
                }
            break;
        }
        default: break;
    }
}

}  // namespace

// Counts the rows and the widest row's columns, at least 1 each, even for an empty text. "a", tab,
// "b", CR LF, "c", CR LF gives 2 rows and 2 columns.
void gridTextSize(std::string_view text, int& rows, int& columns) {
    rows = 1;
    columns = 1;
    int tabs = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t n = lineBreakAt(text, pos)) {
            pos += n;
            // A break that ends the text opens no further row.
            if (pos < text.size()) ++rows;
            tabs = 0;
            continue;
        }
        if (text[pos] == '\t') columns = std::max(columns, ++tabs + 1);
        ++pos;
    }
}

void YYGridClipboardSize(int& rows, int& columns) {
    const std::optional<std::string> text = plat::clipboardText();
    gridTextSize(text ? *text : std::string(), rows, columns);
}

// 0 without text on the clipboard, 1 for a single field, 2 when a tab or line break is in it.
int YYGridClipboardShape() {
    const std::optional<std::string> text = plat::clipboardText();
    if (!text) return 0;
    return text->find_first_of("\t\r\n") == std::string::npos ? 1 : 2;
}

int YYGridCanPaste(const GridRecord& g) {
    if (g.hasStyle(GridReadOnly)) return 0;
    int rows = 1, columns = 1;
    YYGridClipboardSize(rows, columns);
    // Only cells inside the grid count, as the paste drops the rest: 5 rows pasted at row 8 of 10
    // are tested up to row 9. One locked cell among them forbids the whole paste.
    const int lastRow = std::min(g.currentRow + rows, g.rowCount) - 1;
    const int lastColumn = std::min(g.currentColumn + columns, g.columnCount) - 1;
    return anyLocked(g, g.currentColumn, g.currentRow, lastColumn, lastRow) ? 0 : 1;
}

int YYGridCanClearBlock(const GridRecord& g) {
    if (g.hasStyle(GridReadOnly)) return 0;
    // Without a block there is nothing locked to protect; YYGridClearBlock checks for the block
    // itself and does nothing.
    if (!hasBlock(g)) return 1;
    return anyLocked(g, g.selectionFirstColumn, g.selectionFirstRow, g.selectionLastColumn, g.selectionLastRow) ? 0 : 1;
}

void gridBlockText(const GridRecord& g, std::string& text) {
    text.clear();
    if (!hasBlock(g)) return;
    std::string cell;
    for (int r = g.selectionFirstRow; r <= g.selectionLastRow; ++r) {
        for (int c = g.selectionFirstColumn; c <= g.selectionLastColumn; ++c) {
            if (c > g.selectionFirstColumn) text += '\t';
            YYGridCellText(g, c, r, cell, 0);
            text += cell;
        }
        // The last row ends in a break as well, which the size count and the paste both take as
        // the end of the text, not as another row.
        text += "\r\n";
    }
}

// True only when the text reached the clipboard; YYGridCutBlock relies on this before it clears
// anything.
bool YYGridCopyBlock(GridRecord& g) {
    if (!hasBlock(g)) return false;
    std::string text;
    gridBlockText(g, text);
    int error = 0;
    YYClipboardPutText(error, text, static_cast<int>(text.size()));
    if (error)
        WMessageBox(0, 1, 1,
                    "Either the clipboard is in use by another application or there is insufficient memory "
                    "available for the amount of data being copied",
                    "Clipboard error");
    return error == 0;
}

void YYGridCutBlock(GridRecord& g) {
    // Tested before the copy, so a cut that is not allowed leaves the clipboard alone too, and the
    // clearing need not test again.
    if (!YYGridCanClearBlock(g)) return;
    // Cells whose copy did not reach the clipboard are kept.
    if (YYGridCopyBlock(g)) YYGridClearBlock(g, false);
}

void YYGridClearBlock(GridRecord& g, bool test) {
    if (!hasBlock(g) || (test && !YYGridCanClearBlock(g))) return;
    const int c0 = g.selectionFirstColumn, c1 = g.selectionLastColumn, r0 = g.selectionFirstRow, r1 = g.selectionLastRow;
    std::string caption;
    for (int c = c0; c <= c1; ++c) {
        const GridCellType type = g.columns[static_cast<std::size_t>(c)].type;
        const bool keepCaption = type == GridCellPushButton || type == GridCellCheckBox;
        for (int r = r0; r <= r1; ++r) {
            // The text of a push button or check box is its caption, not its value, so it is saved
            // here and put back after the clearing.
            if (keepCaption) caption = g.columns[static_cast<std::size_t>(c)].texts[static_cast<std::size_t>(r)];
            // Menu cells go back to their first option.
            YYGridClearCellValue(g, c, r, 2);
            if (!keepCaption) continue;
            g.columns[static_cast<std::size_t>(c)].texts[static_cast<std::size_t>(r)] = caption;
            // An editor open on this cell holds its own text and must get the caption as well.
            if (g.editorOn(c, r)) {
                g.editor->text = caption;
                gridEditorContentChanged(g);
            }
        }
    }
    gridReportBlockChange(g, c0, r0, c1, r1);
    g.changed = g.changedSinceQuery = 1;
}

// Pastes without testing for locked cells; YYGridPasteBlock does that before it calls.
void gridPasteText(GridRecord& g, std::string_view text) {
    YYGridClearSelection(g);
    const int startColumn = g.currentColumn;
    int column = startColumn, row = g.currentRow;
    int lastColumn = column, lastRow = row;
    std::string field;
    // With redrawing off, the stored cells only mark the area, and one update after the loop
    // paints them all. The loop is left by break, not return, so that redrawing is turned on
    // again.
    YYGridRedrawOff();
    // An empty text still makes one pass, with pos at 0, and gives the current cell an empty
    // field.
    for (std::size_t pos = 0; pos <= text.size() && row < g.rowCount;) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\t' && !lineBreakAt(text, end)) ++end;
        if (end == text.size() && pos == end && pos != 0) break;  // nothing after the last break
        field.assign(text.substr(pos, end - pos));
        // Fields right of the last column are skipped but still counted, until the next line goes
        // back to the start column.
        if (column < g.columnCount) {
            pasteField(g, column, row, field);
            // Lines may differ in length, so the reported rectangle reaches to the widest one.
            lastColumn = std::max(lastColumn, column);
            lastRow = row;
        }
        if (end >= text.size()) break;
        if (text[end] == '\t') {
            ++column;
            pos = end + 1;
        } else {
            column = startColumn;
            ++row;
            pos = end + lineBreakAt(text, end);
        }
    }
    YYGridRedrawOn(g);
    gridReportBlockChange(g, startColumn, g.currentRow, lastColumn, lastRow);
    g.changed = g.changedSinceQuery = 1;
}

void YYGridPasteBlock(GridRecord& g) {
    if (!YYGridCanPaste(g)) return;
    const std::optional<std::string> text = plat::clipboardText();
    if (text) gridPasteText(g, *text);
}

// Sends one message for the whole rectangle, its two corners packed as cell codes, and only if the
// grid has the style for it and the message type is enabled. The change flags are the callers'
// part and are set either way.
void gridReportBlockChange(const GridRecord& g, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    if (!g.hasStyle(GridReportBlockChanges) || MessageEnabled[FieldChanged] == 0) return;
    int field = 0, dialog = 0;
    YYGridEventSource(g, field, dialog);
    YYMessageStore(FieldChanged, field, field, 1, -1, gridCellCode(firstColumn, firstRow), gridCellCode(lastColumn, lastRow),
                   dialog, 0);
}

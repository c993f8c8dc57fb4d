/*
 * Puts values into grid cells, reads them back as numbers, texts, states or options, and clears
 * them. A cell's value lies in its column's array for the type, and the cell being edited has a
 * second copy in the editor. The writers therefore update both and ask for a repaint, while the
 * readers turn to the editor first when it stands on the cell. For numbers a flag beside the value
 * tells a defined 0 from an empty cell. Formats and option lists belong to the whole column, so
 * changing one affects all its rows.
 */
#include "toolkit/dialogs/grid/model/gridcells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridmove.h"

namespace {

bool numericType(GridCellType t) { return t == GridCellInteger || t == GridCellReal || t == GridCellDouble; }

// Equal lengths turn the prefix test into a test of equality.
bool sameIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && gridTextStartsWith(a, b); }

// Only the space counts as blank here; a lone tab makes a text non-blank.
bool hasNonBlank(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// A value truncated toward zero into 32 bits; beyond them, the nearest end rather than an
// undefined conversion.
std::int32_t truncatedInteger(double v) {
    // NaN would pass through the clamp unchanged and make the cast undefined. Otherwise 3000000000
    // becomes 2147483647 and -2.9 becomes -2.
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(v, lo, hi)));
}

// The zero-terminated content of a conversion's buffer.
std::string_view content(const char* buffer) { return {buffer, std::strlen(buffer)}; }

void numberText(const GridRecord& g, int column, int row, std::string& text) {
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    std::array<char, 64> buffer{};
    const std::size_t r = static_cast<std::size_t>(row);
    const std::string_view format =
        col.control.record.format.empty() ? std::string_view(kGridDefaultFormat) : std::string_view(col.control.record.format);
    std::span<char> room(buffer.data(), GridNumberTextLength + 1);
    // Eleven characters for -2147483648 and one for the terminating zero. Integers ignore the
    // column's format.
    if (col.type == GridCellInteger) yyint2st(col.integers[r], std::span<char>(buffer.data(), 12));
    else if (col.type == GridCellReal)
        yyrea2st(col.reals[r], room, gridShownFormat(g, column, row, col.reals[r], format, true));
    else yydbl2st(col.doubles[r], room, gridShownFormat(g, column, row, col.doubles[r], format, false));
    text.assign(content(buffer.data()));
}

// Any type other than integer and real reads the doubles, so the caller must have made sure that
// the column is numeric.
double storedNumber(const GridColumn& col, std::size_t r) {
    switch (col.type) {
        case GridCellInteger: return col.integers[r];
        case GridCellReal: return col.reals[r];
        default: return col.doubles[r];
    }
}

// Mode 2 does not arrive here: YYGridCellText answers it with the cell's own text.
const char* checkText(int checked, int mode) {
    if (mode == 1) return checked ? "\xFC" : "\xFB";
    return checked ? "Yes" : "No";
}

}  // namespace

std::string gridShownFormat(const GridRecord& g, int column, int row, double value, std::string_view format, bool single) {
    // It matters whether the cell could be typed into, not whether the editor is on it now: a
    // read-only grid or a locked cell rules it out.
    const bool typedInto = !g.hasStyle(GridReadOnly) && !gridCellLocked(g, column, row);
    return vl::shownFormat(value, format, single, typedInto);
}

// An empty prefix matches every text. The casts are needed because tolower is undefined for
// negative values, which a plain char above 127 may have.
bool gridTextStartsWith(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The result is a view into the given text and lives no longer than it does; a text of blanks
// gives an empty view.
std::string_view gridTrimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Tests the built columns as well as the count, since YYGridSetSize can raise the count before the
// columns exist. Callers index the arrays on the strength of this test.
bool gridCellInside(const GridRecord& g, int column, int row) {
    return column >= 0 && column < g.columnCount && row >= 0 && row < g.rowCount &&
           static_cast<std::size_t>(column) < g.columns.size();
}

int YYGridStoreCell(GridRecord& g, int column, int row, double value, std::string_view text, std::string_view format) {
    if (!gridCellInside(g, column, row)) return ToolkitError::CellOutOfRange;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    // A range test, so it depends on the order of the enumeration: a type inserted between these
    // two would be accepted too.
    if (col.type < GridCellText || col.type > GridCellCheckBox) return ToolkitError::GridColumnTypeMismatch;
    // Comes after the tests, so a refused store leaves the selection as it was.
    YYGridClearSelection(g);
    const bool numeric = numericType(col.type);
    double v = value;
    // The text is read only when the number is 0: value 0 with text "12.5" stores 12.5, while
    // value 7 with text "12" stores 7.
    if (numeric && v == 0) {
        int ok = 0;
        yyst2dblchk(v, ok, text);
    }
    const bool nonBlank = hasNonBlank(text);
    if (g.editorOn(column, row)) {
        g.editor->text.assign(text);
        // Marking the editor unmodified makes YYGridGetDouble take the exact value set below
        // instead of reading the shown text again.
        g.editor->modified = false;
        if (numeric) {
            g.editor->record.value = v;
            g.editor->record.valueDefined = nonBlank ? 1 : 0;
        }
        gridEditorContentChanged(g);
    }
    // The plain comparison first: a column put a cell at a time gives every cell the same format.
    // An empty format is a format too (the default): a caller that keeps the column's passes it.
    if (format != col.control.record.format && !sameIgnoringCase(format, col.control.record.format)) {
        col.control.record.format.assign(format);
        // The format is the column's, so the editor takes it even when it stands on another row
        // than the one stored.
        if (g.editorOn(column, g.currentRow)) g.editor->record.format = col.control.record.format;
        // Cells in other rows now look different as well. Integer columns need no repaint, as
        // their text does not use the format.
        if (col.type == GridCellReal || col.type == GridCellDouble) gridRepaintColumn(g, column);
    }
    const std::size_t r = static_cast<std::size_t>(row);
    switch (col.type) {
        case GridCellText:
            // With a text length of 10, a text of 12 characters keeps its first 10.
            col.texts[r].assign(text.substr(0, static_cast<std::size_t>(col.textLength)));
            break;
        case GridCellInteger: col.integers[r] = truncatedInteger(v); break;
        case GridCellReal: col.reals[r] = static_cast<float>(v); break;
        case GridCellDouble: col.doubles[r] = v; break;
        default: col.texts[r].assign(text); break;
    }
    if (numeric) {
        std::uint8_t& f = col.flags[r];
        // Clears these two bits only, so a lock on the cell survives. An empty text leaves the
        // cell undefined whatever the number: value 5 with text "" is stored but shows blank and
        // reads as undefined. A text of blanks makes the value present, but not non-blank.
        f = static_cast<std::uint8_t>(f & ~(GridValuePresent | GridTextNonBlank));
        if (!text.empty()) f |= GridValuePresent;
        if (nonBlank) f |= GridTextNonBlank;
    }
    g.changed = g.changedSinceQuery = 1;
    YYGridInvalidateCell(g, column, row, true);
    return 0;
}

void YYGridPutCheckBox(GridRecord& g, int column, int row, int state) {
    if (!gridCellInside(g, column, row)) return;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (col.type != GridCellCheckBox) return;
    // Any state other than 1, such as a third state of 2, is stored as unchecked.
    col.integers[static_cast<std::size_t>(row)] = state == 1 ? 1 : 0;
    if (g.editorOn(column, row)) {
        g.editor->check = state == 1 ? 1 : 0;
        gridEditorContentChanged(g);
    }
    g.changed = g.changedSinceQuery = 1;
    YYGridInvalidateCell(g, column, row, true);
}

void YYGridPutOption(GridRecord& g, int column, int row, int option) {
    if (!gridCellInside(g, column, row)) return;
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (col.type != GridCellMenu) return;
    // Options count from 1 for callers and in the editor, but from 0 in storage: option 3 is
    // stored as 2. Option 0 becomes -1, which shows no text and is read back as 0.
    col.integers[static_cast<std::size_t>(row)] = option - 1;
    if (g.editorOn(column, row)) {
        g.editor->current = option;
        gridEditorContentChanged(g);
    }
    g.changed = g.changedSinceQuery = 1;
    YYGridInvalidateCell(g, column, row, true);
}

// Compares whole texts without regard to case, and the first match wins. The column's type is not
// tested here; YYGridPutOption ignores columns that are not menus.
void YYGridMatchOption(GridRecord& g, int column, int row, std::string_view text, int& status) {
    status = 0;
    if (!gridCellInside(g, column, row)) {
        status = ToolkitError::CellOutOfRange;
        return;
    }
    const std::vector<std::string>& options = g.columns[static_cast<std::size_t>(column)].control.options;
    for (std::size_t k = 0; k < options.size(); ++k)
        if (sameIgnoringCase(options[k], text)) {
            YYGridPutOption(g, column, row, static_cast<int>(k) + 1);
            return;
        }
    // Without a match the cell still changes: it gets the first option, and the status tells the
    // caller.
    YYGridPutOption(g, column, row, 1);
    status = ToolkitError::NoMenuCellMatch;
}

void YYGridGetDouble(const GridRecord& g, int column, int row, double& value, bool& undefined) {
    // Set first, so that each early return leaves 0 and undefined.
    value = 0;
    undefined = true;
    if (!gridCellInside(g, column, row)) return;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    const std::size_t r = static_cast<std::size_t>(row);
    // What is typed into a numeric cell counts once it reads as a number the cell can hold;
    // until then the cell keeps its value.
    double typed = 0;
    // A text cell, an untouched editor and an emptied one always count. A changed number counts
    // only if it can be read; otherwise the stored value further down is used. The test and the
    // conversion look at the same first 255 characters.
    const bool readable = g.editorOn(column, row) &&
                          (col.type == GridCellText || !g.editor->modified || !hasNonBlank(g.editor->text) ||
                           numericFieldReads(*g.editor, std::string_view(g.editor->text).substr(0, 255), typed));
    if (readable) {
        const std::string_view t = std::string_view(g.editor->text).substr(0, 255);
        if (!hasNonBlank(t)) return;
        // An untouched number comes from the record, because its shown text may be rounded:
        // 1.23456 shown as 1.23 still reads as 1.23456. After typing, only the text holds the new
        // value.
        if (col.type == GridCellText || g.editor->modified) yyst2dbl(value, t);
        else value = g.editor->record.value;
        undefined = false;
        return;
    }
    if (col.type == GridCellText) {
        if (!hasNonBlank(col.texts[r])) return;
        yyst2dbl(value, col.texts[r]);
        undefined = false;
    } else if (numericType(col.type) && (col.flags[r] & GridValuePresent)) {
        // Reached only with the flag for a present value, so an empty cell is not reported as a
        // defined 0.
        value = storedNumber(col, r);
        undefined = false;
    }
}

void YYGridGetString(const GridRecord& g, int column, int row, std::string& text) {
    text.clear();
    if (!gridCellInside(g, column, row)) return;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    // A menu gives an empty text here; its choice is read with YYGridGetMenu or, as text, with
    // YYGridCellText.
    if (col.type == GridCellMenu || col.type == GridCellNone) return;
    if (g.editorOn(column, row) && col.type != GridCellPushButton && col.type != GridCellCheckBox) {
        // The text as it stands in the editor, even if it does not yet read as a number.
        text = g.editor->text;
        return;
    }
    // Mode 2 asks for a check box's own text in place of Yes or No.
    YYGridCellText(g, column, row, text, col.type == GridCellCheckBox ? 2 : 0);
}

int YYGridGetCheckBox(const GridRecord& g, int column, int row) {
    if (!gridCellInside(g, column, row)) return 0;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (col.type != GridCellCheckBox) return 0;
    if (g.editorOn(column, row)) return g.editor->check;
    return col.integers[static_cast<std::size_t>(row)];
}

int YYGridGetMenu(const GridRecord& g, int column, int row) {
    if (!gridCellInside(g, column, row)) return 0;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if (col.type != GridCellMenu) return 0;
    if (g.editorOn(column, row)) return g.editor->current;
    // Back to counting from 1; a stored -1 gives 0, no option.
    return col.integers[static_cast<std::size_t>(row)] + 1;
}

// The mode matters only for check boxes: 2 gives the cell's own text, 1 a single character for the
// state, any other Yes or No. A cell outside the grid gives an empty text.
void YYGridCellText(const GridRecord& g, int column, int row, std::string& text, int mode) {
    text.clear();
    if (!gridCellInside(g, column, row)) return;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    const std::size_t r = static_cast<std::size_t>(row);
    const bool editing = g.editorOn(column, row);
    switch (col.type) {
        case GridCellText:
            text = editing ? g.editor->text : col.texts[r];
            break;
        case GridCellInteger: case GridCellReal: case GridCellDouble:
            // While editing, the typed text is used as it is. Otherwise a number that is not
            // present stays empty instead of showing 0.
            if (editing) text = g.editor->text;
            else if (col.flags[r] & GridValuePresent) numberText(g, column, row, text);
            break;
        case GridCellPushButton:
            text = col.texts[r];
            break;
        case GridCellCheckBox:
            if (mode == 2) text = col.texts[r];
            else text = checkText(editing ? g.editor->check : col.integers[r], mode);
            break;
        case GridCellMenu: {
            // Brings the editor's count from 1 to the stored count from 0, so that the range test
            // below serves both; no option and a choice beyond the list both give an empty text.
            const int option = editing ? g.editor->current - 1 : col.integers[r];
            if (option >= 0 && static_cast<std::size_t>(option) < col.control.options.size())
                text = col.control.options[static_cast<std::size_t>(option)];
            break;
        }
        case GridCellNone: break;
    }
}

namespace {

// Any row of the capacity, whether in use or not.
void clearCell(GridRecord& g, int column, int row, int mode) {
    // Nothing is tested here: the column must exist and the row must lie within the capacity.
    GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    const std::size_t r = static_cast<std::size_t>(row);
    if (g.editorOn(column, row)) {
        Field& e = *g.editor;
        e.text.clear();
        e.modified = false;
        if (numericType(col.type)) {
            e.record.value = 0;
            e.record.valueDefined = 0;
        }
        if (col.type == GridCellCheckBox) e.check = 0;
        // A menu keeps its choice unless the mode is 2, which puts it back to the first option: 1
        // in the editor, 0 in storage.
        if (col.type == GridCellMenu && mode == 2) e.current = e.options.empty() ? 0 : 1;
        gridEditorContentChanged(g);
    }
    switch (col.type) {
        case GridCellInteger: col.integers[r] = 0; break;
        case GridCellReal: col.reals[r] = 0; break;
        case GridCellDouble: col.doubles[r] = 0; break;
        case GridCellCheckBox: col.integers[r] = 0; break;
        case GridCellMenu: if (mode == 2) col.integers[r] = 0; break;
        default: break;
    }
    if (col.type == GridCellText || col.type == GridCellPushButton || col.type == GridCellCheckBox) {
        col.texts[r].clear();
        // Clearing a string keeps its memory, so this asks for it to be released too.
        col.texts[r].shrink_to_fit();
    }
    // The lock bit stays, so a cleared cell is as protected as before.
    if (numericType(col.type)) col.flags[r] = static_cast<std::uint8_t>(col.flags[r] & ~(GridValuePresent | GridTextNonBlank));
    YYGridInvalidateCell(g, column, row, true);
}

}  // namespace

void YYGridClearCellValue(GridRecord& g, int column, int row, int mode) {
    // Limited to rows in use, unlike YYGridClearAll, which goes through the whole capacity.
    if (gridCellInside(g, column, row)) clearCell(g, column, row, mode);
}

void YYGridClearAll(GridRecord& g, bool optionLists) {
    // Each cleared cell asks for a repaint, so redrawing is held back during the loops. The two
    // calls form a pair: a return added between them would leave it off.
    YYGridRedrawOff();
    for (int c = 0; c < g.columnCount && static_cast<std::size_t>(c) < g.columns.size(); ++c) {
        // Mode 0 keeps the menu choices. Rows beyond the count are cleared too, so old values do
        // not reappear when such a row comes into use.
        for (int r = 0; r < g.rowCapacity; ++r) clearCell(g, c, r, 0);
        if (optionLists) YYGridOptionsReset(g, c);
    }
    YYGridRedrawOn(g);
}

// WGridFind: the search order and the match of a cell (declared in gridfind.h).
#include "toolkit/dialogs/grid/window/gridfind.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"

namespace {

// Searches a block of grid cells for a text and makes the first matching cell the current one.
// WGridFind clips its 1-based limits to the grid, works out once per column how many characters of
// a cell take part, then walks the block by columns or by rows, in either direction, testing each
// cell for the pattern. A length of 0 takes a column out of the search. The other public functions
// give callers the same column lengths, the kinds of searchable column and a search within one
// string. Case folding covers only the letters a to z.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void upperCase(std::string& s) {
    for (char& c : s) c = upper(c);
}

int searchLength(const GridRecord& g, int column, int highestType, int& type) {
    const GridColumn& c = g.columns[static_cast<std::size_t>(column)];
    type = c.type;
    // Relies on the numeric order of the cell types: types above highestType are out of the
    // search. The type is already stored, so the caller learns it even when the length is 0.
    if (type > highestType) return 0;
    switch (type) {
        case GridCellText: return c.textLength + 1;
        case GridCellInteger: return 11;
        case GridCellReal: case GridCellDouble: return 50;
        default: return 0;
    }
}

// The cell's text as the search examines it: cut to the room of its column, upper-cased when
// case does not count.
bool cellMatches(const GridRecord& g, int column, int row, int length, const std::string& pattern, bool ignoreCase,
                 std::string& text) {
    YYGridGetString(g, column, row, text);
    // Letters behind a NUL do not count: a cell holding "ab", NUL, "cd" is searched as "ab".
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    if (static_cast<int>(text.size()) > length) text.resize(static_cast<std::size_t>(length));
    // Only the cell is folded here, so the caller must pass a pattern that is already upper-cased.
    if (ignoreCase) upperCase(text);
    // An empty pattern is found at position 0, so it matches the first cell that is tested.
    return text.find(pattern) != std::string::npos;
}

}  // namespace

// The column counts from 0. A missing grid or a column out of range gives length 0 and type 0.
int YYGridSearchLength(int field, int column, int highestType, int& type) {
    int status = 0;
    type = 0;
    const GridRecord* g = gridOfPublicField(field, status);
    if (!g || column < 0 || column >= static_cast<int>(g->columns.size())) return 0;
    return searchLength(*g, column, highestType, type);
}

int YYGridSearchColumns(int field) {
    int status = 0;
    const GridRecord* g = gridOfPublicField(field, status);
    if (!g) return 0;
    // A bit set: 1 for text columns, 2 for numeric ones, so a grid with both gives 3.
    int kinds = 0;
    for (int c = 0; c < std::min(g->columnCount, static_cast<int>(g->columns.size())); ++c) {
        const GridCellType t = g->columns[static_cast<std::size_t>(c)].type;
        if (t == GridCellText) kinds |= 1;
        else if (t == GridCellInteger || t == GridCellReal || t == GridCellDouble) kinds |= 2;
    }
    return kinds;
}

// Gives a position counted from 1, or 0 for no match: "bc" in "ABCABC" gives 2 forwards and 5
// backwards. An empty or blank pattern matches at the starting end, so "Grid" gives 1 forwards and
// 5 backwards.
int YYStringIndexNoCase(std::string_view text, std::string_view pattern, bool backwards) {
    if (pattern.find_first_not_of(' ') == std::string_view::npos)
        return backwards ? static_cast<int>(text.size()) + 1 : 1;
    if (text.size() < pattern.size()) return 0;
    std::string t(text), p(pattern);
    upperCase(t);
    upperCase(p);
    const std::size_t at = backwards ? t.rfind(p) : t.find(p);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void WGridFind(int field, std::string_view text, std::optional<int> flagsArg, int& found, int firstColumn, int lastColumn,
               int firstRow, int lastRow) {
    found = 0;
    const int flags = flagsArg.value_or(0);
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    if (!g) {
        YYErrorReport(status, "WGridFind");
        return;
    }
    const int columns = std::min(g->columnCount, static_cast<int>(g->columns.size()));
    // The limits turn from 1-based to 0-based, both ends included; limits that leave no cell end
    // the search with found at 0.
    const int c1 = std::max(firstColumn, 1) - 1, c2 = std::min(lastColumn, columns) - 1;
    const int r1 = std::max(firstRow, 1) - 1, r2 = std::min(lastRow, g->rowCount) - 1;
    if (c1 > c2 || r1 > r2) return;
    const bool ignoreCase = flags & GridFindIgnoreCase;
    const bool byRows = flags & GridFindByRows;
    const bool back = flags & GridFindBackwards;
    std::string pattern(text);
    if (ignoreCase) upperCase(pattern);
    const int highest = (flags & GridFindNumeric) ? GridCellDouble : GridCellText;
    std::vector<int> lengths(static_cast<std::size_t>(columns), 0);
    for (int c = c1; c <= c2; ++c) {
        int type = 0;
        lengths[static_cast<std::size_t>(c)] = searchLength(*g, c, highest, type);
    }

    // The outer loop runs over columns (or rows), the inner over rows (or columns); only the
    // first outer step may start part-way, after the current cell.
    const int outerFirst = byRows ? r1 : c1, outerLast = byRows ? r2 : c2;
    const int innerFirst = byRows ? c1 : r1, innerLast = byRows ? c2 : r2;
    const int currentOuter = byRows ? g->currentRow : g->currentColumn;
    const int currentInner = byRows ? g->currentColumn : g->currentRow;
    int outer = back ? outerLast : outerFirst;
    int start = back ? innerLast : innerFirst;
    // The search does not wrap round. By rows in columns 0 to 3 with the current cell at row 2,
    // column 3, start becomes 4: the inner loop is empty and row 3 follows from column 0. If the
    // current cell lies ahead of the block in the search direction, the search takes the whole
    // block; if it lies past the block, the outer loop never runs.
    if (flags & GridFindAfterCurrent) {
        if (!back && currentOuter >= outerFirst) {
            outer = currentOuter;
            start = std::max(currentInner + 1, innerFirst);
        } else if (back && currentOuter <= outerLast) {
            outer = currentOuter;
            start = std::min(currentInner - 1, innerLast);
        }
    }
    std::string cell;
    const int step = back ? -1 : 1;
    for (; back ? outer >= outerFirst : outer <= outerLast; outer += step) {
        for (int inner = start; back ? inner >= innerFirst : inner <= innerLast; inner += step) {
            const int column = byRows ? inner : outer, row = byRows ? outer : inner;
            const int length = lengths[static_cast<std::size_t>(column)];
            if (length == 0 || !cellMatches(*g, column, row, length, pattern, ignoreCase, cell)) continue;
            YYGridGotoCell(*g, column, row, -1);
            found = -1;
            return;
        }
        // Only the first outer step may start part-way; the later ones cover their full inner
        // range.
        start = back ? innerLast : innerFirst;
    }
}

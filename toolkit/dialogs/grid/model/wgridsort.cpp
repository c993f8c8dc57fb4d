// Sorting the rows of a grid by one column: a quicksort with the median of three that reads
// its keys from the cells as it goes and exchanges whole rows; short ranges use an exchange
// sort. Rows without a value come last in both orders. The sort is not stable.
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>

#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"

namespace {

enum SortFlag { SortDescending = 1, SortIgnoreCase = 2, SortLabels = 4, SortCaptions = 8 };

// One sort at a time.
struct SortState {
    // Null except while WGridSort is sorting.
    GridRecord* grid = nullptr;
    int column = 0;
    int flags = 0;
    int keyType = 0;
    // Longest text key in characters; number keys ignore it.
    int keyLength = 1;
    // Key buffers reused through the whole sort.
    GridSortKey a, b, pivot;
} Sort;

bool descending() { return (Sort.flags & SortDescending) != 0; }

// Texts compare by character codes, the shorter counting as padded with blanks.
int compareTexts(const std::string& x, const std::string& y) {
    // Padding makes "ab" equal to "ab  ". Bytes compare unsigned, so codes above 127 rank after
    // the ASCII letters and not before them.
    const std::size_t n = std::max(x.size(), y.size());
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char cx = k < x.size() ? static_cast<unsigned char>(x[k]) : ' ';
        const unsigned char cy = k < y.size() ? static_cast<unsigned char>(y[k]) : ' ';
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    return 0;
}

int compare(const GridSortKey& x, const GridSortKey& y) {
    // Without SortCaptions all push buttons count as equal, and since equal keys are not
    // exchanged, no row moves.
    if (Sort.keyType == GridCellPushButton && !(Sort.flags & SortCaptions)) return 0;
    if (x.isText) return compareTexts(x.text, y.text);
    return x.number < y.number ? -1 : x.number > y.number ? 1 : 0;
}

// x comes before y in the sort's order.
bool before(const GridSortKey& x, const GridSortKey& y) {
    const int c = compare(x, y);
    return descending() ? c > 0 : c < 0;
}

// Returns the buffer itself, so two keys in one comparison need different buffers, or the second
// would overwrite the first.
const GridSortKey& key(int row, GridSortKey& buffer) {
    YYGridSortKey(row, buffer);
    return buffer;
}

// The editor is closed before the cells move and opened again afterwards, so it never stays open
// on a cell whose content is being exchanged.
void swapEditorAware(GridRecord& g, int a, int b, const auto& swapCells) {
    const bool editing = g.editor && (g.currentRow == a || g.currentRow == b);
    if (editing) YYGridCloseEditor(g, true);
    swapCells();
    if (editing) YYGridOpenEditor(g);
}

}  // namespace

void YYGridSortKey(int row, GridSortKey& key) {
    const GridRecord& g = *Sort.grid;
    const int c = Sort.column;
    key.isText = Sort.keyType == GridCellText || Sort.keyType == GridCellPushButton;
    if (key.isText) {
        YYGridGetString(g, c, row, key.text);
        if (key.text.size() > static_cast<std::size_t>(Sort.keyLength)) key.text.resize(static_cast<std::size_t>(Sort.keyLength));
        if (key.text.empty()) key.text.assign(1, descending() ? ' ' : '\xFF');
        else if (Sort.flags & SortIgnoreCase)
            for (char& ch : key.text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return;
    }
    // The sign puts undefined numbers last in both orders: an undefined integer counts as
    // 2147483647 ascending and as -2147483647 descending, where the largest come first.
    const double sign = descending() ? -1 : 1;
    bool undefined = true;
    switch (Sort.keyType) {
        case GridCellInteger:
            YYGridGetDouble(g, c, row, key.number, undefined);
            if (undefined) key.number = sign * INT_MAX;
            break;
        case GridCellReal:
            YYGridGetDouble(g, c, row, key.number, undefined);
            if (undefined) key.number = sign * FLT_MAX;
            break;
        case GridCellDouble:
            YYGridGetDouble(g, c, row, key.number, undefined);
            if (undefined) key.number = sign * DBL_MAX;
            break;
        case GridCellCheckBox: key.number = YYGridGetCheckBox(g, c, row); break;
        // Menus sort by option number, not by the option's text.
        case GridCellMenu: key.number = YYGridGetMenu(g, c, row); break;
        default: key.number = 0; break;
    }
}

// Exchanges cell contents between two rows; col.colours is not touched, so colours stay at their
// position.
void YYGridSwapRows(int a, int b) {
    GridRecord& g = *Sort.grid;
    YYGridClearSelection(g);
    if ((Sort.flags & SortLabels) && g.hasStyle(GridRowLabels)) {
        // Both labels are copied first, because the first store overwrites the label of row a.
        const std::string la = YYGridGetRowLabel(g, a), lb = YYGridGetRowLabel(g, b);
        YYGridLabelRow(g, a, lb);
        YYGridLabelRow(g, b, la);
    }
    swapEditorAware(g, a, b, [&] {
        const auto ra = static_cast<std::size_t>(a), rb = static_cast<std::size_t>(b);
        for (int c = 0; c < g.columnCount; ++c) {
            GridColumn& col = g.columns[static_cast<std::size_t>(c)];
            switch (col.type) {
                // The flag travels with its number; left behind, it would describe the other row's
                // value.
                case GridCellInteger: std::swap(col.integers[ra], col.integers[rb]); std::swap(col.flags[ra], col.flags[rb]); break;
                case GridCellReal: std::swap(col.reals[ra], col.reals[rb]); std::swap(col.flags[ra], col.flags[rb]); break;
                case GridCellDouble: std::swap(col.doubles[ra], col.doubles[rb]); std::swap(col.flags[ra], col.flags[rb]); break;
                case GridCellMenu: std::swap(col.integers[ra], col.integers[rb]); break;
                case GridCellText: std::swap(col.texts[ra], col.texts[rb]); break;
                case GridCellCheckBox:
                    std::swap(col.integers[ra], col.integers[rb]);
                    // The check state moves with every exchange, the caption only with
                    // SortCaptions.
                    if (Sort.flags & SortCaptions) std::swap(col.texts[ra], col.texts[rb]);
                    break;
                case GridCellPushButton:
                    if (Sort.flags & SortCaptions) std::swap(col.texts[ra], col.texts[rb]);
                    break;
                case GridCellNone: break;
            }
            YYGridInvalidateCell(g, c, a, true);
            YYGridInvalidateCell(g, c, b, true);
        }
    });
    g.changed = g.changedSinceQuery = 1;
}

void YYGridQuickSort(int lo, int hi) {
    // Six rows or fewer, and also empty ranges, take the exchange sort. After each pass row i
    // holds the first of the remaining rows; its key is read again for every comparison, since an
    // exchange may have changed it.
    if (hi < lo + 6) {
        for (int i = lo; i < hi; ++i)
            for (int j = i + 1; j <= hi; ++j)
                if (before(key(j, Sort.b), key(i, Sort.a))) YYGridSwapRows(i, j);
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    // In ascending sense in both orders: the median of the three ends in row hi.
    if (compare(key(lo, Sort.a), key(mid, Sort.b)) > 0) YYGridSwapRows(lo, mid);
    // Keys 7, 3, 5 in lo, mid, hi become 3, 7, 5 after the first test; the other two change
    // nothing, and the median 5 is in hi.
    if (compare(key(lo, Sort.a), key(hi, Sort.b)) > 0) YYGridSwapRows(lo, hi);
    if (compare(key(hi, Sort.a), key(mid, Sort.b)) > 0) YYGridSwapRows(hi, mid);
    // The pivot needs its own copy, because row hi can be exchanged during the partition.
    key(hi, Sort.pivot);
    // The median step guarantees progress. Ascending, row mid does not come before the pivot, and
    // descending, row lo does not, so i stops short of hi in the first pass. Both indexes then
    // move inwards, and each part is shorter than the whole range.
    int i = lo, j = hi;
    for (;;) {
        while (i < hi && before(key(i, Sort.a), Sort.pivot)) ++i;
        while (j > lo && before(Sort.pivot, key(j, Sort.b))) --j;
        if (i >= j) break;
        // Equal keys here both equal the pivot, so exchanging two whole rows would gain nothing.
        if (compare(key(i, Sort.a), key(j, Sort.b)) != 0) YYGridSwapRows(i, j);
        ++i;
        --j;
    }
    // When the scans meet on one row it goes to the left part: i = j = 5 gives lo to 5 and 6 to
    // hi, without overlap.
    if (i == j) ++i;
    if (lo < j) YYGridQuickSort(lo, j);
    if (i < hi) YYGridQuickSort(i, hi);
}

void YYGridSortRows(int first, int last, int keyLength) {
    Sort.keyLength = keyLength;
    if (first < last) YYGridQuickSort(first, last);
}

void WGridSort(int field, int column, std::optional<int> flags, std::optional<int> first, std::optional<int> last) {
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    if (g && (column < 1 || column > g->columnCount)) status = ToolkitError::CellOutOfRange;
    if (status) {
        YYErrorReport(status, "WGridSort");
        return;
    }
    const int rows = g->rowCount;
    // The max keeps the clamp's bounds valid in a grid without rows. With 10 rows, a last row of
    // 50 gives hi = 9; a first row after the last sorts nothing.
    const int lo = std::clamp(first.value_or(1), 1, std::max(rows, 1)) - 1;
    const int hi = std::clamp(last.value_or(rows), 1, std::max(rows, 1)) - 1;
    const GridColumn& col = g->columns[static_cast<std::size_t>(column - 1)];
    YYGridClearSelection(*g);
    // A pending edit of the current cell sorts with its row; the editor comes back on what
    // arrived in its cell.
    YYGridCloseEditor(*g, true);
    Sort.grid = g;
    Sort.column = column - 1;
    Sort.flags = flags.value_or(0);
    Sort.keyType = col.type;
    // Only text and push button columns use the length.
    const int keyLength = col.type == GridCellText ? col.textLength + 1 : col.type == GridCellPushButton ? 1024 : 1;
    // The error exit lies above this line, so redraw off and on stay paired.
    YYGridRedrawOff();
    if (rows > 0) YYGridSortRows(lo, hi, keyLength);
    Sort.grid = nullptr;
    YYGridOpenEditor(*g);
    // The editor on the screen shows what arrived in its cell, not what it showed before.
    gridEditorChanged(*g);
    YYGridRedrawOn(*g);
}

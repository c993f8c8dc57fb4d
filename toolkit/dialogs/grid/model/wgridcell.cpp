// The public routines of single cells and whole columns of values: storing, reading and
// emptying them, and the option lists of menu columns.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridfill.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"

namespace {

// Texts, check boxes and menus are not numeric here, which decides both whether a cell out of view
// gets a real text and whether putInteger passes the column's format on.
bool numericType(int t) { return t == GridCellInteger || t == GridCellReal || t == GridCellDouble; }

// The grid, the column's type checked against the types taken (0-based column); 0 or an error.
int checkColumn(int field, int column, int lowest, int highest, GridRecord*& g) {
    // The type must lie between `lowest` and `highest`, so the test rests on the numeric order of
    // the GridCell constants; passing the same constant twice accepts just that type.
    // YYGridCellType gives an error as a negative number, which is turned back into a positive
    // status here. After a type mismatch `g` is already set, so callers go by the returned status
    // and not by the pointer.
    int status = 0;
    g = gridOfPublicField(field, status);
    if (!g) return status;
    const int type = YYGridCellType(field, column);
    if (type < 0) return -type;
    return type < lowest || type > highest ? ToolkitError::GridColumnTypeMismatch : 0;
}

// As above, with the row (0-based) inside the rows in use.
int checkCell(int field, int column, int row, int lowest, int highest, GridRecord*& g) {
    // A column error wins over a row error, and the row is compared only once `g` is known to
    // exist. The limit is the rows in use: with 5 rows, public row 5 arrives as 4 and passes,
    // while public rows 0 and 6 arrive as -1 and 5 and give CellOutOfRange.
    const int e = checkColumn(field, column, lowest, highest, g);
    if (e) return e;
    return row < 0 || row >= g->rowCount ? ToolkitError::CellOutOfRange : 0;
}

// The end is exclusive: with topRow 10 and 5 slots, rows 10 to 14 are in view.
bool rowInView(const GridRecord& g, int row) { return row >= g.topRow && row < g.topRow + g.rowSlotsInView; }

std::string trimmedText(std::span<const char> buffer) {
    return std::string(vl::trimmed(std::string_view(buffer.data(), buffer.size())));
}

// Whether a value's text is stored with it: a numeric cell out of view needs only its marks.
bool textStored(const GridRecord& g, int column, int row) {
    // The column index is used unchecked, so checkColumn must have passed first.
    return !numericType(g.columns[static_cast<std::size_t>(column)].type) || rowInView(g, row);
}

// The text a value is stored with, made by a routine of the number formats.
template <class Convert>
std::string valueText(const GridRecord& g, int column, int row, Convert convert, const char* outOfView) {
    // Out of view the conversion is not run at all and the placeholder goes into the store, which
    // spares the formatting when a long numeric column is filled. The real value still reaches
    // YYGridStoreCell as a number beside it.
    if (!textStored(g, column, row)) return outOfView;
    std::array<char, 100> buffer{};
    convert(std::span<char>(buffer));
    IStringJustify(buffer, "L");
    return trimmedText(buffer);
}

// The cut to 50 characters comes before the trimming, so a format that starts after 50 blanks
// counts as none. The result is a view into the caller's characters and holds only as long as they
// do.
std::string_view givenFormat(std::string_view format) { return vl::trimmed(format.substr(0, std::min<std::size_t>(format.size(), 50))); }

// One double, or a real (single), into a cell whose column was checked: the range test, then
// the store. `given` is the caller's format trimmed (givenFormat).
int putDouble(GridRecord& g, int column, int row, double value, std::string_view given, bool single) {
    // The text is made before the range test, but nothing is stored until that test has passed, so
    // a refused value leaves the cell as it was.
    const std::string text =
        valueText(g, column, row, [&](std::span<char> b) {
            // A blank format falls back to the one YYGridCellFormat finds for the column;
            // gridShownFormat then settles the format for this particular value.
            const std::string_view used = given.empty() ? YYGridCellFormat(g, column) : given;
            const std::string format = gridShownFormat(g, column, row, value, used, single);
            // A real arrives widened to double. Narrowing it again gives back exactly the same
            // single, so its text is made from single precision and not from the extra digits of
            // the widened number, such as 0.10000000149 for 0.1.
            if (single) IRealToString(static_cast<float>(value), b, format);
            else IDoubleToString(value, b, format);
        }, "0.0");
    if (!YYGridCheckRange(g, column, value)) return ToolkitError::FieldValueOutOfRange;
    // No format given: the column's stays.
    const std::string& held = g.columns[static_cast<std::size_t>(column)].control.record.format;
    return YYGridStoreCell(g, column, row, value, text, given.empty() ? std::string_view(held) : given);
}

// One integer into a cell whose column was checked. Its text is its digits (no 32-bit value
// fills the I20 field it is written in), made without a buffer to justify: a text column of
// tens of thousands of rows needs each cell's text.
int putInteger(GridRecord& g, int column, int row, int value) {
    // Out of view the placeholder is "0", where putDouble uses "0.0".
    const std::string text = textStored(g, column, row) ? std::to_string(value) : std::string("0");
    if (!YYGridCheckRange(g, column, value)) return ToolkitError::FieldValueOutOfRange;
    // Numeric columns keep their format; the others take none.
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    return YYGridStoreCell(g, column, row, value, text, numericType(col.type) ? std::string_view(col.control.record.format) : std::string_view());
}

// Rows 0 to n - 1 of a checked column from the values, the rows after them in use emptied; the
// status of the last store that failed, else 0.
int putDoubleColumn(GridRecord& g, int column, std::span<const double> values, int n, std::string_view given) {
    // A failed row does not stop the column, and a later failure replaces an earlier one: if rows
    // 2 and 5 fail, the status of row 5 is returned. The caller must have limited `n` to both the
    // number of values and the rows in use, since neither is checked here.
    int error = 0;
    for (int r = 0; r < n; ++r)
        if (const int s = putDouble(g, column, r, values[static_cast<std::size_t>(r)], given, false)) error = s;
    // A negative count reaches this point from WGridPutDouble; without the lower bound of 0 a
    // count of -3 would start the clearing at row -3. With it, all rows in use are emptied.
    for (int r = std::max(n, 0); r < g.rowCount; ++r) YYGridClearCellValue(g, column, r, 0);
    return error;
}

// The operation runs at once, so its captures by reference stay valid. A result of 0 means
// success; any other is reported under the given name and goes no further, as the public routines
// return nothing.
template <class Op>
void run(const char* routine, Op op) {
    if (const int e = op()) YYErrorReport(e, routine);
}

}  // namespace

void WGridPutCellDouble(int field, int column, int row, double value, std::string_view format) {
    run("WGridPutCellDouble", [&] {
        GridRecord* g = nullptr;
        // Public numbers count from 1 and the cell operations from 0, hence the subtraction. On an
        // error putDouble is not evaluated, which matters because `g` may then be null.
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellCheckBox, g);
        return e ? e : putDouble(*g, column - 1, row - 1, value, givenFormat(format), false);
    });
}

void WGridPutCellReal(int field, int column, int row, float value, std::string_view format) {
    run("WGridPutCellReal", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellCheckBox, g);
        return e ? e : putDouble(*g, column - 1, row - 1, value, givenFormat(format), true);
    });
}

void WGridPutCellInteger(int field, int column, int row, int value) {
    run("WGridPutCellInteger", [&]() -> int {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellCheckBox, g);
        return e ? e : putInteger(*g, column - 1, row - 1, value);
    });
}

void WGridPutCellString(int field, int column, int row, std::string_view text) {
    run("WGridPutCellString", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellCheckBox, g);
        if (e) return e;
        std::string t(gridTrimRight(text));
        const int type = YYGridColumnType(field, column - 1);
        // A check box column takes neither branch below, so its cell is stored with the value 0
        // and the text as given.
        double value = 0;
        if (type == GridCellText) {
            // Case 1 makes capitals and 2 small letters; any other value leaves the text alone.
            // The change goes byte by byte, and the cast to unsigned char is needed because
            // std::toupper and std::tolower are undefined for negative values.
            const int textCase = YYGridTextCase(field, column - 1);
            for (char& ch : t)
                if (textCase == 1) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                else if (textCase == 2) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (numericType(type)) {
            int ok = 0;
            yyst2dblchk(value, ok, t);
        }
        // Real and double columns keep their format; the others take none.
        const std::string& held = g->columns[static_cast<std::size_t>(column - 1)].control.record.format;
        // An integer column gets an empty format here, although putInteger passes the held one.
        const bool keep = type == GridCellReal || type == GridCellDouble;
        return YYGridStoreCell(*g, column - 1, row - 1, value, t, keep ? std::string_view(held) : std::string_view());
    });
}

void WGridPutCellCheckBox(int field, int column, int row, int state) {
    run("WGridPutCellCheckBox", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellCheckBox, GridCellCheckBox, g);
        if (!e) YYGridPutCheckBox(*g, column - 1, row - 1, state);
        return e;
    });
}

void WGridPutCellOption(int field, int column, int row, int option) {
    run("WGridPutCellOption", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellMenu, GridCellMenu, g);
        if (!e) YYGridPutOption(*g, column - 1, row - 1, option);
        return e;
    });
}

void WGridPutDouble(int field, int column, std::span<const double> values, int count, std::string_view format) {
    run("WGridPutDouble", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, GridCellText, GridCellCheckBox, g);
        if (e) return e;
        // The smallest of count, values and rows wins. With 10 values, a count of 4 and 3 rows in
        // use, n is first 4, the cut is reported, and 3 values are stored. A store that fails
        // afterwards is reported separately by run.
        int n = std::min(count, static_cast<int>(values.size()));
        if (n > g->rowCount) {
            YYErrorReport(ToolkitError::GridTooLarge, "WGridPutDouble");
            n = g->rowCount;
        }
        // With drawing off the stores only mark the cell area, and it is painted once at the end.
        // There must be no return between the two calls, or every grid would stay undrawn. A
        // caller that had switched drawing off itself finds it on again afterwards.
        YYGridRedrawOff();
        const int error = putDoubleColumn(*g, column - 1, values, n, givenFormat(format));
        YYGridRedrawOn(*g);
        return error;
    });
}

void gridPutDoubles(int field, int column, std::span<const double> values, std::string_view format) {
    run("gridPutDoubles", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, GridCellText, GridCellCheckBox, g);
        if (e) return e;
        const int n = std::min(static_cast<int>(values.size()), g->rowCount);
        // Drawing is not switched here, so the caller's setting of the switch applies.
        const int error = putDoubleColumn(*g, column - 1, values, n, givenFormat(format));
        // Surplus values take precedence over a failed store: 5 values for 3 rows fill the three
        // rows and then give CellOutOfRange.
        return static_cast<int>(values.size()) > g->rowCount ? ToolkitError::CellOutOfRange : error;
    });
}

void gridPutIntegers(int field, int column, std::span<const int> values) {
    run("gridPutIntegers", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, GridCellText, GridCellCheckBox, g);
        if (e) return e;
        const int n = std::min(static_cast<int>(values.size()), g->rowCount);
        // The surplus is noted first, so a store that fails later replaces it, the reverse of
        // gridPutDoubles. Rows after the last value keep their content, as nothing is cleared
        // here.
        int error = static_cast<int>(values.size()) > g->rowCount ? ToolkitError::CellOutOfRange : 0;
        for (int r = 0; r < n; ++r)
            if (const int s = putInteger(*g, column - 1, r, values[static_cast<std::size_t>(r)])) error = s;
        return error;
    });
}

void WGridPutOptions(int field, int column, std::span<const int> choices, int m) {
    run("WGridPutOption", [&] {
        GridRecord* g = nullptr;
        const int e = checkColumn(field, column - 1, GridCellMenu, GridCellMenu, g);
        if (e) return e;
        int n = std::min(m, static_cast<int>(choices.size()));
        if (n > g->rowCount) {
            YYErrorReport(ToolkitError::GridTooLarge, "WGridPutOptions");
            n = g->rowCount;
        }
        YYGridRedrawOff();
        // Each row in use is written, those without a choice with option 0. With choices {2, 1}
        // and 4 rows the column becomes 2, 1, 0, 0; a negative `m` sets them all to 0.
        for (int r = 0; r < g->rowCount; ++r)
            YYGridPutOption(*g, column - 1, r, r < n ? choices[static_cast<std::size_t>(r)] : 0);
        YYGridRedrawOn(*g);
        return 0;
    });
}

void WGridPutMenu(int field, int column, std::span<const std::string> options, int n, std::span<const int> choices, int m) {
    GridRecord* g = nullptr;
    if (const int e = checkColumn(field, column - 1, GridCellMenu, GridCellMenu, g)) {
        YYErrorReport(e, "WGridPutMenu");
        return;
    }
    YYGridRedrawOff();
    // The options are added one by one between Begin and End, and a count outside the given
    // options is brought into their range, so 0 or less leaves nothing to add.
    YYGridOptionsBegin(*g, column - 1);
    const int count = std::clamp(n, 0, static_cast<int>(options.size()));
    for (int k = 0; k < count; ++k) {
        const std::string& o = options[static_cast<std::size_t>(k)];
        YYGridOptionsAdd(*g, column - 1, gridTrimRight(o));
    }
    YYGridOptionsEnd(*g, column - 1);
    YYGridRedrawOn(*g);
    // The choices are numbers into the option list, so they follow only after the new list is
    // complete. WGridPutOptions takes the public column number, checks it anew and switches
    // drawing off and on itself, so it must run after the switch on above.
    WGridPutOptions(field, column, choices, m);
}

void WGridGetCellDouble(int field, int column, int row, double& value) {
    run("WGridGetCellDouble", [&]() -> int {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellDouble, g);
        if (e) return e;
        bool undefined = true;
        YYGridGetDouble(*g, column - 1, row - 1, value, undefined);
        // An undefined cell is reported as an error, yet the caller's variable still receives the
        // undefined marker. When the check of the cell fails instead, the variable is not touched.
        if (!undefined) return 0;
        value = UndefinedValues.dbl;
        return ToolkitError::FieldValueUndefined;
    });
}

void WGridGetCellString(int field, int column, int row, std::span<char> text) {
    run("WGridGetCellString", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellText, GridCellCheckBox, g);
        if (e) return e;
        std::string t;
        YYGridGetString(*g, column - 1, row - 1, t);
        vl::padCopy(t, text);
        return 0;
    });
}

void WGridGetCellCheckBox(int field, int column, int row, int& state) {
    run("WGridGetCellCheckBox", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellCheckBox, GridCellCheckBox, g);
        // The caller's variable changes only when the cell passed the check.
        if (!e) state = YYGridGetCheckBox(*g, column - 1, row - 1);
        return e;
    });
}

void WGridGetCellMenu(int field, int column, int row, int& option, std::span<char> text) {
    run("WGridGetCellMenu", [&] {
        GridRecord* g = nullptr;
        const int e = checkCell(field, column - 1, row - 1, GridCellMenu, GridCellMenu, g);
        if (e) return e;
        option = YYGridGetMenu(*g, column - 1, row - 1);
        // The text is written only for an actual choice and a buffer that was given; with no
        // option chosen the caller's buffer keeps its old content, so `option` has to be looked at
        // first.
        if (option > 0 && !text.empty()) vl::padCopy(YYGridOptionText(field, column - 1, option), text);
        return 0;
    });
}

void WGridClearCell(int field, int column, int row) {
    run("WGridClearCell", [&] {
        GridRecord* g = nullptr;
        // The type range runs from 0 up to GridCellMenu, so menu cells are emptied by the same
        // routine as the others.
        const int e = checkCell(field, column - 1, row - 1, 0, GridCellMenu, g);
        if (!e) YYGridClearCellValue(*g, column - 1, row - 1, 2);
        return e;
    });
}

// Writing a grid, or a block of it, as comma- or tab-separated text: field by field, each with
// the separator or line end that follows it, into a text that replaces the file whole. The file is
// UTF-8 throughout: a cell of one-byte letters (a text of an older project) is written in its
// letters.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/letters/windows1252.h"
#include "toolkit/base/atomicfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"

// Builds the text of a grid block in one string and replaces the target file with it at the end.
// WGridSave clips the block through gridFileBlock and takes the separator from the file name. For
// each cell, cellField sets a field in the FieldWriter and write appends it, after an optional
// heading line and row labels. The writer keeps its last field until the next quoted or plain, so
// a write without one of these before it would repeat the previous field.
bool gridFileIsTsv(std::string_view fileName) {
    std::array<char, 8> extension{};
    IOsFileExtension(vl::trimmed(fileName), extension, 1);
    return gridTrimRight(std::string_view(extension.data(), extension.size())) == "tsv";
}

namespace {

class FieldWriter {
public:
    FieldWriter(std::string& file, bool tsv, int options) : file_(file), tsv_(tsv), quote_(!tsv && !(options & 1)) {}

    // A text field in its letters, quoted in a comma-separated file; its inner quotes doubled there.
    void quoted(std::string_view text) {
        field_.clear();
        if (quote_) field_ += '"';
        for (char ch : textLetters(text)) {
            field_ += ch;
            // Depends on tsv_ and not on quote_: with option 1 a comma-separated file loses the
            // enclosing quotes, but inner ones are still doubled, so a"b is written as a""b.
            // WGridLoad undoubles them whether or not the field was enclosed.
            if (ch == '"' && !tsv_) field_ += '"';
        }
        if (quote_) field_ += '"';
    }
    void plain(std::string_view text) { field_ = textLetters(text); }
    // Adds the field with a separator, or the line end.
    void write(bool lineEnd) {
        file_ += field_;
        file_ += lineEnd ? "\r\n" : (tsv_ ? "\t" : ",");
    }

private:
    // The caller's string, which must outlive the writer.
    std::string& file_;
    bool tsv_, quote_;
    std::string field_;
};

std::string undefinedText(const GridRecord& g, int type, int column) {
    std::array<char, 64> buffer{};
    if (type == GridCellInteger) IntegerToString(UndefinedValues.integer, std::span<char>(buffer.data(), 20), "(I11)");
    else if (type == GridCellReal) yyrea2st(UndefinedValues.real, std::span<char>(buffer.data(), 51), YYGridCellFormat(g, column));
    else yydbl2st(UndefinedValues.dbl, std::span<char>(buffer.data(), 51), YYGridCellFormat(g, column));
    // The buffer starts zeroed and is longer than the 20 or 51 characters offered to the
    // conversions, so a zero ends the text.
    const std::string_view t = vl::trimmed(std::string_view(buffer.data()));
    // When nothing but blanks is left, find_first_not_of returns npos; min turns that into
    // t.size(), and substr gives an empty text instead of throwing.
    return std::string(t.substr(std::min(t.size(), t.find_first_not_of(' '))));
}

// The field of one cell by its column's type.
void cellField(const GridRecord& g, int type, int c, int r, int options, FieldWriter& out, std::string& text) {
    switch (type) {
        case GridCellText:
            YYGridGetString(g, c, r, text);
            out.quoted(text);
            break;
        case GridCellInteger: case GridCellReal: case GridCellDouble: {
            double value = 0;
            bool undefined = true;
            YYGridGetDouble(g, c, r, value, undefined);
            // An undefined number becomes an empty field, distinct from 0, unless option 4 asks
            // for the text of the undefined value.
            if (undefined) text = options & 4 ? undefinedText(g, type, c) : std::string();
            else YYGridGetString(g, c, r, text);
            if (type == GridCellInteger) out.plain(vl::trimmed(text));
            else out.quoted(vl::trimmed(text));
            break;
        }
        case GridCellPushButton:
            // text is shared by all cells of the save, so without the clear this field would
            // repeat the previous cell's content. The empty field is still written, to keep later
            // columns in their places.
            if (options & 16) YYGridGetString(g, c, r, text);
            else text.clear();
            out.quoted(text);
            break;
        case GridCellCheckBox: out.plain(YYGridGetCheckBox(g, c, r) == 1 ? "Yes" : "No"); break;
        case GridCellMenu: {
            const int option = YYGridGetMenu(g, c, r);
            YYGridCellText(g, c, r, text, 0);
            // Option 0 is a cell without a choice. Its field stays empty, which WGridLoad stores
            // as option 0 again.
            if (option > 0) out.quoted(text);
            else out.plain({});
            break;
        }
        default: out.plain({}); break;
    }
}

}  // namespace

// Turns the public 1-based, inclusive limits into 0-based, inclusive ones, clipped to the grid: in
// 10 rows, first 0 and last 50 give 0 to 9. A first row of 20 gives 19 to 9, over which the
// caller's row loop does not run. On an error the block returns before its grid is set, and
// WGridSave stops on that.
GridFileBlock gridFileBlock(int field, std::optional<int> firstColumn, std::optional<int> lastColumn,
                            std::optional<int> firstRow, std::optional<int> lastRow, std::string_view routine) {
    GridFileBlock b;
    int status = 0;
    const GridRecord* g = gridOfPublicField(field, status);
    if (!g) {
        YYErrorReport(status, routine);
        return b;
    }
    b.grid = g;
    b.firstColumn = std::max(firstColumn.value_or(1), 1) - 1;
    b.lastColumn = std::min(lastColumn.value_or(g->columnCount), g->columnCount) - 1;
    b.firstRow = std::max(firstRow.value_or(1), 1) - 1;
    b.lastRow = std::min(lastRow.value_or(g->rowCount), g->rowCount) - 1;
    return b;
}

void gridFileWrite(std::string_view fileName, std::string_view content, std::string_view routine) {
    const FileStatus s = writeFileAtomically(fileName, content);
    if (s.ok) return;
    // The system's code is stored before the report, so it is already in place when the report
    // runs.
    vl::setFileErrorCode(s.systemError, 2);
    YYErrorReport(s.whileWriting ? ToolkitError::FileReadWriteFailed : ToolkitError::FileOpenFailed, routine);
}

void WGridSave(int field, std::string_view fileName, std::optional<int> firstColumn, std::optional<int> lastColumn,
               std::optional<int> firstRow, std::optional<int> lastRow, std::optional<int> options) {
    const GridFileBlock b = gridFileBlock(field, firstColumn, lastColumn, firstRow, lastRow, "WGridSave");
    if (!b.grid) return;
    const GridRecord* g = b.grid;
    const int c0 = b.firstColumn, c1 = b.lastColumn, r0 = b.firstRow, r1 = b.lastRow;
    const bool tsv = gridFileIsTsv(fileName);
    // Option bits used here: 1 no enclosing quotes, 2 headings and row labels, 4 text for
    // undefined numbers, 16 push button texts.
    const int opts = options.value_or(0) | (tsv ? 1 : 0);
    std::string file;
    FieldWriter out(file, tsv, opts);
    int header = 0, labelWidth = 0;
    if (opts & 2) YYGridLabelInfo(field, header, labelWidth);
    const bool headings = header != 0, labels = labelWidth > 0;
    if (headings) {
        // Column label 0 belongs to the corner above the row labels; the label of column c is
        // therefore number c + 1.
        if (labels) {
            out.quoted(YYGridGetColumnLabel(*g, 0));
            out.write(false);
        }
        for (int c = c0; c <= c1; ++c) {
            out.quoted(YYGridGetColumnLabel(*g, c + 1));
            out.write(c == c1);
        }
    }
    std::vector<int> types;
    // Types are looked up once per column and indexed from the block's first: with c0 = 2, column
    // 4 uses types[2].
    for (int c = c0; c <= c1; ++c) types.push_back(YYGridColumnType(field, c));
    std::string text;
    for (int r = r0; r <= r1; ++r) {
        if (labels) {
            out.quoted(YYGridGetRowLabel(*g, r));
            out.write(false);
        }
        for (int c = c0; c <= c1; ++c) {
            cellField(*g, types[static_cast<std::size_t>(c - c0)], c, r, opts, out, text);
            out.write(c == c1);
        }
    }
    // The file is not touched until the whole text is complete.
    gridFileWrite(fileName, file, "WGridSave");
}

// Reading comma- or tab-separated text into a grid: the file in parts of up to 65,000
// characters, each field checked against its column's type and range. What the grid cannot
// hold is reported; rows after the data are emptied.
#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/ifile.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"

namespace {

constexpr std::size_t kReadBuffer = 65000;

struct Loader {
    GridRecord& g;
    int field;
    bool tsv;
    int options;
    bool addRows;
    bool labels;          // the file has a row-label column
    int firstColumn;      // -1 with row labels
    int column = 0, row = 0;
    bool full = false;    // more data than the grid holds: nothing more is stored
    int recorded = 0;     // FileExceedsGrid or FieldValueOutOfRange, the later one
    std::string text;

    // The row count grows to take row `row` when the grid may grow; false when it cannot.
    bool roomForRow() {
        if (row < g.rowCount) return true;
        if (!addRows || row >= g.rowCapacity) return false;
        YYGridSetRows(g, row + 1);
        return true;
    }

    // A number of the column's type; false (the cell emptied, the conversion's error left as the
    // last error) when the text is no number.
    bool convert(int type, std::string_view t, double& value) {
        const int mode = vl::errorReportMode();
        const int saved = WInfoError(InfoError::LastError);
        WErrorReportMode(0);
        if (type == GridCellInteger) {
            int v = 0;
            IStringToInteger(t, v);
            value = v;
        } else if (type == GridCellReal) {
            float v = 0;
            IStringToReal(t, v);
            value = v;
        } else {
            IStringToDouble(t, value);
        }
        WErrorReportMode(mode);
        const int error = WInfoError(InfoError::LastError);
        YYLastErrorSet(error ? error : saved);
        return error == 0;
    }

    void storeCell(int c, int r, std::string_view t) {
        const int type = g.columns[static_cast<std::size_t>(c)].type;
        switch (type) {
            case GridCellText: {
                text.assign(t);
                const int textCase = YYGridTextCase(field, c);
                for (char& ch : text)
                    if (textCase) ch = static_cast<char>(textCase == 1 ? std::toupper(static_cast<unsigned char>(ch))
                                                                     : std::tolower(static_cast<unsigned char>(ch)));
                YYGridStoreCell(g, c, r, 0, text, {});
                break;
            }
            case GridCellInteger: case GridCellReal: case GridCellDouble: {
                double value = 0;
                if (!convert(type, t, value)) {
                    YYGridClearCellValue(g, c, r, 0);
                    break;
                }
                if (!YYGridCheckRange(g, c, value)) {
                    recorded = ToolkitError::FieldValueOutOfRange;
                    break;
                }
                // Only a cell in view needs its text; others keep the marks of a value.
                const bool inView = r >= g.topRow && r < g.topRow + g.rowSlotsInView;
                const std::size_t cut = type == GridCellInteger ? 20 : 100;
                const std::string_view shown = inView ? t.substr(0, std::min(cut, t.size()))
                                                      : (type == GridCellInteger ? "0" : "0.0");
                YYGridStoreCell(g, c, r, value, shown, g.columns[static_cast<std::size_t>(c)].control.record.format);
                break;
            }
            case GridCellPushButton:
                if (options & 16) YYGridStoreCell(g, c, r, 0, t, {});
                break;
            case GridCellCheckBox: {
                text.assign(gridTrimRight(t));
                for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                YYGridPutCheckBox(g, c, r, text == "YES" ? 1 : 0);
                break;
            }
            case GridCellMenu: {
                // An empty field is a cell without a choice, as WGridSave writes it: matched
                // against the options it would come back with the first one chosen and a box
                // saying the file does not match, from a file the grid wrote itself.
                if (t.empty()) {
                    YYGridPutOption(g, c, r, 0);
                    break;
                }
                int status = 0;
                YYGridMatchOption(g, c, r, t, status);
                if (status) YYErrorReport(status, "WGridLoad");
                break;
            }
            default: break;
        }
    }

    // One field: raw is its text between separators, marked when it held a carriage return.
    void takeField(std::string_view raw, bool marked, bool endsLine) {
        if (full) return;
        if (row >= g.rowCount && row >= 0 && !roomForRow()) full = true;
        if (column >= g.columnCount) full = true;
        if (full) {
            recorded = ToolkitError::FileExceedsGrid;
            return;
        }
        std::string_view t = raw;
        if (marked && !t.empty()) t.remove_suffix(1);
        // Only a field enclosed in quotes loses them: a field written without enclosing quotes
        // (save option 1) keeps its first and last characters, and in a tab-separated file a
        // quote is a character like any other.
        if (!tsv && t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
        text.assign(t);
        if (!tsv) text.resize(YYStrUndoubleQuotes(text));
        const bool keepBlanks = (options & 8) && row >= 0 && column >= 0 &&
                                g.columns[static_cast<std::size_t>(column)].type == GridCellText;
        const std::string_view value = keepBlanks ? std::string_view(text) : gridTrimRight(text);
        if (row < 0 && column < 0) YYGridLabelColumn(g, 0, value);
        else if (column < 0) YYGridLabelRow(g, row, value);
        else if (row < 0) YYGridLabelColumn(g, column + 1, value);
        else storeCell(column, row, std::string(value));
        if (!endsLine) {
            ++column;
            return;
        }
        for (int c = column + 1; c < g.columnCount; ++c) {
            if (row < 0) YYGridLabelColumn(g, c + 1, {});
            else YYGridClearCellValue(g, c, row, 2);
        }
        ++row;
        column = firstColumn;
    }

    // Rows from the current one to the last: labels and cells emptied. A heading line never
    // ended (an empty file) is row -1, which has no label or cells to empty.
    void emptyRest() {
        for (int r = std::max(row, 0); r < g.rowCount; ++r) {
            if (labels) YYGridLabelRow(g, r, {});
            for (int c = 0; c < g.columnCount; ++c) YYGridClearCellValue(g, c, r, 2);
        }
    }
};

}  // namespace

void WGridLoad(int field, std::string_view fileName, std::optional<int> addRows, std::optional<int> options) {
    int status = 0;
    GridRecord* g = gridOfPublicField(field, status);
    if (!g) {
        YYErrorReport(status, "WGridLoad");
        return;
    }
    int handle = -1;
    IFileOpen(fileName, 0, handle);
    if (handle < 0) return;
    const int opts = options.value_or(0);
    const bool tsv = gridFileIsTsv(fileName);
    int header = 0, labelWidth = 0;
    if (opts & 2) YYGridLabelInfo(field, header, labelWidth);
    const bool labels = labelWidth > 0;
    Loader in{*g, field, tsv, opts, addRows.value_or(0) == 1, labels, labels ? -1 : 0, labels ? -1 : 0,
              header ? -1 : 0, false, 0, {}};
    int size = 0, start = 0;
    IFileSeek(handle, size, 2);
    IFileSeek(handle, start, 0);
    long left = size;

    YYGridRedrawOff();
    std::string buffer;
    std::size_t room = kReadBuffer;
    std::size_t fieldStart = 0, scan = 0;
    int quotes = 0;
    bool marked = false, lineOpen = false, shortRead = false;
    for (;;) {
        if (scan == buffer.size()) {
            if (left == 0) break;
            buffer.erase(0, fieldStart);
            scan -= fieldStart;
            fieldStart = 0;
            // A field longer than the buffer grows it.
            if (buffer.size() == room) room *= 2;
            const int want = static_cast<int>(std::min<long>(left, static_cast<long>(room - buffer.size())));
            const std::size_t had = buffer.size();
            buffer.resize(had + static_cast<std::size_t>(want));
            int got = 0;
            IFileReadText(handle, buffer.data() + had, want, got);
            if (got != want) {
                if (got >= 0) YYErrorReport(ToolkitError::FileReadWriteFailed, "WGridLoad");
                shortRead = true;
                break;
            }
            left -= got;
        }
        const char ch = buffer[scan];
        bool fieldEnd = false, lineEnd = false;
        if (ch == '"' && !tsv) ++quotes;
        else if (ch == '\n') fieldEnd = lineEnd = true;
        else if (ch == '\t' && tsv) fieldEnd = true;
        else if (ch == ',' && !tsv && quotes % 2 == 0) fieldEnd = true;
        else if (ch == '\r') marked = true;
        lineOpen = true;
        if (fieldEnd) {
            in.takeField(std::string_view(buffer).substr(fieldStart, scan - fieldStart), marked, lineEnd);
            fieldStart = scan + 1;
            quotes = 0;
            marked = false;
            lineOpen = !lineEnd;
        }
        ++scan;
    }
    if (!shortRead) {
        // The end of the file ends a last line that has no line feed, as many programs write
        // it: that row is read, not lost.
        if (lineOpen) in.takeField(std::string_view(buffer).substr(fieldStart), marked, true);
        in.emptyRest();
    }
    YYGridRedrawOn(*g);
    IFileClose(handle);
    if (!shortRead && in.recorded) YYErrorReport(in.recorded, "WGridLoad");
}

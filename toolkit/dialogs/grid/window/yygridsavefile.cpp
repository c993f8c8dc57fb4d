// Saving and opening grid files from a grid editing window: the file dialog, the backup copy,
// and a box for what went wrong.
#include <algorithm>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

namespace {

// Writes a window's grid to a file or reads it back, and tells failures in message boxes.
// YYGridSaveFile settles the name, asking if it must, and hands the writing as a function to
// gridWriteFile, which makes the backup, runs it and judges the result by the last error.
// YYGridLoadFile does the same work for reading in one piece. The grid calls are not passed the
// window, so a CurrentWindow has to be alive around them.
constexpr std::string_view kDefaultFilter =
    "Comma separated value (CSV) files|*.csv|Tab separated value (TSV) files|*.tsv|All files|*.*|";
constexpr std::size_t kNameLength = 259;

// The window current for the call, the previous one current again afterwards.
class CurrentWindow {
public:
    explicit CurrentWindow(int window) : previous_(WindowTable.currentWindow) {
        if (window != previous_) YYWindowSelect(window, 1);
    }
    ~CurrentWindow() {
        // Compares with what is current now, so a switch made while the object lived is undone
        // too.
        if (WindowTable.currentWindow != previous_) YYWindowSelect(previous_, 1);
    }

private:
    int previous_;
};

// The name up to its first zero character, cut to what a name may hold.
std::string nameOf(std::span<const char> buffer) {
    // The buffer may lack a zero; then all of it is the name. The cut comes before the trim, so
    // blanks left at the end by the cut go as well.
    const std::string_view s = vl::untilZero(std::string_view(buffer.data(), buffer.size()));
    return std::string(gridTrimRight(s.substr(0, std::min(s.size(), kNameLength))));
}

void putName(std::string_view name, std::span<char> buffer) {
    // For an empty buffer size() - 1 would wrap round to a huge count.
    if (buffer.empty()) return;
    const std::size_t n = std::min(name.size(), buffer.size() - 1);
    std::copy_n(name.data(), n, buffer.data());
    buffer[n] = '\0';
}

// Asks for a file; false when the user cancels.
bool askName(std::string& name, int flags, int& filterIndex, std::string_view filter) {
    // The name travels in a fixed buffer padded with blanks, which is why it is trimmed again
    // after the dialog.
    std::string buffer(kNameLength, ' ');
    std::copy_n(name.data(), std::min(name.size(), buffer.size()), buffer.begin());
    WSelectFile(-1, filter.empty() ? kDefaultFilter : filter, flags, buffer, "", filterIndex, 1);
    if (WInfoDialog(InfoDialog::RawAnswer) != 1) return false;
    name = std::string(gridTrimRight(buffer));
    return true;
}

void fileBox(std::string_view text, std::string_view title) { WMessageBox(0, 3, 1, text, title); }

}  // namespace

int YYGridSaveFile(int window, int mode, int& saved, int& filterIndex, int windowOptions, int saveOptions, int firstRow,
                   int lastRow, int firstColumn, int lastColumn, std::span<char> fileName, std::string_view filter) {
    saved = 0;
    std::string name = nameOf(fileName);
    // First row -1 stands for the whole grid; a block's rows and columns count from 0.
    const bool block = firstRow != -1;
    if (mode == 1 || name.empty()) {
        // A block is offered only the folder, and its name is not kept for the window.
        if (block) name.erase(name.find('/') == std::string::npos ? 0 : name.rfind('/') + 1);
        if (!askName(name, FileSave | FileAskFirst | FileFilterSuffix, filterIndex, filter)) return saved;
        if (!block) {
            putName(name, fileName);
            if (GridWindowRecord* w = gridWindowRecord(window)) w->fileName = name;
        }
    }
    // The copy is tried even when there is no file yet: its failure is no reason to stop.
    saved = gridWriteFile(window, windowOptions & GridWindowBackup, name, [&] {
        // WGridSave takes columns before rows and counts from 1: rows 0 to 4 of a block go in as 1
        // to 5.
        if (block) WGridSave(0, name, firstColumn + 1, lastColumn + 1, firstRow + 1, lastRow + 1, saveOptions);
        else WGridSave(0, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, saveOptions);
    });
    return saved;
}

// Judges the write only by the last error it leaves. The earlier error is read before anything
// else, so that a write without error can put it back and the program still finds it.
int gridWriteFile(int window, bool backup, const std::string& name, const std::function<void()>& write) {
    CurrentWindow current(window);
    const int before = WInfoError(InfoError::LastError);
    if (backup) IOsCopyFile(name, name + ".bak");
    write();
    switch (const int error = WInfoError(InfoError::LastError)) {
        case 0:
            YYLastErrorSet(before);
            return 1;
        case 1: fileBox("Error opening file", "File Error"); return 0;
        case 2: fileBox("Error writing file", "File Error"); return 0;
        default:
            // The file counts as saved although something else was reported; the error is set
            // again so that the program can read it.
            YYLastErrorSet(error);
            return 1;
    }
}

int YYGridLoadFile(int window, int mode, int windowOptions, int loadOptions, int& filterIndex, int& loaded,
                   std::span<char> fileName, std::string_view filter) {
    loaded = 0;
    std::string name = nameOf(fileName);
    // A cancel returns before the grid or the caller's name has been touched.
    if (mode == 1 && !askName(name, FileMustExist | FileFilterSuffix, filterIndex, filter)) return loaded;
    CurrentWindow current(window);
    const int before = WInfoError(InfoError::LastError);
    WGridLoad(0, name, (windowOptions & GridWindowAddRows) ? 1 : 0, loadOptions);
    const int error = WInfoError(InfoError::LastError);
    switch (error) {
        case ToolkitError::FileOpenFailed: fileBox("Error opening file", "File Error"); break;
        case ToolkitError::FileReadWriteFailed: fileBox("Error reading file", "File Error"); break;
        case ToolkitError::ExtraDecimalPoint:
        case ToolkitError::InvalidCharacter: fileBox("Non-numeric data found for numeric cell", "Data Error"); break;
        case ToolkitError::NumberTooLarge:
        case ToolkitError::FieldValueOutOfRange: fileBox("Out of range value found for numeric cell", "Data Error"); break;
        case ToolkitError::FileExceedsGrid: fileBox("File contains too many rows/columns", "Data Error"); break;
        case ToolkitError::NoMenuCellMatch: fileBox("Non-matching data found for menu cell", "Data Error"); break;
        default: break;
    }
    // Only a file that could not be opened or read counts as not loaded. Bad cell data or too many
    // rows brings a box, but loaded is still 1.
    if (error != ToolkitError::FileOpenFailed && error != ToolkitError::FileReadWriteFailed) loaded = 1;
    if (WInfoGrid(0, 1) > 0 && WInfoGrid(0, 3) > 0) WGridSetCell(0, 1, 1);
    // Comes after the boxes and the cell move, so that no error from any of these steps stays
    // behind as the last one.
    YYLastErrorSet(before);
    // The caller's buffer changes only for a name that was asked for here and then loaded.
    if (loaded && mode == 1) putName(name, fileName);
    return loaded;
}

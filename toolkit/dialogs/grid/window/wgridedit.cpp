// WGridEdit: opens a grid editing window over a copy of a dialog's grid (declared in gridwindow.h).
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"

void WGridEdit(int field, std::optional<std::string_view> fileName, std::optional<int> modeArg,
               std::optional<int> menuId, std::optional<int> optionsArg, std::optional<std::string_view> filter,
               std::optional<int> filterIndex, std::optional<int> splitWindow, std::optional<int> loadOptionsArg,
               std::optional<int> saveOptionsArg) {
    if (!currentDialog() || DialogTable.currentDialogId == 0) {
        YYErrorReport(1005, "WGridEdit");
        return;
    }
    int mode = modeArg.value_or(GridWindowModeless);
    const int options = optionsArg.value_or(0);
    int loadOptions = loadOptionsArg.value_or(0), saveOptions = saveOptionsArg.value_or(0);
    // The headings option is passed on as the bit of value 2 in both the load and the save
    // options, in addition to the bits given.
    if (options & GridWindowHeadings) {
        loadOptions |= 2;
        saveOptions |= 2;
    }
    // Trimmed first, so a name of blanks counts as none and skips the check that the file exists.
    const std::string file(vl::trimmed(fileName.value_or("")));
    if (!file.empty() && (options & GridWindowFileMustExist) && !IOsFileExists(file)) {
        YYErrorReport(1, "WGridEdit");
        return;
    }
    const int n = WindowTable.currentWindow;
    if (mode == GridWindowModal) YYModalSnapshot(1, n);
    bool toolbarMade = false;
    int error = 0;
    const std::string filterText(filter.value_or(""));
    // A filter index counts only together with a filter: 3 given without one becomes 1.
    YYGridWindow(field, mode, menuId.value_or(0), options, filter ? filterIndex.value_or(1) : 1,
                 splitWindow.value_or(-1), loadOptions, saveOptions, toolbarMade, error, file, filterText);
    // These five errors count as no window made. Any other error leaves made true, so a modal
    // window is still waited for and the error is reported only afterwards.
    const bool made = !(error == 1022 || error == 1038 || error == 1053 || error == 1006 || error == 1057);
    if (made && mode == GridWindowModal && gridWindowRecord(n)) {
        YYWaitWindowClose();
        YYModalSnapshot(0, -1);
        WindowSelect(0);
    } else if (!made && mode == GridWindowModal) {
        // A failed modal build has nothing to wait for, but the snapshot taken before it still has
        // to be released.
        YYModalSnapshot(0, -1);
        WindowSelect(0);
    } else {
        // Modeless and no-wait calls return with window n current, whatever was selected while it
        // was built.
        WindowSelect(n);
    }
    if (error) YYErrorReport(error, "WGridEdit");
}

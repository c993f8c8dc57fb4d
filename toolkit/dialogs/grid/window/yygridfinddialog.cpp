// The Find and Replace commands of a grid window: their dialogs, which the command runs itself
// by reading the toolkit's messages until a button ends them, and the replacement in one cell.
#include <string>

#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/griddialogids.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/grid/window/gridwindowdialog.h"
#include "toolkit/dialogs/table/modalstate.h"

using namespace griddialogs;

namespace {

GridRecord* gridOfWindow(int n) {
    GridWindowRecord* w = gridWindowRecord(n);
    return w && w->grid ? gridOf(*w->grid) : nullptr;
}

// The grid has columns to search; else the box with the command's title. The numeric check box
// is hidden when the grid has only one kind, and only numeric columns force the flag.
bool searchable(int n, const char* title, int& flags, int& numericBox) {
    const int keep = WindowTable.currentWindow;
    WindowSelect(n);
    const int kinds = YYGridSearchColumns(0);
    WindowSelect(keep);
    if (kinds == 0) {
        WMessageBox(0, 3, 1, "Grid contains no searchable columns", title);
        return false;
    }
    if (kinds == 2) flags |= GridFindNumeric;
    numericBox = kinds == 3 ? 1 : 3;
    return true;
}

void putFlags(int flags, int numericBox) {
    WDialogPutCheckBox(MatchCaseBox, (flags & GridFindIgnoreCase) ? 0 : 1);
    WDialogPutCheckBox(NumericColumnsBox, (flags & GridFindNumeric) ? 1 : 0);
    WDialogPutCheckBox(ByRowsBox, (flags & GridFindByRows) ? 1 : 0);
    WDialogFieldState(NumericColumnsBox, numericBox);
}

// Bits 2, 4 and 8 from the check boxes; the rest kept.
int readFlags(int flags) {
    int matchCase = 0, numeric = 0, byRows = 0;
    WDialogGetCheckBox(MatchCaseBox, matchCase);
    WDialogGetCheckBox(NumericColumnsBox, numeric);
    WDialogGetCheckBox(ByRowsBox, byRows);
    flags &= ~(GridFindIgnoreCase | GridFindNumeric | GridFindByRows);
    if (!matchCase) flags |= GridFindIgnoreCase;
    if (numeric) flags |= GridFindNumeric;
    if (byRows) flags |= GridFindByRows;
    return flags;
}

std::string fieldText(int field) {
    std::string text;
    YYDialogGetString(field, text);
    return text.substr(0, 1024);
}

// The next push button of dialog `id`; while the find text is empty `buttons` are greyed.
int nextButton(int id, std::initializer_list<int> buttons) {
    return gridDialogNextButton(id, [&] {
        const bool some = !fieldText(FindTextField).empty();
        for (int b : buttons) WDialogFieldState(b, some ? 1 : 0);
    });
}

void search(int n, int flags, const char* title) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w) return;
    const int keep = WindowTable.currentWindow;
    WindowSelect(n);
    int found = 0;
    WGridFind(0, w->findText, flags | GridFindAfterCurrent, found);
    WindowSelect(keep);
    if (!found)
        WMessageBox(0, 4, 1, (flags & GridFindBackwards) ? "Start of grid reached" : "End of grid reached", title);
}

}  // namespace

void YYGridFindDialog(int n, int command, int& flags) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !gridOfWindow(n)) return;
    int numericBox = 1;
    if (!searchable(n, "Find", flags, numericBox)) return;
    if (command == GridCmdFindNext) return search(n, flags, "Find");
    if (command == GridCmdFindPrevious) return search(n, flags ^ GridFindBackwards, "Find");
    if (command != GridCmdFind) return;
    bool go = false;
    {
        GridWindowDialog dialog(n, FindDialog, "Unable to load grid Find dialog");
        if (!dialog.loaded()) return;
        WDialogPutString(FindTextField, w->findText);
        putFlags(flags, numericBox);
        WDialogPutRadioButton((flags & GridFindBackwards) ? UpRadio : DownRadio);
        WDialogFieldState(FindNextButton, w->findText.empty() ? 0 : 1);
        WDialogFieldOptions(FindTextField, 3, 1);  // the find text reports its changes
        GridDialogRun running(n, FindTextField);
        for (;;) {
            const int button = nextButton(FindDialog, {FindNextButton});
            if (button == 2) break;
            if (button != FindNextButton) continue;
            const std::string text = fieldText(FindTextField);
            flags = readFlags(flags) & ~GridFindBackwards;
            int position = 1;
            WDialogGetRadioButton(UpRadio, &position);
            if (position == 1) flags |= GridFindBackwards;
            if ((w = gridWindowRecord(n))) w->findText = text;
            go = true;
            break;
        }
        dialog.close();  // then the freeze and the field-change reporting end
    }
    if (go && gridWindowRecord(n)) search(n, flags, "Find");
}

int YYGridReplaceInCell(int column, int row, int bufferLength) {
    GridWindowRecord* w = gridWindowRecord();
    GridRecord* g = w && w->grid ? gridOf(*w->grid) : nullptr;
    if (!g || bufferLength <= 0) return 0;
    const std::string& find = w->findText;
    if (find.empty()) return 0;
    // Occurrences are looked for in the cell's own text, never in the blanks that would fill the
    // rest of its room: a find text of blanks replaces the blanks inside the text and no text
    // grows at its end. Blanks have no case, so they are found exactly.
    const bool ignoreCase = (w->searchOption & GridFindIgnoreCase) && find.find_first_not_of(' ') != std::string::npos;
    std::string text;
    YYGridGetString(*g, column, row, text);
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    const std::size_t room = static_cast<std::size_t>(bufferLength);
    if (text.size() > room) text.resize(room);
    bool replaced = false;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t at = std::string::npos;
        if (ignoreCase) {
            const int i = YYStringIndexNoCase(std::string_view(text).substr(p), find, false);
            if (i > 0) at = p + static_cast<std::size_t>(i) - 1;
        } else {
            at = text.find(find, p);
        }
        if (at == std::string::npos) break;
        text = text.substr(0, at) + w->replaceText + text.substr(at + find.size());
        if (text.size() > room) text.resize(room);
        p = at + w->replaceText.size();
        replaced = true;
    }
    if (replaced) WGridPutCellString(0, column + 1, row + 1, text);
    return replaced ? 1 : 0;
}

void YYGridReplaceDialog(int n, int& flags) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !gridOfWindow(n)) return;
    int numericBox = 1;
    if (!searchable(n, "Replace", flags, numericBox)) return;
    GridWindowDialog dialog(n, ReplaceDialog, "Unable to load grid Replace dialog");
    if (!dialog.loaded()) return;
    WDialogPutString(FindTextField, w->findText);
    WDialogPutString(ReplaceTextField, w->replaceText);
    putFlags(flags, numericBox);
    const int enabled = w->findText.empty() ? 0 : 1;
    for (int b : std::initializer_list<int>{FindNextButton, ReplaceButton, ReplaceAllButton})
        WDialogFieldState(b, enabled);
    {
        WDialogFieldOptions(FindTextField, 3, 1);  // the find text reports its changes
        GridDialogRun running(n, FindTextField);
        for (;;) {
            const int button = nextButton(ReplaceDialog, {FindNextButton, ReplaceButton, ReplaceAllButton});
            if (button == 2) break;
            if (button != FindNextButton && button != ReplaceButton && button != ReplaceAllButton) continue;
            if (!(w = gridWindowRecord(n))) break;
            w->findText = fieldText(FindTextField);
            const std::string replace = fieldText(ReplaceTextField);
            flags = readFlags(flags);
            w->searchOption = flags;
            GridRecord* g = gridOfWindow(n);
            // The numeric columns as the box says now, not as it stood when the dialog opened:
            // Replace All must not rewrite numbers the user has just excluded.
            const int highest = (flags & GridFindNumeric) ? GridCellDouble : GridCellText;
            const int keep = WindowTable.currentWindow;
            WindowSelect(n);
            int found = 0, type = 0;
            switch (button) {
                case FindNextButton:
                    WGridFind(0, w->findText, (flags | GridFindAfterCurrent) & ~GridFindBackwards, found);
                    if (!found) WMessageBox(0, 4, 1, "End of grid reached", "Find Next");
                    break;
                case ReplaceButton: {
                    w->replaceText = replace;
                    const int length = YYGridSearchLength(0, g->currentColumn, highest, type);
                    if (!length || !YYGridReplaceInCell(g->currentColumn, g->currentRow, length))
                        WMessageBox(0, 4, 1, "Cannot find a match in current cell", "Replace");
                    else
                        WGridFind(0, w->findText, (flags | GridFindAfterCurrent) & ~GridFindBackwards, found);
                    break;
                }
                case ReplaceAllButton:
                    w->replaceText = replace;
                    YYGridRedrawOff();
                    for (int c = 0; c < g->columnCount; ++c) {
                        const int length = YYGridSearchLength(0, c, highest, type);
                        if (length == 0) continue;
                        for (int r = 0; r < g->rowCount; ++r) YYGridReplaceInCell(c, r, length);
                    }
                    YYGridRedrawOn(*g);
                    break;
            }
            WindowSelect(keep);
        }
        // The grid takes its cell again, so that it has the focus; then the dialog goes, then
        // the freeze and the field-change reporting end.
        if (GridRecord* g = gridOfWindow(n)) YYGridGotoCell(*g, g->currentColumn, g->currentRow, -1);
        dialog.close();
    }
}

/*
 * Runs a modal dialog that asks for a line number and moves the caret of window n's editor there.
 * The window's record supplies the suggested line and takes back the chosen one. The dialog and
 * window that were current on entry are noted first, and restore brings them back on both ways out
 * after that.
 */
#include "toolkit/editor/editorgotoline.h"

#include <array>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/winfodialog.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/modalstate.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/editor/editordialogids.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/weditpos.h"

using namespace editordialogs;

namespace {

// The previous dialog and window come back, whatever the way out.
void restore(int dialogId, int window) {
    if (dialogId != 0 && findDialogById(dialogId)) WDialogSelect(dialogId);
    WindowSelect(window);
}

}  // namespace

void YYEditorGotoLine(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return;
    const int previousDialog = currentDialog() ? DialogTable.currentDialogId : 0;
    const int previousWindow = WindowTable.currentWindow;
    if (previousWindow != n) WindowSelect(n);

    // The error pending on entry is kept here and put back once the dialog has loaded, so the load
    // does not wipe it.
    const int lastError = WInfoError(InfoError::LastError);
    WDialogLoad(GotoLineDialog, GotoLineDialog, n);
    if (const int error = WInfoError(InfoError::LastError)) {
        YYLastErrorSet(error);
        restore(previousDialog, previousWindow);
        return;
    }
    YYLastErrorSet(lastError);
    const bool loadedBefore = DialogAlreadyLoaded;

    const int lines = r->edit->paragraphCount();
    WDialogRangeInteger(LineField, 1, lines);
    std::array<char, 10> count{};
    IntegerToString(lines, count, "(I10)");
    IStringJustify(count, "L");
    std::string range(count.data(), count.size());
    // With 250 lines the field holds 250 and seven blanks; cutting the blanks gives the label
    // (1-250).
    range.erase(range.find_last_not_of(' ') + 1);
    WDialogPutString(RangeLabel, "(1-" + range + ")");
    WDialogPutInteger(LineField, r->gotoLine);

    YYDialogRunModal(LineField, DialogModal, n);
    // The record is fetched again because the editor may be gone after the modal loop.
    if ((r = editorRecord(n)) && LastModalButton.dialog == GotoLineDialog && LastModalButton.value1 == 1) {
        int line = r->gotoLine;
        WDialogGetInteger(LineField, line);
        r->gotoLine = line;
        // Going to the end first makes the view scroll back up to the line, which leaves it near
        // the top.
        WEditSetPos(YYEditorTextLength(*r), 0);
        WEditSetPos(line, 2);
    }
    // A dialog that was loaded before this call stays loaded.
    if (!loadedBefore && findDialogById(GotoLineDialog)) {
        WDialogSelect(GotoLineDialog);
        WDialogUnload();
    }
    restore(previousDialog, previousWindow);
}

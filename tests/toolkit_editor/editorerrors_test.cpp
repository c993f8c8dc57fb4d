// The refusals of the routines that work on the current window's editor: every one of them
// refuses a window that is no editor with error 1028, and the further errors of the offered
// operations are reported for the condition each names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorcommandline.h"
#include "toolkit/editor/editorfont.h"
#include "toolkit/editor/editorformat.h"
#include "toolkit/editor/editorprint.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorsearch.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

class EditorErrors : public Editor {};

struct Call {
    const char* routine;
    std::function<void(int& error)> call;  // routines without an error argument leave it 0
};

// A plain child window is current: routines with an error argument give 1028 there, the others
// report it, and the window stays plain.
TEST_F(EditorErrors, EveryEditorRoutineRefusesAWindowThatIsNoEditor) {
    const int n = openChild();
    std::string text;
    const Call reported[] = {
        {"WEditPutText", [](int&) { WEditPutText("x"); }},
        {"WEditPutTextPart", [](int&) { WEditPutTextPart("x", 1); }},
        {"WEditFormatText", [](int&) { WEditFormatText(1, {.bold = 1}); }},
        {"WEditPos", [](int&) { WEditPos(2, 1); }},
        {"WEditSetPos", [](int&) { WEditSetPos(1); }},
        {"WEditLineLength", [](int&) { WEditLineLength(1); }},
        {"YYEditorBufferPick", [](int&) { YYEditorBufferPick(1); }},
        {"YYEditorSetFilterIndex", [](int&) { YYEditorSetFilterIndex(2); }},
        {"YYEditorSetSearchOptions", [](int&) { YYEditorSetSearchOptions(2); }},
        {"YYEditorSetSearchText", [](int&) { YYEditorSetSearchText(1, "pile"); }},
        {"YYEditorGetText", [&](int&) { YYEditorGetText(10, text); }},
        {"YYEditorSetFont", [](int&) { YYEditorSetFont(4, 10, -1, ""); }},
        {"YYEditorParagraphFormat", [](int&) { YYEditorParagraphFormat(1, 1, 1, 0, 0); }},
        {"YYEditorSaveNow", [](int&) { YYEditorSaveNow(false); }},
        {"YYEditorBackup", [](int&) { YYEditorBackup(true); }},
        {"YYEditorPrintRange", [](int&) { int failed = 0; YYEditorPrintRange(-1, 0, failed, "Report"); }},
    };
    for (const Call& c : reported) {
        int error = 0;
        c.call(error);
        EXPECT_EQ(WInfoError(1), 1028) << c.routine;
    }
    const Call returned[] = {
        {"YYEditorPosition", [](int& e) { int result = 0; YYEditorPosition(2, 0, result, e); }},
        {"YYEditorHistoryCheck", [](int& e) { YYEditorHistoryCheck(e); }},
        {"YYEditorHistoryClear", [](int& e) { YYEditorHistoryClear(e); }},
        {"YYEditorCommandText", [&](int& e) { YYEditorCommandText(text, 10, e); }},
        {"YYEditorHistoryEntry", [&](int& e) { YYEditorHistoryEntry(0, text, e); }},
        {"YYEditorHistoryInsert", [](int& e) { YYEditorHistoryInsert(0, "run", e); }},
        {"YYEditorSetCommandText", [](int& e) { YYEditorSetCommandText("run", 0, e); }},
        {"YYEditorSetPrompt", [](int& e) { YYEditorSetPrompt("Command:", e); }},
        {"YYEditorShow", [](int& e) { YYEditorShow(true, e); }},
    };
    for (const Call& c : returned) {
        int error = 0;
        c.call(error);
        EXPECT_EQ(error, 1028) << c.routine;
    }
    EXPECT_EQ(editorRecord(n), nullptr);
}

TEST_F(EditorErrors, FurtherRefusalsOfAnEditor) {
    // An editor without a command line has no text to give.
    openChild();
    edit({});
    int error = 0;
    std::string text = "kept";
    YYEditorCommandText(text, 10, error);
    EXPECT_EQ(error, 1032);
    EXPECT_EQ(text, "kept");
    // An editor window's menu bar is the editor's own.
    WMenu(30001, child);
    EXPECT_EQ(WInfoError(1), 1003);

    // A multi-buffer editor picks only the buffers it has.
    openChild();
    EditorRecord& r = edit({.flags = 16384});
    for (int k : {0, 2}) {
        YYEditorBufferPick(k);
        EXPECT_EQ(WInfoError(1), 1067) << k;
        EXPECT_EQ(r.currentBuffer, 1);
    }
}

}  // namespace

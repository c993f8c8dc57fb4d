// Searching an editor: find next and previous with their boxes, whole words and case, replace
// and replace all, the bookmark as the text changes, and the "Goto Line" dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/finddialog.h"
#include "platform/windows/userinput.h"
#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/commondialogs/commondialogplace.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/editor/editorsearch.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

class EditorSearch : public Editor {
protected:
    EditorRecord& editor(const std::string& text, int flags = 64) {
        n = openChild();
        EditorRecord& r = edit({.flags = flags});
        WEditPutText(text);
        r.edit->select(0, 0);
        return r;
    }
    // The selection after a command, as control positions.
    std::pair<int, int> after(EditorRecord& r, int command) {
        YYEditorCommand(n, command);
        return {r.edit->selectionStart(), r.edit->selectionEnd()};
    }
    static std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& q : harness::answers().asked()) out.push_back(q.title + ": " + q.text);
        return out;
    }
    int n = -1;
};

using Sel = std::pair<int, int>;

TEST_F(EditorSearch, FindNextAndPreviousStopAtTheEndsWithTheirBoxesAndKeepTheSelection) {
    EditorRecord& r = editor("cat dog cat\r\nCat");
    r.findText = "cat";
    EXPECT_EQ(after(r, CmdFindNext), Sel(0, 3));
    EXPECT_EQ(after(r, CmdFindNext), Sel(8, 11));
    EXPECT_EQ(after(r, CmdFindNext), Sel(12, 15));  // without match case "Cat" matches
    harness::answers().answerMessageBox(plat::ButtonOk);
    EXPECT_EQ(after(r, CmdFindNext), Sel(12, 15));
    EXPECT_EQ(after(r, CmdFindPrevious), Sel(8, 11));
    EXPECT_EQ(after(r, CmdFindPrevious), Sel(0, 3));
    harness::answers().answerMessageBox(plat::ButtonOk);
    EXPECT_EQ(after(r, CmdFindPrevious), Sel(0, 3));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Find: End of text reached", "Find: Start of text reached"}));
}

// A match that makes the view scroll lands 6 lines inside the edge it came in at: above the
// bottom line searching down, below the top line searching up.
TEST_F(EditorSearch, AMatchThatScrollsTheViewLandsSixLinesInsideTheEdgeItCameInAt) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += (i == 60 || i == 200 ? "needle " : "line ") + std::to_string(i) + "\r\n";
    EditorRecord& r = editor(text);
    plat::processPendingEvents();
    r.findText = "needle";
    const int shown = r.edit->lastVisibleParagraph() - r.edit->firstVisibleParagraph();
    ASSERT_LT(shown, 50);
    YYEditorCommand(n, CmdFindNext);
    EXPECT_EQ(r.edit->paragraphOf(r.edit->selectionStart()), 60);
    const int fromBottom = r.edit->lastVisibleParagraph() - 60;
    r.edit->select(r.edit->length(), r.edit->length());
    r.edit->ensureCaretVisible();
    YYEditorCommand(n, CmdFindPrevious);
    EXPECT_EQ(r.edit->paragraphOf(r.edit->selectionStart()), 200);
    const int fromTop = 200 - r.edit->firstVisibleParagraph();
    // A line partly shown at the edge counts as visible.
    EXPECT_GE(fromBottom, 6);
    EXPECT_LE(fromBottom, 7);
    EXPECT_GE(fromTop, 6);
    EXPECT_LE(fromTop, 7);
}

TEST_F(EditorSearch, WholeWordAndMatchCaseNarrowTheMatches) {
    struct Case {
        bool wholeWord, matchCase;
        std::vector<int> starts;  // of the matches found from the start, in order
    };
    const std::vector<Case> cases{
        {false, false, {0, 4, 9, 14}},
        {true, false, {0, 4, 14}},
        {false, true, {4, 9}},
        {true, true, {4}},
    };
    EditorRecord& r = editor("CAT cat, cat_ Cat");  // "cat_" is no whole word, "CAT" matches only without case
    r.findText = "cat";
    for (const Case& c : cases) {
        r.wholeWord = c.wholeWord;
        r.matchCase = c.matchCase;
        r.edit->select(0, 0);
        harness::answers().clear();
        harness::answers().answerMessageBox(plat::ButtonOk);
        std::vector<int> found;
        while (YYEditorSearch(r, true)) found.push_back(r.edit->selectionStart());
        EXPECT_EQ(found, c.starts) << "whole word " << c.wholeWord << ", match case " << c.matchCase;
    }
    // The offered setter takes the options as a sum, and the editor's state reports them so.
    YYEditorSetSearchOptions(2 + 4 + 16);
    EXPECT_FALSE(r.matchCase);
    EXPECT_FALSE(r.searchDown);
    EXPECT_TRUE(r.wholeWord);
    int options = 0;
    YYEditorInfo(n, 13, options);
    EXPECT_EQ(options, 22);
}

// A long text is searched a part at a time: a match, and the character that decides whether it
// is a whole word, may lie on either side of where one part ends, searching down or up.
TEST_F(EditorSearch, ALongTextFindsWholeWordsWhereverTheyLie) {
    struct Case {
        int at;       // where "cat" starts, around 65,536 characters into the text
        char before;  // the character in front of it
    };
    // Lines of 63 x's, 64 characters with the line end.
    const auto lines = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += std::string(63, 'x') + "\n";
        return s;
    };
    for (const Case c : {Case{65534, ' '}, Case{65535, ' '}, Case{65536, ' '}, Case{65537, ' '}, Case{65536, 'x'},
                         Case{65535, 'x'}}) {
        // The word once, then only inside longer words, the last at the very end of the text.
        std::string text = lines(1023);
        text += std::string(static_cast<std::size_t>(c.at - 1) - text.size(), 'x') + c.before + "cat\n" + lines(1100) +
                "xcat\n" + lines(1030) + "xcat";
        const int second = static_cast<int>(text.find("cat", static_cast<std::size_t>(c.at) + 3));
        const std::string where = "at " + std::to_string(c.at) + " after '" + c.before + "'";
        EditorRecord& r = editor(text, 69);
        r.findText = "cat";
        r.wholeWord = true;
        const bool whole = c.before == ' ';
        harness::answers().clear();
        if (!whole) {
            harness::answers().answerMessageBox(plat::ButtonOk);
            harness::answers().answerMessageBox(plat::ButtonOk);
        }
        EXPECT_EQ(YYEditorSearch(r, true), whole ? 1 : 0) << where;
        if (whole) {
            EXPECT_EQ(Sel(r.edit->selectionStart(), r.edit->selectionEnd()), Sel(c.at, c.at + 3)) << where;
        }
        r.edit->select(r.edit->length(), r.edit->length());
        EXPECT_EQ(YYEditorSearch(r, false), whole ? 1 : 0) << where;
        if (whole) {
            EXPECT_EQ(r.edit->selectionStart(), c.at) << where;
        }
        // Inside words too: the next two after it.
        r.wholeWord = false;
        r.edit->select(c.at, c.at + 3);
        EXPECT_EQ(after(r, CmdFindNext), Sel(second, second + 3)) << where;
        EXPECT_EQ(after(r, CmdFindNext), Sel(r.edit->length() - 3, r.edit->length())) << where;
        WindowCloseChild(n);
    }
}

TEST_F(EditorSearch, ReplaceOnlySearchesUnlessTheSelectionMatchesAndReplaceAllTakesEveryMatch) {
    EditorRecord& r = editor("one two one three One");
    r.findText = "one";
    r.replaceText = "1";
    r.edit->select(4, 7);  // "two"
    EXPECT_EQ(YYEditorReplaceOne(r), 1);
    EXPECT_EQ(r.edit->text(), "one two one three One");
    EXPECT_EQ(Sel(r.edit->selectionStart(), r.edit->selectionEnd()), Sel(8, 11));
    EXPECT_EQ(YYEditorReplaceOne(r), 1);
    EXPECT_EQ(r.edit->text(), "one two 1 three One");
    EXPECT_TRUE(r.edit->canUndo());
    // From anywhere and searching upwards, Replace All starts at the top and ends with the box.
    r.searchDown = false;
    r.edit->select(12, 12);
    harness::answers().answerMessageBox(plat::ButtonOk);
    YYEditorReplaceAll(r);
    EXPECT_EQ(r.edit->text(), "1 two 1 three 1");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Find: End of text reached"}));
}

TEST_F(EditorSearch, ReplaceAllEndsWhenTheReplacementHoldsTheFindText) {
    EditorRecord& r = editor("a-a");
    r.findText = "a";
    r.replaceText = "aa";
    harness::answers().answerMessageBox(plat::ButtonOk);
    YYEditorReplaceAll(r);
    EXPECT_EQ(r.edit->text(), "aa-aa");
}

TEST_F(EditorSearch, TheFindAndReplaceDialogsSearchTheEditorFromTheirButtons) {
    EditorRecord& r = editor("cat dog cat", 64 | EdProgramPrints);
    YYEditorCommand(n, CmdFind);
    ASSERT_NE(r.findDialog, nullptr);
    plat::FindDialog& find = *r.findDialog;
    EXPECT_TRUE(find.isVisible());
    EXPECT_FALSE(find.isReplace());
    EXPECT_FALSE(find.buttonEnabled(plat::FindNextButton));  // no find text yet
    const plat::Point corner = YYCommonDialogPlace(n);
    EXPECT_EQ(find.geometry().x, corner.x);
    EXPECT_EQ(find.geometry().y, corner.y);
    find.setState({.find = "cat", .replace = {}});
    harness::takeSlot();
    find.press(plat::FindNextButton);
    EXPECT_EQ(Sel(r.edit->selectionStart(), r.edit->selectionEnd()), Sel(0, 3));
    EXPECT_EQ(r.findText, "cat");
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, CmdFind);
    // Cancel closes it: the editor holds no find dialog afterwards.
    find.press(plat::FindCancelButton);
    EXPECT_EQ(r.findDialog, nullptr);
    // The replace dialog takes the place of the find dialog and starts from the shared texts.
    YYEditorCommand(n, CmdReplace);
    plat::FindDialog& replace = *r.findDialog;
    EXPECT_TRUE(replace.isReplace());
    EXPECT_EQ(replace.state().find, "cat");
    replace.setState({.find = "cat", .replace = "cow"});
    harness::answers().answerMessageBox(plat::ButtonOk);
    replace.press(plat::ReplaceAllButton);
    EXPECT_EQ(r.edit->text(), "cow dog cow");
    EXPECT_EQ(harness::takeSlot().value1, CmdReplace);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Find: End of text reached"}));
}

TEST_F(EditorSearch, TheBookmarkMovesWithInsertionsBeforeItAndNotAfter) {
    EditorRecord& r = editor("hello world");
    r.edit->select(6, 6);
    YYEditorCommand(n, CmdSetBookmark);
    r.edit->select(0, 0);
    r.edit->replace(0, 0, "XX");  // as the user types: the caret ends after the text
    plat::processPendingEvents();
    r.edit->select(13, 13);
    r.edit->replace(13, 13, "!!");
    plat::processPendingEvents();
    r.edit->select(2, 4);  // deleting before it moves it back
    r.edit->replace(2, 4, "");
    plat::processPendingEvents();
    r.edit->select(0, 0);
    EXPECT_EQ(after(r, CmdGotoBookmark), Sel(6, 6));
    EXPECT_EQ(r.edit->text(6, 11), "world");
}

TEST_F(EditorSearch, GotoLineOffersTheLinesAndPutsTheCaretAtTheStartOfTheChosenOne) {
    EditorRecord& r = editor("first\r\nsecond\r\nthird");
    // Loaded beforehand, the dialog stays loaded for the test to read it afterwards.
    WDialogLoad(32120, 32120, n);
    ASSERT_EQ(WInfoError(1), 0);
    r.gotoLine = 2;
    plat::postMouse(*currentDialog()->field(1)->control, plat::MouseAction::Click, 5, 5);
    YYEditorCommand(n, CmdGotoLine);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(r.edit->selectionStart(), 6);
    EXPECT_EQ(r.edit->selectionEnd(), 6);
    EXPECT_EQ(WEditPos(1, editorControlToText(r, r.edit->selectionStart()) + 1), 2);
    ASSERT_NE(findDialogById(32120), nullptr);
    WDialogSelect(32120);
    std::string range;
    EXPECT_EQ(YYDialogGetString(1003, range), 0);
    EXPECT_EQ(range, "(1-3)");
    const Field& line = *currentDialog()->field(1002);
    EXPECT_EQ(line.record.minimum, 1);
    EXPECT_EQ(line.record.maximum, 3);
    // Cancel leaves the caret and the remembered line alone.
    r.edit->select(0, 0);
    plat::postMouse(*currentDialog()->field(2)->control, plat::MouseAction::Click, 5, 5);
    YYEditorCommand(n, CmdGotoLine);
    EXPECT_EQ(r.edit->selectionStart(), 0);
    EXPECT_EQ(r.gotoLine, 2);
}

}  // namespace

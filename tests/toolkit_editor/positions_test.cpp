// Positions, lines and writing into an editor: the text positions count a line break as two
// characters (one with raw positions), the lines are the text's own, wrapped or not.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/userinput.h"
#include "tests/harness/windowreads.h"
#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

int info(int code) {
    int v = -99;
    YYEditorInfo(WindowTable.currentWindow, code, v);
    return v;
}

class Positions : public Editor {};

TEST_F(Positions, ThreeLinesOfTwoLettersCountTheirBreaksTwice) {
    openChild();
    edit({.flags = 64});
    WEditPutText("ab\r\ncd\r\nef");
    EXPECT_EQ(info(14), 3);
    EXPECT_EQ(info(2), 10);
    EXPECT_EQ(WEditPos(2, 1), 1);
    EXPECT_EQ(WEditPos(2, 2), 5);
    EXPECT_EQ(WEditPos(2, 3), 9);
    EXPECT_EQ(WEditPos(2, 0), 0);
    EXPECT_EQ(WEditPos(2, 4), 0);
    EXPECT_EQ(WEditPos(1, 1), 1);
    EXPECT_EQ(WEditPos(1, 4), 1);  // the line feed of the first break
    EXPECT_EQ(WEditPos(1, 5), 2);
    EXPECT_EQ(WEditPos(1, 10), 3);
    EXPECT_EQ(WEditPos(5, 42), 42);
    EXPECT_EQ(WEditLineLength(1), 2);
    EXPECT_EQ(WEditLineLength(3), 2);  // the last line counts to the end of the text
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WEditLineLength(0), -1);
    EXPECT_EQ(WInfoError(1), 1118);
    EXPECT_EQ(WEditLineLength(4), -1);
    EXPECT_EQ(WInfoError(1), 1118);
}

TEST_F(Positions, RawPositionsCountABreakOnce) {
    openChild();
    edit({.flags = 65536});
    WEditPutText("ab\ncd\nef");
    EXPECT_EQ(info(2), 8);
    EXPECT_EQ(info(104), 1);
    EXPECT_EQ(WEditPos(2, 3), 7);
    EXPECT_EQ(WEditLineLength(1), 2);
    EXPECT_EQ(WEditLineLength(3), 2);
}

TEST_F(Positions, AWrappedLineIsOneLineOfItsFullLength) {
    openChild();
    edit({.flags = 1});
    const std::string longLine(600, 'w');
    WEditPutText(longLine + "\r\nnext");
    EXPECT_EQ(info(14), 2);
    EXPECT_EQ(WEditLineLength(1), 600);
    EXPECT_EQ(WEditPos(2, 2), 603);
    EXPECT_EQ(WEditPos(1, 603), 2);
    // The status line counts the same lines as Goto Line: "next" starts line 2.
    WEditSetPos(603);
    plat::processPendingEvents();
    EXPECT_EQ(harness::statusText(WindowTable.currentWindow, 1), "Line:2   Col:1");
}

TEST_F(Positions, WithoutEditorTheRoutinesReport1028) {
    openChild();
    EXPECT_EQ(WEditLineLength(1), -2);
    EXPECT_EQ(WInfoError(1), 1028);
    EXPECT_EQ(WEditPos(2, 1), 0);
    EXPECT_EQ(WInfoError(1), 1028);
    WEditPutText("x");
    EXPECT_EQ(WInfoError(1), 1028);
}

TEST_F(Positions, SetPosMovesTheCaret) {
    openChild();
    edit({});
    WEditPutText("ab\r\ncd\r\nef");  // text length 10
    struct Case {
        int start, position, options, caret;
    };
    const Case cases[] = {
        {1, 100, 0, 10},  // beyond the end: the text length, before the last character
        {1, 0, 0, 1},
        {1, 2, 2, 5},     // the start of line 2
        {1, 3, 2, 9},
        {6, 0, 3, 5},     // the start of the caret's line
        {6, 1, 3, 9},     // the start of the next line
        {5, 2, 1, 7},     // relative to the caret
        {5, -10, 1, 1},
    };
    for (const Case& c : cases) {
        WEditSetPos(c.start);
        WEditSetPos(c.position, c.options);
        EXPECT_EQ(info(4), c.caret) << c.position << " with " << c.options;
    }
    WEditPutText("");
    WEditSetPos(5);
    EXPECT_EQ(info(4), 1);
}

TEST_F(Positions, SetPosWithOption32PutsTheLineOnTop) {
    openChild();
    EditorRecord& r = edit({});
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    WEditPutText(text);
    WEditSetPos(150, 2 | 32);
    plat::processPendingEvents();
    EXPECT_EQ(info(9), 149);
    EXPECT_EQ(r.edit->firstVisibleParagraph(), 149);
}

TEST_F(Positions, PutTextPartInsertsReplacesAndDeletes) {
    openChild();
    EditorRecord& r = edit({});
    struct Case {
        const char* text;
        int position;
        int end;  // 0: none
        const char* after;
    };
    const Case cases[] = {
        {"X", 3, 0, "abXcdef"}, {"X", 0, 0, "Xabcdef"}, {"YZ", 2, 3, "aYZdef"}, {"", 2, 3, "adef"},
        {"+", 7, 0, "abcdef+"},
    };
    for (const Case& c : cases) {
        WEditPutText("abcdef");
        if (c.end) WEditPutTextPart(c.text, c.position, c.end);
        else WEditPutTextPart(c.text, c.position);
        EXPECT_EQ(r.edit->text(), c.after) << c.text << " at " << c.position;
    }
    // A line break counts two: deleting both of its characters joins the lines.
    WEditPutText("ab\r\ncd");
    WEditPutTextPart("", 3, 4);
    EXPECT_EQ(r.edit->text(), "abcd");
    WEditPutTextPart("!", 3);
    EXPECT_EQ(info(4), 4);  // the caret after the inserted text
}

TEST_F(Positions, ProtectedTextRefusesTheUsersEditsButNotTheToolkits) {
    openChild();
    EditorRecord& r = edit({.flags = 64});
    WEditPutText("open shut");
    plat::CharFormat locked;
    locked.protect = 1;
    r.edit->format(5, 9, locked);
    r.edit->select(6, 6);
    r.edit->setFocus();
    plat::postKey(*r.edit, plat::key::Delete);
    plat::processPendingEvents();
    EXPECT_EQ(r.edit->text(), "open shut");
    r.edit->select(1, 1);
    plat::postKey(*r.edit, plat::key::Delete);
    plat::processPendingEvents();
    EXPECT_EQ(r.edit->text(), "oen shut");
    WEditPutTextPart("SH", 5, 6);
    EXPECT_EQ(r.edit->text(), "oen SHut");
}

TEST_F(Positions, FormatTextWithOnlyAColourKeepsFaceSizeAndEffects) {
    openChild();
    EditorRecord& r = edit({.flags = 64, .font = 4, .size = 11});
    WEditPutText("abc def\r\nxyz");
    WEditFormatText(1, {.end = 3, .bold = 1, .size = 14});
    r.edit->select(2, 6);
    const int first = r.edit->firstVisibleParagraph();
    WEditFormatText(2, {.end = 5, .colour = 16512});
    const plat::CharFormat f = r.edit->formatAt(1);  // text position 2
    EXPECT_EQ(f.bold, 1);
    EXPECT_DOUBLE_EQ(f.points, 14);
    EXPECT_EQ(f.colour, 16512);
    EXPECT_EQ(r.edit->formatAt(0).colour, -1);
    EXPECT_EQ(r.edit->formatAt(4).colour, 16512);
    EXPECT_EQ(r.edit->formatAt(5).colour, -1);
    EXPECT_EQ(r.edit->formatAt(1).face, r.edit->formatAt(0).face);
    // The user's selection and view stay.
    EXPECT_EQ(r.edit->selectionStart(), 2);
    EXPECT_EQ(r.edit->selectionEnd(), 6);
    EXPECT_EQ(r.edit->firstVisibleParagraph(), first);
    // Without an end one character; an automatic colour removes it; the second line's start
    // lies two positions after the first line's end.
    WEditFormatText(10, {.underline = 1});
    EXPECT_EQ(r.edit->formatAt(8).underline, 1);
    EXPECT_EQ(r.edit->formatAt(9).underline, 0);
    WEditFormatText(2, {.end = 5, .colour = -1});
    EXPECT_EQ(r.edit->formatAt(1).colour, -1);
    EXPECT_EQ(WInfoError(1), 0);
}

// A format reaching past the end of the text formats up to the end, and text put into an empty
// last line afterwards takes it, as typed text would.
TEST_F(Positions, FormatTextPastTheEndReachesTextPutThere) {
    struct Case {
        const char* text;
        int start, end, put;
        const char* bold;  // per character of the text afterwards
    } cases[] = {
        {"abc def", 2, 20, 1, "000111111"},  // "XY" put before the formatted stretch
        {"", 1, 1, 1, "11"},                 // an empty text
        {"abc\r\n", 6, 6, 6, "000111"},      // the empty line after a line break
        {"abc", 4, 4, 4, "00000"},           // after the last letter the letter's format
    };
    for (const Case& c : cases) {
        openChild();
        EditorRecord& r = edit({.flags = 64});
        WEditPutText(c.text);
        WEditFormatText(c.start, {.end = c.end, .bold = 1});
        WEditPutTextPart("XY", c.put);
        std::string bold;
        for (int i = 0; i < r.edit->length(); ++i) bold += r.edit->formatAt(i).bold ? '1' : '0';
        EXPECT_EQ(bold, c.bold) << c.text << " " << c.start;
        EXPECT_EQ(WInfoError(1), 0);
        WindowCloseChild(child);
    }
}

// A font number names a face in a format change only where the format table has one; other
// numbers (the editor's 5 and 11 to 13 among them) leave the face.
TEST_F(Positions, FormatTextFontNumbersGiveTheirFaces) {
    openChild();
    EditorRecord& r = edit({.flags = 64, .font = 2});
    WEditPutText("abcdef");
    // The face a name gives (the desktop may substitute one of its own); empty: the face kept.
    std::string kept;
    const auto faceOf = [&](std::string_view name) {
        if (name.empty()) return kept;
        WEditFormatText(2, {.fontName = name});
        return r.edit->formatAt(1).face;
    };
    kept = faceOf("Times New Roman");
    const struct {
        int font;
        std::string_view name;
    } cases[] = {{0, "Arial"}, {1, "Lucida Console"}, {3, "Arial"}, {4, "Courier New"},
                 {6, "Lucida Console"}, {10, "Lucida Console"}, {5, ""}, {11, ""}, {13, ""}};
    for (const auto& c : cases) {
        WEditFormatText(1, {.fontName = "Times New Roman"});
        WEditFormatText(1, {.font = c.font});
        EXPECT_EQ(r.edit->formatAt(0).face, faceOf(c.name)) << c.font;
    }
    EXPECT_NE(faceOf("Lucida Console"), kept);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(Positions, FormatTextOnPlainTextReports1070) {
    openChild();
    edit({});
    WEditPutText("plain");
    WEditFormatText(1, {.end = 2, .bold = 1});
    EXPECT_EQ(WInfoError(1), 1070);
}

}  // namespace

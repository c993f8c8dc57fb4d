// Several files in one editor: the View items, switching that keeps each buffer's text,
// selection and modified state, closing a buffer, the 35-buffer limit, and the streams,
// selection and text routines underneath.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/editorsearch.h"
#include "toolkit/editor/weditpos.h"
#include "toolkit/editor/weditputtext.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> viewItems(const EditorRecord& r) {
    std::vector<std::string> out;
    for (int k = 0; r.menus[4] && k < r.menus[4]->count(); ++k)
        out.push_back((r.menus[4]->isChecked(k) ? "*" : "") + r.menus[4]->text(k));
    return out;
}

class EditorBuffers : public Editor {
protected:
    EditorRecord& editor(int flags = 64 | EdBuffers) {
        n = openChild();
        return edit({.flags = flags});
    }
    // A file of the test directory holding the text; its full path.
    static std::string file(const std::string& name, const std::string& text) {
        const std::string path = (fs::path(harness::testDirectory()) / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    int n = -1;
};

TEST_F(EditorBuffers, FilesGoIntoBuffersAndClosingTheMiddleOneShowsTheFormerThirdAsTheSecond) {
    EditorRecord& r = editor(EdBuffers);  // plain text
    const std::string a = file("a.txt", "alpha"), b = file("b.txt", "beta"), c = file("c.txt", "gamma");
    for (const std::string& f : {a, b, c}) WEditFile({.fileName = f});
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(r.bufferCount, 3);
    EXPECT_EQ(viewItems(r), (std::vector<std::string>{"&1 " + a, "&2 " + b, "*&3 " + c}));
    // Opening a file already held switches to its buffer.
    WEditFile({.fileName = b});
    EXPECT_EQ(r.bufferCount, 3);
    EXPECT_EQ(r.currentBuffer, 2);
    EXPECT_EQ(r.edit->text(), "beta");
    harness::takeSlot();
    YYEditorCommand(n, CmdClose);
    EXPECT_EQ(harness::takeSlot().value1, CmdClose);
    EXPECT_EQ(r.bufferCount, 2);
    EXPECT_EQ(r.currentBuffer, 2);
    EXPECT_EQ(r.edit->text(), "gamma");
    EXPECT_EQ(r.fileName, c);
    EXPECT_EQ(viewItems(r), (std::vector<std::string>{"&1 " + a, "*&2 " + c}));
    YYEditorCommand(n, CmdViewMenu + 1);
    EXPECT_EQ(r.edit->text(), "alpha");
    EXPECT_EQ(r.fileName, a);
}

// A file that does not load into a new buffer leaves the buffer without a name: a Save asks for
// one rather than writing the empty text over that file.
TEST_F(EditorBuffers, AFileThatDoesNotLoadLeavesItsBufferNamelessSoNoSaveEmptiesIt) {
    EditorRecord& r = editor();
    const std::string a = file("a.txt", "alpha");
    const std::string damaged = "{\\rtf1 a{\\pict\\bin900 xyz}}";
    const std::string bad = file("bad.rtf", damaged);
    WEditFile({.fileName = a});
    harness::answers().answerMessageBox(plat::ButtonOk);  // "Read Error"
    WEditFile({.fileName = bad});
    EXPECT_EQ(r.bufferCount, 2);
    EXPECT_EQ(r.fileName, "");
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    YYEditorSaveNow(false);
    std::ifstream in(bad, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), damaged);
}

// Every file has a buffer of its own and keeps its whole name through a switch: names that differ
// only in case are two files, and a path longer than 260 characters comes back whole, where a
// Save then writes.
TEST_F(EditorBuffers, EachFileKeepsItsOwnBufferUnderItsWholeName) {
    EditorRecord& r = editor(EdBuffers);
    const std::string lower = file("notes.txt", "lower"), upper = file("Notes.txt", "upper");
    fs::path deep;
    for (char c = 'a'; c < 'g'; ++c) deep /= std::string(50, c);
    fs::create_directories(fs::path(harness::testDirectory()) / deep);
    const std::string far = file((deep / "far.txt").string(), "far");
    ASSERT_GT(far.size(), 300u);
    for (const std::string& f : {lower, upper, far}) WEditFile({.fileName = f});
    EXPECT_EQ(r.bufferCount, 3);
    YYEditorBufferSelect(n, 2);
    EXPECT_EQ(r.edit->text(), "upper");
    EXPECT_EQ(r.fileName, upper);
    YYEditorBufferSelect(n, 3);
    EXPECT_EQ(r.fileName, far);
    WEditPutTextPart("very ", 1);
    EXPECT_EQ(YYEditorSave(n, false), 1);
    std::ifstream in(far, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "very far");
}

TEST_F(EditorBuffers, OpenUsesTheEmptyFirstBufferThenAddsAndSwitchesToAFileAlreadyHeld) {
    EditorRecord& r = editor();
    const std::string a = file("a.txt", "alpha"), b = file("b.txt", "beta");
    for (const std::string& f : {a, b, a}) {
        harness::answers().answerFile(f);
        YYEditorCommand(n, CmdOpen);
    }
    EXPECT_EQ(r.bufferCount, 2);
    EXPECT_EQ(r.currentBuffer, 1);
    EXPECT_EQ(r.edit->text(), "alpha");
    EXPECT_EQ(viewItems(r), (std::vector<std::string>{"*&1 " + a, "&2 " + b}));
    EXPECT_EQ(harness::takeSlot().value1, CmdViewMenu + 1);  // the last open only switched
}

// A file that does not load takes its new buffer back: the one before is current and checked
// again, its text never left the control and keeps its undo history.
TEST_F(EditorBuffers, AnOpenThatFailsLeavesTheBufferBeforeCurrentCheckedAndUndoable) {
    EditorRecord& r = editor();
    const std::string a = file("a.txt", "alpha"), bomb = file("bomb.rtf", "{\\rtf1 " + std::string(300, '{'));
    harness::answers().answerFile(a);
    YYEditorCommand(n, CmdOpen);
    r.edit->replace(0, 1, "A");
    ASSERT_TRUE(r.edit->canUndo());
    harness::takeSlot();
    harness::answers().answerFile(bomb);
    harness::answers().answerMessageBox(plat::ButtonOk);
    YYEditorCommand(n, CmdOpen);
    EXPECT_EQ(harness::answers().asked().back().title, "Read Error");
    EXPECT_EQ(harness::takeSlot().type, -1);
    EXPECT_EQ(r.bufferCount, 1);
    EXPECT_EQ(r.currentBuffer, 1);
    EXPECT_EQ(r.fileName, a);
    EXPECT_EQ(viewItems(r), (std::vector<std::string>{"*&1 " + a}));
    EXPECT_EQ(r.edit->text(), "Alpha");
    EXPECT_TRUE(r.edit->isModified());
    YYEditorCommand(n, CmdUndo);
    EXPECT_EQ(r.edit->text(), "alpha");
}

TEST_F(EditorBuffers, ASwitchRestoresTextSelectionAndModifiedStateWithAnEmptyUndoHistory) {
    EditorRecord& r = editor();
    WEditPutText("first line\r\nsecond");
    r.edit->select(2, 5);
    r.edit->replace(2, 5, "XYZ");  // an edit: modified, with something to undo
    r.edit->select(3, 8);
    ASSERT_TRUE(r.edit->isModified());
    r.gotoLine = 2;  // the last Goto Line number
    YYEditorCommand(n, CmdNew);
    EXPECT_EQ(r.currentBuffer, 2);
    EXPECT_EQ(r.edit->text(), "");
    EXPECT_FALSE(r.edit->isModified());
    EXPECT_EQ(viewItems(r), (std::vector<std::string>{"&1 Untitled", "*&2 Untitled"}));
    // The window's Goto Line number goes on with the new buffer, then travels with each.
    EXPECT_EQ(r.gotoLine, 2);
    r.gotoLine = 5;
    YYEditorCommand(n, CmdViewMenu + 1);
    EXPECT_EQ(r.gotoLine, 2);
    EXPECT_EQ(r.edit->text(), "fiXYZ line\nsecond");
    EXPECT_EQ(r.edit->selectionStart(), 3);
    EXPECT_EQ(r.edit->selectionEnd(), 8);
    EXPECT_TRUE(r.edit->isModified());
    EXPECT_EQ(r.changed, 1);
    EXPECT_FALSE(r.edit->canUndo());
    // The empty buffer comes back as it was left.
    YYEditorCommand(n, CmdViewMenu + 2);
    EXPECT_EQ(r.edit->text(), "");
    EXPECT_FALSE(r.edit->isModified());
    EXPECT_EQ(r.gotoLine, 5);
}

TEST_F(EditorBuffers, TheTenthAndLastItemsTakeLettersAndAThirtySixthFileIsRefused) {
    EditorRecord& r = editor();
    for (int k = 2; k <= kEditorBuffers; ++k) YYEditorCommand(n, CmdNew);
    EXPECT_EQ(r.bufferCount, 35);
    const std::vector<std::string> items = viewItems(r);
    EXPECT_EQ(items[8], "&9 Untitled");
    EXPECT_EQ(items[9], "&A Untitled");
    EXPECT_EQ(items[34], "*&Z Untitled");
    YYEditorCommand(n, CmdNew);  // nothing
    EXPECT_EQ(r.bufferCount, 35);
    WEditFile({.fileName = file("more.txt", "x")});
    EXPECT_EQ(WInfoError(1), 1068);
    EXPECT_EQ(r.bufferCount, 35);
}

TEST_F(EditorBuffers, StreamsAndTextRoutinesOfTheCurrentEditor) {
    EditorRecord& r = editor(0);
    WEditPutText("ab\r\ncd");
    int size = 0;
    YYEditorStreamSize(size);
    EXPECT_EQ(size, 6);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    YYEditorStreamToMemory(bytes.data());
    EXPECT_EQ(bytes, "ab\r\ncd");
    const std::string other = "x\r\ny\r\nz";
    YYEditorStreamFromMemory(static_cast<int>(other.size()), other.data());
    EXPECT_EQ(r.edit->text(), "x\ny\nz");
    std::string text;
    YYEditorGetText(100, text);
    EXPECT_EQ(text, "x\r\ny\r\nz");
    EXPECT_EQ(WInfoError(1), 0);
    YYEditorGetText(4, text);
    EXPECT_EQ(text, "x\r\n");
    EXPECT_EQ(WInfoError(1), 1023);
    YYEditorGetTextRange(3, 3, text);
    EXPECT_EQ(text, "y\r");
    YYEditorSelectRange(3, 7);  // text positions: "y" to "z"
    EXPECT_EQ(r.edit->selectionStart(), 2);
    EXPECT_EQ(r.edit->selectionEnd(), 5);
    YYEditorSetModified(0, 1);
    EXPECT_TRUE(r.edit->isModified());
    EXPECT_EQ(r.changed, 1);
    YYEditorBufferPick(1);
    EXPECT_EQ(WInfoError(1), 1067);  // not a multi-buffer editor
}

// The other offered operations: the caret and the first visible line, the undo history, the
// current buffer's filter index, the find and replace texts read back, the conversion of text
// positions, and closing the current buffer.
TEST_F(EditorBuffers, TheOfferedCaretUndoSearchTextAndBufferOperations) {
    EditorRecord& r = editor();
    std::string text;
    for (int k = 1; k <= 60; ++k) text += "line " + std::to_string(k) + "\r\n";
    WEditPutText(text);
    YYEditorSetCaret(16);  // text positions count a break twice: "line 3" begins at 16
    EXPECT_EQ(r.edit->selectionStart(), 14);
    YYEditorScrollToLine(40);
    EXPECT_EQ(r.edit->firstVisibleParagraph(), 40);
    int first = 0, second = 0;
    YYEditorTextToControl(16, 25, first, second);
    EXPECT_EQ(first, 14);
    EXPECT_EQ(second, 22);

    const std::string before = r.edit->text();
    WEditPutTextPart("X", 1);
    WEditPutTextPart("Y", 1);
    YYEditorUndoControl(3, 2);
    EXPECT_EQ(r.edit->text(), before);
    YYEditorUndoControl(4, -1);  // once
    EXPECT_EQ(r.edit->text(), "X" + before);
    YYEditorUndoControl(2, 0);
    YYEditorUndoControl(3, 1);
    EXPECT_EQ(r.edit->text(), "X" + before);  // nothing left to undo

    YYEditorSetFilterIndex(3);
    EXPECT_EQ(r.filterIndex[static_cast<std::size_t>(r.currentBuffer)], 3);
    YYEditorSetSearchText(1, "line 7");
    YYEditorSetSearchText(2, "row 7");
    int length = 0;
    std::string read;
    YYEditorInfoText(n, 1, read, length);
    EXPECT_EQ(read, "line 7");
    EXPECT_EQ(length, 6);
    YYEditorInfoText(n, 2, read, length);
    EXPECT_EQ(read, "row 7");

    const std::string a = file("a.txt", "alpha");
    WEditFile({.fileName = a});
    ASSERT_EQ(r.bufferCount, 2);
    YYEditorCloseBuffer(true);
    EXPECT_EQ(r.bufferCount, 1);
}

}  // namespace

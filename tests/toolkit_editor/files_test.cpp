// An editor's files: loading plain and rich text, the lock an editable editor keeps, saving with
// its backup and its failures, the save question, and printing into PDF files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/windows/userinput.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_editor/editorfixture.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editorprint.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/rtfreader.h"
#include "toolkit/editor/weditputtext.h"

namespace {

namespace fs = std::filesystem;

std::string path(const std::string& name) { return (fs::path(harness::testDirectory()) / name).string(); }

void writeFile(const std::string& name, const std::string& bytes) { harness::writeFileBytes(path(name), bytes); }
std::string readFile(const std::string& name) { return harness::fileBytes(path(name)); }
int pdfPages(const std::string& name) {
    const std::string pages = harness::pdfInfoField(path(name), "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

// Whether some other program could take the file for writing (an exclusive lock).
bool othersMayLock(const std::string& name) {
    const int fd = ::open(path(name).c_str(), O_RDONLY);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) ::close(fd);
    return free;
}

class EditorFiles : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        textPrintSlotsReset();
    }
    // A new editor window loading the file (empty: none).
    EditorRecord& editor(int flags, const std::string& file = {}, int size = 12) {
        openChild();
        return edit({.fileName = file, .flags = flags, .size = size});
    }
    std::vector<std::string> askedTitles() const {
        std::vector<std::string> t;
        for (const auto& q : harness::answers().asked()) t.push_back(q.title);
        return t;
    }
};

TEST_F(EditorFiles, LoadingTakesRichTextByNameOrHeaderAndCleansPlainText) {
    struct Case {
        const char* name;
        std::string bytes;
        bool rich;           // a rich-text editor
        std::string text;    // what the control then holds
        bool boldStart = false;
    };
    const std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0{\\b bold} plain}";
    const std::vector<Case> cases = {
        {"capitals.RTF", rtf, true, "bold plain", true},
        {"header.dat", rtf, true, "bold plain", true},
        {"source.rtf", rtf, false, rtf},
        {"notrtf.rtf", "{\\rtx no", false, "{\\rtx no"},
        {"zeros.txt", std::string("a\0b\0", 4), false, "a b "},
        {"mark.txt", "line\r\nend\x1A", true, "line\nend"},
        {"inner.txt", "a\x1A" "b", false, "a\x1A" "b"},
        {"latin.txt", "caf\xE9 \x80", false, "caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        writeFile(c.name, c.bytes);
        EditorRecord& r = editor(c.rich ? 64 : 0, c.name);
        EXPECT_EQ(r.edit->text(), c.text) << c.name;
        EXPECT_EQ(r.edit->formatAt(0).bold, c.boldStart ? 1 : 0) << c.name;
        EXPECT_FALSE(r.edit->isModified()) << c.name;
        EXPECT_EQ(r.changed, 0) << c.name;
    }
    EXPECT_TRUE(harness::answers().asked().empty());
}

TEST_F(EditorFiles, AMissingOrUnreadableFileIsToldAndTheTextStays) {
    // A first load of a quiet editor says nothing.
    EditorRecord& quiet = editor(16777216 + 64, "missing.txt");
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_EQ(quiet.fileName, path("missing.txt"));

    harness::answers().answerMessageBox(plat::ButtonOk);
    EditorRecord& r = editor(64, "missing.txt");
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Open Error");
    EXPECT_EQ(harness::answers().asked()[0].text, "No such file or directory\n" + path("missing.txt"));

    // Loading a rich file that refuses itself keeps the text the editor had.
    WEditPutText("kept");
    writeFile("bomb.rtf", "{\\rtf1 " + std::string(1000, '{'));
    harness::answers().answerMessageBox(plat::ButtonOk);
    WEditFile({.fileName = "bomb.rtf"});
    ASSERT_EQ(harness::answers().asked().size(), 2u);
    EXPECT_EQ(harness::answers().asked()[1].title, "Read Error");
    EXPECT_EQ(r.edit->text(), "kept");
    EXPECT_TRUE(r.fileName.empty());
    EXPECT_TRUE(othersMayLock("bomb.rtf"));
}

TEST_F(EditorFiles, AnEditableEditorHoldsItsFileSharedAndAReadOnlyOneNot) {
    writeFile("edit.txt", "text");
    writeFile("view.txt", "text");
    EditorRecord& editable = editor(0, "edit.txt");
    editor(4, "view.txt");
    EXPECT_FALSE(othersMayLock("edit.txt"));
    EXPECT_TRUE(othersMayLock("view.txt"));
    // Others may still read it, and after a save the new file is held.
    EXPECT_EQ(readFile("edit.txt"), "text");
    WindowSelect(editable.window);
    WEditPutText("changed");
    ASSERT_EQ(YYEditorSave(editable.window, false), 1);
    EXPECT_EQ(readFile("edit.txt"), "changed");
    EXPECT_FALSE(othersMayLock("edit.txt"));
    YYEditorLockRelease(editable.window);
    EXPECT_TRUE(othersMayLock("edit.txt"));
}

TEST_F(EditorFiles, PlainFilesComeBackByteForByte) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"utf8.txt", "caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2\r\nzweite Zeile\r\n"},
        {"cp1252.txt", "caf\xE9 \x80 \xA0nbsp\r\nline\r\n"},
        {"unix.txt", "one\ntwo\n"},
    };
    for (const auto& [name, bytes] : files) {
        writeFile(name, bytes);
        EditorRecord& r = editor(64, name);
        r.edit->setModified(true);
        EXPECT_EQ(YYEditorSave(r.window, false), 1) << name;
        EXPECT_EQ(readFile(name), bytes) << name;
    }
}

TEST_F(EditorFiles, SaveAsWritesRichTextOnlyUnderAnRtfNameWithItsBackup) {
    writeFile("old.rtf", "old rich");
    writeFile("old.txt", "old plain");
    EditorRecord& r = editor(64 + 131072);
    WEditPutText("first\r\nsecond");
    WEditFormatText(1, {.end = 5, .bold = 1});
    harness::takeSlot();
    harness::answers().answerFile(path("old.txt"));
    harness::answers().answerMessageBox(plat::ButtonYes);  // replace it
    YYEditorCommand(r.window, CmdSaveAs);
    EXPECT_EQ(readFile("old.txt"), "first\r\nsecond");
    EXPECT_EQ(readFile("old.txt.bak"), "old plain");
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, CmdSaveAs);

    harness::answers().answerFile(path("old.rtf"));
    harness::answers().answerMessageBox(plat::ButtonYes);
    YYEditorCommand(r.window, CmdSaveAs);
    const std::string rich = readFile("old.rtf");
    EXPECT_EQ(rich.rfind("{\\rtf1", 0), 0u);
    const RtfReadResult back = readRtf(rich);
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(back.paragraphs[0].runs[0].bold);
    EXPECT_EQ(back.paragraphs[0].runs[0].text, "first");
    EXPECT_EQ(readFile("old.rtf.bak"), "old rich");
    EXPECT_EQ(r.fileName, path("old.rtf"));
    // Cancelled: nothing is written and no message goes out.
    harness::takeSlot();
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    YYEditorCommand(r.window, CmdSaveAs);
    EXPECT_EQ(harness::takeSlot().type, -1);
}

// Save As proposes the text's own file, and the chosen name tells the format: a text file shown
// in a rich-text editor stays plain text under its own name whatever type the dialog shows, and
// becomes rich text under a bare name that takes the rich type's suffix.
TEST_F(EditorFiles, SaveAsProposesTheTextsOwnFileAndItsNameTellsTheFormat) {
    writeFile("notes.DAT", "plain words\r\n");
    EditorRecord& r = editor(64, "notes.DAT");
    harness::answers().answerFileAsProposed();
    harness::answers().answerMessageBox(plat::ButtonYes);  // replace it
    YYEditorCommand(r.window, CmdSaveAs);
    ASSERT_EQ(harness::answers().asked().size(), 2u);  // the dialog, then the replace question
    EXPECT_EQ(harness::answers().asked()[0].title, "Save As");
    EXPECT_EQ(harness::answers().asked()[0].text, path("notes.DAT"));
    EXPECT_EQ(harness::answers().asked()[0].filter, "Rich Text Files (*.RTF)");
    EXPECT_EQ(readFile("notes.DAT"), "plain words\r\n");
    EXPECT_EQ(r.fileName, path("notes.DAT"));

    harness::answers().answerFile(plat::FileAnswer{true, {path("notes")}, 1});
    YYEditorCommand(r.window, CmdSaveAs);
    const RtfReadResult back = readRtf(readFile("notes.rtf"));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.paragraphs.at(0).runs.at(0).text, "plain words");
    EXPECT_EQ(r.fileName, path("notes.rtf"));
}

// A file keeps the format it was read in when saved without the dialog, whatever its name; Save
// As writes the format its name tells, over the text's own file too, asking only whether to
// replace the file.
TEST_F(EditorFiles, SaveKeepsTheFormatReadAndSaveAsWritesTheFormatOfTheName) {
    writeFile("story.txt", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0{\\b bold} plain}");
    EditorRecord& r = editor(64, "story.txt");
    WEditPutTextPart("more ", 1);
    EXPECT_EQ(YYEditorSave(r.window, false), 1);
    EXPECT_TRUE(readFile("story.txt").starts_with("{\\rtf")) << readFile("story.txt");

    harness::answers().clear();
    harness::answers().answerFile(path("story.txt"));
    harness::answers().answerMessageBox(plat::ButtonYes);  // replace it
    EXPECT_EQ(YYEditorSave(r.window, true), 1);
    EXPECT_EQ(askedTitles(), (std::vector<std::string>{"Save As", "Save As"}));
    EXPECT_EQ(readFile("story.txt"), "more bold plain");
}

// The offered save of the current editor, with the backup switched on and off by the toolkit.
TEST_F(EditorFiles, SaveNowWritesTheFileAndTheBackupOnlyWhileItIsOn) {
    writeFile("notes.txt", "first version");
    EditorRecord& r = editor(0, "notes.txt");
    YYEditorBackup(true);
    EXPECT_NE(r.flags & EdBackup, 0);
    WEditPutText("second version");
    YYEditorSaveNow(false);
    EXPECT_EQ(readFile("notes.txt"), "second version");
    EXPECT_EQ(readFile("notes.txt.bak"), "first version");
    YYEditorBackup(false);
    EXPECT_EQ(r.flags & EdBackup, 0);
    WEditPutText("third version");
    YYEditorSaveNow(false);
    EXPECT_EQ(readFile("notes.txt"), "third version");
    EXPECT_EQ(readFile("notes.txt.bak"), "first version");
}

TEST_F(EditorFiles, ARefusedSaveIsToldAndTheOldFileKeepsEveryByte) {
    writeFile("locked.txt", "old content");
    ::chmod(path("locked.txt").c_str(), 0444);  // read-only even for an administrator
    EditorRecord& r = editor(0, "locked.txt");
    WEditPutTextPart("new ", 1);
    harness::answers().answerMessageBox(plat::ButtonOk);
    EXPECT_EQ(YYEditorSave(r.window, false), 0);
    ASSERT_EQ(askedTitles(), std::vector<std::string>{"Open Error"});
    EXPECT_EQ(harness::answers().asked()[0].text, "Permission denied\n" + path("locked.txt"));
    EXPECT_EQ(readFile("locked.txt"), "old content");
    EXPECT_TRUE(r.edit->isModified());
    EXPECT_EQ(fs::directory_entry(path("locked.txt")).exists(), true);
    EXPECT_TRUE(othersMayLock("locked.txt"));  // let go for the save, which could not open it

    // A folder that takes no new file (an administrator's saves are not refused there).
    if (::geteuid() != 0) {
        harness::answers().clear();
        fs::create_directory(path("shared"));
        writeFile("shared/notes.txt", "old notes");
        ::chmod(path("shared").c_str(), 0555);
        r.fileName = path("shared/notes.txt");
        harness::answers().answerMessageBox(plat::ButtonOk);
        EXPECT_EQ(YYEditorSave(r.window, false), 0);
        ASSERT_EQ(askedTitles(), std::vector<std::string>{"Open Error"});
        EXPECT_EQ(harness::answers().asked()[0].text, "Permission denied\n" + path("shared/notes.txt"));
        EXPECT_EQ(readFile("shared/notes.txt"), "old notes");
        ::chmod(path("shared").c_str(), 0755);
    }
    // A folder that is not there takes no new file either.
    harness::answers().clear();
    r.fileName = path("nowhere/new.txt");
    harness::answers().answerMessageBox(plat::ButtonOk);
    EXPECT_EQ(YYEditorSave(r.window, false), 0);
    ASSERT_EQ(askedTitles(), std::vector<std::string>{"Open Error"});
    EXPECT_EQ(harness::answers().asked()[0].text, "No such file or directory\n" + path("nowhere/new.txt"));

    // A write that fails on the way (a file size limit makes the disk "full"): the old file stays
    // whole and is held again, as after every save that opened it.
    writeFile("big.txt", "old big");
    r.fileName = path("big.txt");
    WEditPutText(std::string(5000, 'x'));
    harness::answers().clear();
    harness::answers().answerMessageBox(plat::ButtonOk);
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int saved = YYEditorSave(r.window, false);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(askedTitles(), std::vector<std::string>{"Write Error"});
    EXPECT_EQ(readFile("big.txt"), "old big");
    EXPECT_FALSE(othersMayLock("big.txt"));
}

TEST_F(EditorFiles, TheSaveQuestionNamesTheFileAndYesSavesBeforeClosing) {
    EditorRecord& r = editor(64);
    WEditPutTextPart("unsaved", 1);
    harness::takeSlot();
    harness::answers().answerMessageBox(plat::ButtonYes);
    harness::answers().answerFile(path("named.txt"));
    YYEditorCommand(r.window, CmdExit);
    ASSERT_EQ(harness::answers().asked().size(), 2u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Report");
    EXPECT_EQ(harness::answers().asked()[0].text, "Save changes?");
    EXPECT_EQ(readFile("named.txt"), "unsaved");
    EXPECT_EQ(harness::takeSlot().type, CloseRequest);
    // Nothing changed since: no question.
    YYEditorCommand(r.window, CmdExit);
    EXPECT_EQ(harness::answers().asked().size(), 2u);
    EXPECT_EQ(harness::takeSlot().type, CloseRequest);
}

TEST_F(EditorFiles, OpenLoadsTheChosenFileAndKeepsTheOldTextWhenItCannot) {
    writeFile("first.txt", "first");
    writeFile("second.txt", "second");
    EditorRecord& r = editor(64, "first.txt");
    harness::takeSlot();
    // A bare name takes the suffix of the type chosen.
    harness::answers().answerFile(plat::FileAnswer{true, {path("second")}, 2});
    YYEditorCommand(r.window, CmdOpen);
    EXPECT_EQ(r.edit->text(), "second");
    EXPECT_EQ(r.fileName, path("second.txt"));
    EXPECT_EQ(harness::takeSlot().value1, CmdOpen);
    EXPECT_TRUE(othersMayLock("first.txt"));
    EXPECT_FALSE(othersMayLock("second.txt"));
    // A file the reader refuses: the text and the name of the file it came from stay; that file
    // was let go for the open and stays so.
    writeFile("bomb.rtf", "{\\rtf1 " + std::string(300, '{'));
    harness::answers().answerFile(path("bomb.rtf"));
    harness::answers().answerMessageBox(plat::ButtonOk);
    YYEditorCommand(r.window, CmdOpen);
    EXPECT_EQ(harness::answers().asked().back().title, "Read Error");
    EXPECT_EQ(r.edit->text(), "second");
    EXPECT_EQ(r.fileName, path("second.txt"));
    EXPECT_TRUE(othersMayLock("second.txt"));
    EXPECT_EQ(harness::takeSlot().type, -1);
}

// A filter list the program gives, in its own separator, is what the Open and Save As dialogs
// offer, with its second type shown first when the program asks for it.
TEST_F(EditorFiles, TheProgramsFilterListIsOfferedByTheFileDialogs) {
    writeFile("first.txt", "first");
    writeFile("data.dat", "data");
    openChild();
    EditorRecord& r = edit({.fileName = path("first.txt"), .flags = 64,
                            .filters = "Data Files (*.DAT);*.dat;Text Files (*.TXT);*.txt;", .filterIndex = 2});
    harness::takeSlot();
    harness::answers().answerFile(plat::FileAnswer{true, {path("data")}, 1});
    YYEditorCommand(r.window, CmdOpen);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].filter, "Text Files (*.TXT)");
    EXPECT_EQ(r.fileName, path("data.dat"));  // the bare name took the chosen type's suffix
    EXPECT_EQ(r.edit->text(), "data");
    harness::answers().answerFileAsProposed();
    harness::answers().answerMessageBox(plat::ButtonYes);  // replace it
    YYEditorCommand(r.window, CmdSaveAs);
    EXPECT_EQ(harness::answers().asked().at(1).filter, "Data Files (*.DAT)");
}

// The report's rich text goes through the control and back: every format the writer knows.
TEST_F(EditorFiles, RichTextRoundTripsThroughTheControl) {
    EditorRecord& r = editor(64);
    std::vector<plat::Paragraph> in(4);
    plat::TextRun bold{"Bold {x}", "Liberation Serif", 14, true};
    plat::TextRun coloured{"caf\xC3\xA9 \xE2\x82\xAC \xE6\xBC\xA2\tafter", "Liberation Sans", 9, false, true, true};
    coloured.colour = 128 + 64 * 256;
    coloured.background = 0x00FFFF;
    plat::TextRun locked{"locked", "Liberation Mono", 10};
    locked.protect = true;
    in[0].runs = {bold, coloured};
    in[1].runs = {locked};
    in[1].alignment = plat::Alignment::Centre;
    in[2].runs = {plat::TextRun{"point", "Liberation Sans", 12}};
    in[2].bullet = true;
    in[3].runs = {plat::TextRun{"right", "Liberation Sans", 12}};
    in[3].alignment = plat::Alignment::Right;
    r.edit->setParagraphs(in);
    r.fileName = path("round.rtf");
    ASSERT_EQ(YYEditorSave(r.window, false), 1);
    EditorRecord& back = editor(64, "round.rtf");
    EXPECT_EQ(back.edit->paragraphs(), in);
    // Another program's reader sees the same text and formats.
    const std::string html = harness::commandOutput("unrtf --html '" + path("round.rtf") + "'");
    EXPECT_NE(html.find("<b>Bold {x}</b>"), std::string::npos) << html;
    EXPECT_NE(html.find("caf&eacute; &euro; &#28450;"), std::string::npos) << html;
    EXPECT_NE(html.find("#804000"), std::string::npos) << html;
    EXPECT_NE(html.find("Liberation Mono"), std::string::npos) << html;
}

TEST_F(EditorFiles, PrintingPaginatesTheTextAndTheSelectionStartsItsOwnPage) {
    EditorRecord& r = editor(0, {}, 12);
    std::string text;
    for (int line = 1; line <= 300; ++line) text += "Line " + std::to_string(line) + "\r\n";
    text += "SELECTED";
    WEditPutText(text);
    plat::PageSetupAnswer page;
    page.confirmed = true;
    page.printer = path("all.pdf");
    page.left = page.top = page.right = page.bottom = 2540;  // an inch
    harness::answers().answerPageSetup(page);
    harness::takeSlot();
    YYEditorCommand(r.window, CmdPrint);
    EXPECT_EQ(harness::takeSlot().value1, CmdPrint);
    // A4 less two inches leaves 697 points; a 12-point line takes between 12 and 16 points:
    // between 43 and 58 of the 301 lines on a page.
    const int pages = pdfPages("all.pdf");
    EXPECT_GE(pages, 6);
    EXPECT_LE(pages, 7);
    EXPECT_NE(harness::commandOutput("pdfinfo '" + path("all.pdf") + "'").find("Untitled"), std::string::npos);
    // Every line once, in order, whole: none is drawn again across a page break.
    std::istringstream printed(harness::commandOutput("pdftotext -layout '" + path("all.pdf") + "' -"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(printed, l);) {
        l.erase(0, l.find_first_not_of(" \f"));
        if (!l.empty()) lines.push_back(l);
    }
    ASSERT_EQ(lines.size(), 301u);
    for (int line = 1; line <= 300; ++line) EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "Line " + std::to_string(line));

    r.edit->select(r.edit->length() - 8, r.edit->length());
    page.printer = path("selection.pdf");
    harness::answers().answerPageSetup(page);
    YYEditorCommand(r.window, CmdPrintSelection);
    EXPECT_EQ(pdfPages("selection.pdf"), 1);
    const std::string selection = harness::commandOutput("pdftotext '" + path("selection.pdf") + "' -");
    EXPECT_EQ(selection.substr(0, selection.find_first_of("\n\f")), "SELECTED");

    // Cancelled set-up: nothing printed, nothing sent.
    harness::takeSlot();
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYEditorCommand(r.window, CmdPrint);
    EXPECT_EQ(harness::takeSlot().type, -1);
}

// A text printed over several pages puts every line once, in order, a page going on with the line
// after the last one of the page before: nothing is printed again at the top of a page.
TEST_F(EditorFiles, PrintingRunsTheLinesOnFromPageToPageEachOnce) {
    EditorRecord& r = editor(0, {}, 12);
    std::string text = "Title\r\nHEAD A B\r\n";
    for (int row = 1; row <= 120; ++row) text += "Row " + std::to_string(row) + "\r\n";
    WEditPutText(text);
    textPrintSlot(0).names.device = path("table.pdf");
    int failed = -1;
    YYEditorPrintRange(-1, 0, failed, "Table");
    ASSERT_EQ(failed, 0);
    std::vector<std::string> lines;
    int pages = 1;
    std::istringstream printed(harness::commandOutput("pdftotext -layout '" + path("table.pdf") + "' -"));
    for (std::string l; std::getline(printed, l);) {
        for (; !l.empty() && l[0] == '\f'; l.erase(0, 1)) ++pages;
        l.erase(0, l.find_first_not_of(' '));
        if (!l.empty()) lines.push_back(l);
    }
    EXPECT_GE(pages, 3);
    ASSERT_EQ(lines.size(), 122u);
    EXPECT_EQ(lines[0], "Title");
    EXPECT_EQ(lines[1], "HEAD A B");
    for (int row = 1; row <= 120; ++row) EXPECT_EQ(lines[static_cast<std::size_t>(row + 1)], "Row " + std::to_string(row));
    (void)r;
}

TEST_F(EditorFiles, PrintingARangeNeedsNoDialogAndTakesTheGivenName) {
    EditorRecord& r = editor(0);
    WEditPutText("first line\r\nsecond line");
    textPrintSlot(0).names.device = path("range.pdf");
    int failed = -1;
    YYEditorPrintRange(13, 18, failed, "Range test");
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_NE(harness::commandOutput("pdfinfo '" + path("range.pdf") + "'").find("Range test"), std::string::npos);
    const std::string printed = harness::commandOutput("pdftotext '" + path("range.pdf") + "' -");
    EXPECT_EQ(printed.substr(0, printed.find_first_of("\n\f")), "second");
    (void)r;
}

TEST_F(EditorFiles, NoPrinterGivesPrintError) {
    EditorRecord& r = editor(0);
    WEditPutText("text");
    plat::PageSetupAnswer page;
    page.confirmed = true;
    page.printer = path("no folder/out.pdf");
    harness::answers().answerPageSetup(page);
    harness::answers().answerMessageBox(plat::ButtonOk);
    harness::takeSlot();
    YYEditorCommand(r.window, CmdPrint);
    EXPECT_EQ(askedTitles(), (std::vector<std::string>{"Page Setup", "Print Error"}));
    EXPECT_EQ(harness::answers().asked()[1].text, "Unable to print text");
    EXPECT_FALSE(std::filesystem::exists(path("no folder/out.pdf")));
    EXPECT_EQ(harness::takeSlot().type, -1);

    // A print file that cannot take the finished document (a folder holds its name) is no print
    // either: told the same way, and the program is not told it printed.
    std::filesystem::create_directories(path("taken.pdf/inside"));
    harness::answers().clear();
    page.printer = path("taken.pdf");
    harness::answers().answerPageSetup(page);
    harness::answers().answerMessageBox(plat::ButtonOk);
    YYEditorCommand(r.window, CmdPrint);
    EXPECT_EQ(askedTitles(), (std::vector<std::string>{"Page Setup", "Print Error"}));
    EXPECT_EQ(harness::takeSlot().type, -1);
    EXPECT_FALSE(std::filesystem::exists(path("taken.pdf.partial")));
}

TEST_F(EditorFiles, PageValuesConvertBetweenUnitsAndOrientations) {
    PageSetupRecord& p = textPrintSlot(0);
    p.inches = true;
    p.paperWidth = 8500, p.paperHeight = 11000;
    p.left = p.right = 1000, p.top = 500, p.bottom = 1500;
    p.deviceMode.orientation = 1;
    int v = 0;
    YYTextPageGet(1, v, 0);
    EXPECT_EQ(v, 468);  // 6.5 inches
    YYTextPageGet(37, v, 0);
    EXPECT_EQ(v, 108);
    YYTextPageSet(1, 360, 0);  // 5 inches wide: the right margin takes the rest
    EXPECT_EQ(p.right, 2500);
    // Landscape exchanges the paper's sides, and with 3 the margin differences when across < down.
    YYTextPageSet(36, 72, 0);
    YYTextPageSet(5, 3, 0);
    EXPECT_EQ(p.paperWidth, 11000);
    EXPECT_EQ(p.paperHeight, 8500);
    EXPECT_EQ(p.right, 1000 + 1000);  // left + (bottom - top)
    EXPECT_EQ(p.bottom, 500 + 0);     // top + (right - left)
    YYTextPageGet(5, v, 0);
    EXPECT_EQ(v, 1);
    // Millimetres by the factor 2.54065, truncated.
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    int result = 0;
    YYTextPageSetup(2, 0, result);
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(p.inches);
    EXPECT_EQ(p.paperWidth, 27947);  // 11000 x 2.54065 = 27947.15
    EXPECT_EQ(p.left, 2540);         // 1000 x 2.54065 = 2540.65
    std::vector<char> name(40, 'x');
    YYPrinterNameByIndex(8, name);
    EXPECT_EQ(std::string(name.data(), name.size()).substr(0, textPrintSlot(1).names.device.size()),
              textPrintSlot(1).names.device);
}

}  // namespace

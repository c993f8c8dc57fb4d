// The headless harness itself: screen, fonts, isolation and scripted answers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <filesystem>

#include "platform/qt/qtfonts.h"
#include "platform/windows/application.h"
#include "tests/harness/guiharness.h"

namespace {

// Checks what the other GUI tests rest on: a fixed offscreen screen, known fonts, a private
// directory for each test, and dialogs answered from a script instead of by a user. Answers are
// queued first and taken from the front as the program asks; each question is recorded for the
// test to read afterwards. A question with no fitting answer is reported as a failure and gets a
// cancelling result, so the caller carries on. The last test uses a script object of its own,
// whose failures go into a list rather than to the test framework.
TEST(Harness, SimulatesTheScreenAtScaleOne) {
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    const plat::ScreenInfo s = plat::screenInfo();
    EXPECT_EQ(s.width, 1366);
    EXPECT_EQ(s.height, 768);
    EXPECT_EQ(s.logicalDpiY, 96);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    EXPECT_EQ(plat::screenCount(), 1);
}

TEST(Harness, MapsTheResourceFacesToTheLiberationFonts) {
    EXPECT_EQ(plat::mappedFace("MS Shell Dlg"), "Liberation Sans");
    EXPECT_EQ(plat::mappedFace("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(plat::mappedFace("Arial"), "Liberation Sans");
    EXPECT_EQ(plat::mappedFace("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(plat::mappedFace("Courier New"), "Liberation Mono");
    // The face is really there, not a fallback.
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        plat::FontSpec spec;
        spec.face = face;
        // QFontInfo tells which font was really matched, while the QFont itself would only repeat
        // the family asked for.
        EXPECT_EQ(QFontInfo(plat::qtFont(spec)).family().toStdString(), plat::mappedFace(face));
    }
}

TEST(Harness, GivesEachTestItsOwnDirectoryAndHome) {
    const std::string& dir = harness::testDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir));
    EXPECT_EQ(std::string(std::getenv("HOME")), dir);
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), dir + "/.config");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/.config"));
    // The iterator doesn't descend into subdirectories, so the count is of direct entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // only .config
}

TEST(Harness, AnUnscriptedDialogFailsTheTestInsteadOfBlocking) {
    plat::MessageBoxRequest r;
    r.title = "Question";
    r.text = "Save?";
    r.buttons = {plat::ButtonYes, plat::ButtonNo, plat::ButtonCancel};
    int answer = 0;
    // The macro passes only if the statement raises exactly one non-fatal failure containing this
    // text. The failure being non-fatal, the call still returns and its answer can be checked
    // below.
    EXPECT_NONFATAL_FAILURE(answer = plat::answers().messageBox(r),
                            "no scripted answer for the message box \"Question\": \"Save?\"");
    EXPECT_EQ(answer, plat::ButtonCancel);
    plat::FileRequest f;
    f.title = "Open";
    plat::FileAnswer fa;
    EXPECT_NONFATAL_FAILURE(fa = plat::answers().selectFile(f), "no scripted answer for the file dialog \"Open\"");
    EXPECT_FALSE(fa.confirmed);
}

class Scripted : public harness::GuiTest {};

TEST_F(Scripted, AnswersInOrderAndRecordsTheQuestions) {
    harness::answers().answerMessageBox(plat::ButtonNo);
    harness::answers().answerFile("/tmp/a.grp");
    plat::MessageBoxRequest r;
    r.title = "Exit";
    r.text = "Really?";
    r.buttons = {plat::ButtonYes, plat::ButtonNo};
    EXPECT_EQ(plat::answers().messageBox(r), plat::ButtonNo);
    plat::FileRequest f;
    f.title = "Open project";
    f.filterIndex = 2;
    const plat::FileAnswer a = plat::answers().selectFile(f);
    EXPECT_TRUE(a.confirmed);
    ASSERT_EQ(a.paths.size(), 1u);
    EXPECT_EQ(a.paths[0], "/tmp/a.grp");
    EXPECT_EQ(a.filterIndex, 2);  // the filter shown stays chosen
    // Exactly two also shows that questions asked in earlier tests are not carried over.
    ASSERT_EQ(harness::answers().asked().size(), 2u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Exit");
    EXPECT_EQ(harness::answers().asked()[1].kind, plat::ScriptedAnswers::Kind::File);
}

TEST(ScriptedAnswers, ReportsAnswersOfTheWrongKindAndButtonsNotOffered) {
    std::vector<std::string> failures;
    // Failures are collected as text, so that deliberate mistakes can be compared word for word
    // without failing this test.
    plat::ScriptedAnswers s([&](const std::string& f) { failures.push_back(f); });
    s.answerColour({true, 255, {}});
    s.answerMessageBox(plat::ButtonRetry);
    plat::MessageBoxRequest r;
    r.title = "T";
    r.buttons = {plat::ButtonOk, plat::ButtonCancel};
    // The colour answer is at the front, so the message box gets Cancel and takes nothing from the
    // queue.
    EXPECT_EQ(s.messageBox(r), plat::ButtonCancel);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "the message box \"T\" was asked while the next scripted answer is for a colour dialog");
    // The colour answer stays for the colour dialog.
    plat::ColourRequest c;
    c.colour = 7;
    // 255 comes from the script; 7 would mean the request's own colour was handed back.
    EXPECT_EQ(s.selectColour(c).colour, 255);
    // Now Retry is at the front, but the box offers only OK and Cancel. Unlike the answer of the
    // wrong kind, this one is used up, which leaves the queue empty.
    EXPECT_EQ(s.messageBox(r), plat::ButtonCancel);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1], "the message box \"T\" has no button 4");
    EXPECT_TRUE(s.unused().empty());

    s.cancelNext(plat::ScriptedAnswers::Kind::Folder);
    s.answerPrint({true, "pdf", 1, 3});
    plat::FolderRequest fr;
    fr.directory = "/data";
    const plat::FolderAnswer fa = s.selectFolder(fr);
    EXPECT_FALSE(fa.confirmed);
    // A cancelled folder dialog hands back the directory it was asked with.
    EXPECT_EQ(fa.directory, "/data");
    ASSERT_EQ(s.unused().size(), 1u);
    EXPECT_EQ(s.unused()[0], "an answer to a print dialog");
    // Neither a scripted cancel nor an answer left over adds a failure; leftovers are told only by
    // unused().
    EXPECT_EQ(failures.size(), 2u);
}

}  // namespace

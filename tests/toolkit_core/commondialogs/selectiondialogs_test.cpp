// The file, colour, folder and font dialogs on scripted answers: what the dialog is asked,
// what the caller's variables receive, the questions of the flags, the answer and the errors.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/dialogowner.h"
#include "platform/dialogs/dialogplace.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/folderdialog.h"
#include "toolkit/core/commondialogs/fontdialog.h"
#include "toolkit/core/commondialogs/selectcolour.h"
#include "toolkit/core/commondialogs/selectfile.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"

namespace fs = std::filesystem;

namespace {

// Scripted answers that keep every request whole.
class Recorder : public plat::ScriptedAnswers {
public:
    // The callback turns a text from the base class into a non-fatal failure, so the test runs on
    // and its later checks still report.
    Recorder() : plat::ScriptedAnswers([](const std::string& what) { ADD_FAILURE() << what; }) {}
    // Place and owner are read while the dialog is being asked, because they hold just for that
    // time: the placement test finds no place set once the call is over. The request is kept
    // before the base class answers, so a cancelled dialog is recorded too.
    plat::FileAnswer selectFile(const plat::FileRequest& r) override {
        files.push_back(r);
        places.push_back(plat::dialogPlace());
        owners.push_back(plat::dialogOwner());
        return plat::ScriptedAnswers::selectFile(r);
    }
    plat::ColourAnswer selectColour(const plat::ColourRequest& r) override {
        colours.push_back(r);
        places.push_back(plat::dialogPlace());
        owners.push_back(plat::dialogOwner());
        return plat::ScriptedAnswers::selectColour(r);
    }
    // Folder, font and message box requests leave places and owners alone, so an index into those
    // two counts file and colour dialogs together, in the order they were asked.
    plat::FolderAnswer selectFolder(const plat::FolderRequest& r) override {
        folders.push_back(r);
        return plat::ScriptedAnswers::selectFolder(r);
    }
    plat::FontAnswer selectFont(const plat::FontRequest& r) override {
        fonts.push_back(r);
        return plat::ScriptedAnswers::selectFont(r);
    }
    int messageBox(const plat::MessageBoxRequest& r) override {
        boxes.push_back(r);
        return plat::ScriptedAnswers::messageBox(r);
    }
    std::vector<plat::FileRequest> files;
    std::vector<plat::ColourRequest> colours;
    std::vector<plat::FolderRequest> folders;
    std::vector<plat::FontRequest> fonts;
    std::vector<plat::MessageBoxRequest> boxes;
    // An entry without a value means that no place was set for that dialog, as for the file
    // dialog.
    std::vector<std::optional<plat::Point>> places;
    // Plain pointers for comparison with the frames in WindowTable; the recorder does not own the
    // widgets.
    std::vector<plat::Widget*> owners;
};

// Runs each test with the recorder as the answer source and a data folder below the working
// directory. The scripted answers are set before the call under test, and those left over fail the
// test in TearDown.
class SelectionDialogs : public Toolkit {
protected:
    // The starting folder is noted before a test can move the working directory, and the error
    // state is cleared so that WInfoError tells of the test's own calls.
    void SetUp() override {
        Toolkit::SetUp();
        plat::setAnswerSource(&user);
        here = fs::current_path().string();
        fs::create_directory("data");
        data = here + "/data";
        vl::resetErrorState();
    }
    // The working directory goes back first, since a file dialog with bit 8 may have moved it. The
    // answer source is handed back while the recorder still exists, so the toolkit's own TearDown
    // does not run on it. An answer left unused means that an expected dialog or question did not
    // come.
    void TearDown() override {
        fs::current_path(here);
        plat::setAnswerSource(&harness::answers());
        for (const std::string& u : user.unused()) ADD_FAILURE() << "unused scripted answer: " << u;
        Toolkit::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is on disk when
    // the function returns.
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
    Recorder user;
    // Both are absolute paths without a closing slash, so they stay valid when a dialog moves the
    // working directory.
    std::string here, data;
};

TEST(SplitPath, FolderAndNameAtTheLastSlash) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // A last part of ".." is a folder, not a file name, so that path stays whole and the name
    // comes back empty.
    const Case cases[] = {
        {"/data/job1.grp", "/data", "job1.grp"},
        {"job1.grp", "", "job1.grp"},
        {"/data/", "/data", ""},
        {"/", "/", ""},
        {"/data/..", "/data/..", ""},
        {"  /data/c:job1.grp", "/data", "c:job1.grp"},  // left-justified; ":" is an ordinary character
        {"/job1.grp", "/", "job1.grp"},                  // a file in the root keeps the root
    };
    for (const Case& c : cases) {
        vl::FixedText<40> path(c.path);
        // The old text shows that an empty name is written: for "/data/" the variable has to come
        // back blank, not still holding "old".
        vl::FixedText<20> name("old");
        YYSplitPath(path.chars, name.chars);
        EXPECT_EQ(path.trimmed(), c.folder) << c.path;
        EXPECT_EQ(name.trimmed(), c.name) << c.path;
    }
}

TEST_F(SelectionDialogs, TheDialogStartsInTheFolderOfTheNameWithItsFiltersAndTitle) {
    vl::FixedText<256> name(data + "/job1.grp");
    // Cancelling is enough here, as the test looks at the request and not at what comes back.
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    // Flags 40 are 8 + 32. Bit 1, which makes it a save dialog, is missing, so the request has
    // save false.
    WSelectFileEntry("Vellisont File|*.grp|All Files|*.*|", 40, name.chars, "Load Input File for Analysis");
    vl::FixedText<256> bare("job1.grp");
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    // A title of blanks counts as no title, which gives "Select File" below.
    WSelectFileEntry("Vellisont File|*.grp|", 40, bare.chars, "   ");
    ASSERT_EQ(user.files.size(), 2u);
    const plat::FileRequest& r = user.files[0];
    EXPECT_EQ(r.directory, data);
    EXPECT_EQ(r.name, "job1.grp");
    EXPECT_EQ(r.title, "Load Input File for Analysis");
    // The separator that closes the text does not start a third, empty pair.
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[1].first, "All Files");
    EXPECT_EQ(r.filters[1].second, "*.*");
    EXPECT_FALSE(r.save);
    EXPECT_EQ(user.files[1].directory, here);  // no folder: the working directory
    EXPECT_EQ(user.files[1].name, "job1.grp");
    EXPECT_EQ(user.files[1].title, "Select File");

    // A folder longer than 260 characters is the dialog's folder whole, not another one cut from it.
    const std::string deep = data + "/" + std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(60, 'c');
    // The three long parts alone make 300 characters, and the slashes and the data folder come on
    // top, so the path is well past 260.
    ASSERT_GT(deep.size(), 300u);
    vl::FixedText<512> far(deep + "/job2.grp");
    // The deep folder is not created: it reaches the dialog whole although it does not exist.
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("Vellisont File|*.grp|", 40, far.chars);
    ASSERT_EQ(user.files.size(), 3u);
    EXPECT_EQ(user.files[2].directory, deep);
    EXPECT_EQ(user.files[2].name, "job2.grp");
}

TEST_F(SelectionDialogs, FilterTextsSplitAtTheirLastCharacter) {
    vl::FixedText<256> name;
    // The last character of each text is its separator, "|" in one and ";" in the other, so both
    // give the same two pairs.
    for (const char* filter : {"Vellisont File|*.grp|CSV File|*.csv|", "Vellisont File;*.grp;CSV File;*.csv;"}) {
        user.cancelNext(plat::ScriptedAnswers::Kind::File);
        WSelectFileEntry(filter, 40, name.chars);
    }
    // A text handed on with its terminating zero, as the toolkit's own dialogs give it, ends there.
    using namespace std::literals;
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    int index = 1;
    // The sv literal counts the written zero in its length; a plain character pointer would end
    // before it and the case would go untested. The separator is then the "|" before the zero, not
    // the zero itself.
    WSelectFile(-1, "Vellisont File|*.grp|CSV File|*.csv|\0"sv, 40, name.chars, "", index, 1);
    ASSERT_EQ(user.files.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> pairs{{"Vellisont File", "*.grp"}, {"CSV File", "*.csv"}};
    for (const plat::FileRequest& r : user.files) EXPECT_EQ(r.filters, pairs);
}

TEST_F(SelectionDialogs, CancelLeavesTheNameAndReportsNothing) {
    vl::FixedText<256> name(data + "/job1.grp");
    const vl::FixedText<256> before = name;
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    // Flags 43 would ask about overwriting, add a suffix and move the working directory; after a
    // cancel the name must still be what it was.
    WSelectFileEntry("Vellisont File|*.grp|", 43, name.chars, "Save Input File for Analysis");
    EXPECT_EQ(name, before);
    // WInfoDialog(15) gives 1 for a confirmed dialog and 2 for a cancelled one. A cancel is not an
    // error, so WInfoError(1) stays 0.
    EXPECT_EQ(WInfoDialog(15), 2);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SelectionDialogs, SaveWithFlags43AddsTheFilterSuffixAndMovesTheWorkingDirectory) {
    vl::FixedText<256> name("NewFile.grp");
    user.answerFile(data + "/site");
    // Flags 43 are 1 + 2 + 8 + 32: save, ask before overwriting, move the working directory, add
    // the suffix. The typed "site" takes ".grp" from the pattern "*.grp".
    WSelectFileEntry("Vellisont File|*.grp|", 43, name.chars, "Save Input File for Analysis");
    EXPECT_EQ(name.trimmed(), data + "/site.grp");
    EXPECT_EQ(WInfoDialog(15), 1);
    // Bit 8 makes the folder of the chosen file the working directory.
    EXPECT_EQ(fs::current_path().string(), data);
    EXPECT_TRUE(user.files.at(0).save);
    EXPECT_TRUE(user.boxes.empty());  // nothing to overwrite

    // Without bit 8 the working directory stays.
    fs::current_path(here);
    user.answerFile(data + "/site.grp");
    WSelectFileEntry("Vellisont File|*.grp|", 35, name.chars);
    EXPECT_EQ(name.trimmed(), data + "/site.grp");
    EXPECT_EQ(fs::current_path().string(), here);
}

// With bit 32 a name typed without a suffix takes the chosen type's, on a save as on an open; a
// name with a suffix stands as typed, and the type comes back as the user chose it.
TEST_F(SelectionDialogs, OnlyANameWithoutASuffixTakesTheChosenTypes) {
    const std::string filter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*|";
    struct Case {
        const char* typed;
        int chosen;
        int flags;
        const char* name;  // what the caller gets
        int index;         // and the type
    };
    // A closing dot counts as no suffix, so "report." becomes "report.rtf" with one dot. In "pier3
    // v1.2" the ".2" after the last dot counts as a suffix, so nothing is added, though the name
    // may not look as if it had one.
    const Case cases[] = {
        {"report", 1, 35, "report.rtf", 1},        // the type's suffix, in lower case
        {"report.", 1, 35, "report.rtf", 1},
        {"report.txt", 1, 35, "report.txt", 1},    // typed with a suffix: as it stands
        {"report.RTF", 2, 35, "report.RTF", 2},
        {"report.DAT", 1, 35, "report.DAT", 1},
        {"pier3 v1.2", 2, 35, "pier3 v1.2", 2},
        {"report", 3, 35, "report", 3},            // All Files names no type
        {"report", 1, 3, "report", 1},             // without bit 32 nothing is changed
        {"old", 2, 32, "old.txt", 2},              // open
        {"old.DAT", 1, 32, "old.DAT", 1},
    };
    for (const Case& c : cases) {
        vl::FixedText<256> name;
        // Starts at 1 in each round, so a 2 or 3 afterwards can come just from the answer.
        int index = 1;
        user.answerFile(plat::FileAnswer{true, {data + "/" + c.typed}, c.chosen});
        WSelectFileEntry(filter, c.flags, name.chars, "Report", &index);
        EXPECT_EQ(name.trimmed(), data + "/" + c.name) << c.typed << " " << c.chosen;
        EXPECT_EQ(index, c.index) << c.typed << " " << c.chosen;
    }
    // Flags 3 and 35 hold bit 2, which asks before overwriting, but the dialog writes no file
    // itself, so none of these names exists on disk and no question comes.
    EXPECT_TRUE(user.boxes.empty());
}

// A dialog given no title has the system's, and so has the question about its file: never the
// window system's stand-in, the executable's name.
TEST_F(SelectionDialogs, AnUntitledDialogAndItsQuestionsAreTitledAsTheSystemsAre) {
    touch(data + "/taken.pdf");
    // The same existing file is chosen twice, once to save and once to open, and the title is left
    // empty both times.
    for (const auto& [flags, title] : {std::pair{FileSave | FileAskFirst, "Save As"}, std::pair{0, "Open"}}) {
        std::vector<char> name(64, ' ');
        int index = 1, answer = 0, error = 0, extended = 0;
        user.answerFile(data + "/taken.pdf");
        // Just the save asks about the existing file. An answer scripted for the open as well
        // would be left over and fail in TearDown.
        if (flags) user.answerMessageBox(plat::ButtonYes);
        YYFileDialog(-1, index, flags, answer, error, extended, "", name, data, "PDF files (*.pdf)|*.pdf|");
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(user.files.back().title, title);
    }
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].title, "Save As");
    EXPECT_EQ(user.boxes[0].text, data + "/taken.pdf already exists.\nDo you want to replace it?");
}

TEST_F(SelectionDialogs, TheChosenFilterGivesTheSuffixAndComesBack) {
    vl::FixedText<256> name;
    int index = 1;
    // The caller proposes filter 1 and the user switches to 2, so the suffix has to follow the
    // answer: "piles" becomes "piles.csv", not "piles.grp".
    user.answerFile(plat::FileAnswer{true, {data + "/piles"}, 2});
    WSelectFileEntry("Vellisont File|*.grp|CSV File|*.csv|", 43, name.chars, "Save", &index);
    EXPECT_EQ(name.trimmed(), data + "/piles.csv");
    EXPECT_EQ(index, 2);
}

TEST_F(SelectionDialogs, SeveralFilesComeAsTheFolderAndTheNamesBetweenZeros) {
    vl::FixedText<256> name;
    user.answerFile(plat::FileAnswer{true, {data + "/a.grp", data + "/b.grp"}, 1});
    WSelectFileEntry("Vellisont File|*.grp|", 16 + 8, name.chars);
    EXPECT_TRUE(user.files.at(0).multiple);
    // The length 12 is needed because the text holds zeros: 1 + 5 for the first zero and "a.grp",
    // and the same again for "b.grp". Without it the string would end at the first zero and be
    // empty.
    EXPECT_EQ(name.trimmed(), data + std::string("\0a.grp\0b.grp", 12));

    // One file of a multiple choice comes as its full path; a save dialog chooses one file.
    user.answerFile(plat::FileAnswer{true, {data + "/a.grp"}, 1});
    WSelectFileEntry("Vellisont File|*.grp|", 16, name.chars);
    EXPECT_EQ(name.trimmed(), data + "/a.grp");
    user.answerFile(data + "/c.grp");
    // Bit 16 asks for several files, but with the save bit 1 it has no effect.
    WSelectFileEntry("Vellisont File|*.grp|", 16 + 1, name.chars);
    EXPECT_FALSE(user.files.at(2).multiple);
}

// A chosen name longer than the variable takes is told, and the dialog comes again where the user
// left it: a shorter name or a cancel, and never a save that writes nothing without a word.
TEST_F(SelectionDialogs, ANameLongerThanTheVariableIsToldAndAskedAgain) {
    vl::FixedText<12> name("a.grp");
    const vl::FixedText<12> before = name;
    // The script in order: a path too long for the 12 characters, OK to the message, then a cancel
    // of the dialog that comes again.
    user.answerFile(data + "/a-long-name.grp");
    user.answerMessageBox(plat::ButtonOk);
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("Vellisont File|*.grp|", 40, name.chars);
    EXPECT_EQ(name, before);
    EXPECT_EQ(WInfoDialog(15), 2);
    EXPECT_EQ(WInfoError(1), 0);
    // Bit 8 is set in flags 40, yet the refused name must not move the working directory.
    EXPECT_EQ(fs::current_path().string(), here);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, data + "/a-long-name.grp\nThe name is longer than 12 characters, the most this "
                                         "program takes here.\nChoose a shorter name.");
    ASSERT_EQ(user.files.size(), 2u);
    // The second dialog opens on the refused choice, split into its folder and name, so that the
    // user can shorten it.
    EXPECT_EQ(user.files[1].directory, data);
    EXPECT_EQ(user.files[1].name, "a-long-name.grp");

    // A name that fills the variable exactly fits.
    vl::FixedText<12> exact;
    // "/tmp/abc.grp" is 4 + 1 + 7 = 12 characters, just the length of the variable. Bit 8 moves
    // the working directory to /tmp here, and TearDown brings it back.
    user.answerFile("/tmp/abc.grp");
    WSelectFileEntry("Vellisont File|*.grp|", 40, exact.chars);
    EXPECT_EQ(exact.trimmed(), "/tmp/abc.grp");
    EXPECT_EQ(WInfoError(1), 0);
}

// A name, folder and title padded with blanks to their variables' length reach the dialog
// without the blanks, which it would offer as part of the name and save under.
TEST_F(SelectionDialogs, PaddedTextsReachTheDialogWithoutTheirBlanks) {
    std::vector<char> name(260, ' ');
    vl::padCopy("text.pdf", name);
    int index = 1, answer = 0, error = 0, extended = 0;
    // The answer takes the proposed folder and name as they were shown, so blanks left in either
    // would turn up in the path checked at the end.
    user.answerFileAsProposed();
    YYFileDialog(-1, index, FileSave | FileAskFirst | FileFilterSuffix, answer, error, extended, "Print   ", name,
                 data + "  ", "PDF files (*.pdf)|*.pdf|");
    ASSERT_EQ(user.files.size(), 1u);
    EXPECT_EQ(user.files[0].name, "text.pdf");
    EXPECT_EQ(user.files[0].directory, data);
    EXPECT_EQ(user.files[0].title, "Print");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(error, 0);
    // The path comes back closed by a zero inside the 260 characters, so it is read up to that
    // zero instead of being trimmed of blanks.
    EXPECT_EQ(vl::untilZero(std::string_view(name.data(), name.size())), data + "/text.pdf");
}

TEST_F(SelectionDialogs, AMissingFileOnOpenWithBit2IsAskedAbout) {
    vl::FixedText<256> name;
    touch(data + "/old.grp");
    // No: the dialog comes again; the user then takes an existing file, which is not asked about.
    user.answerFile(data + "/new.grp");
    user.answerMessageBox(plat::ButtonNo);
    user.answerFile(data + "/old.grp");
    WSelectFileEntry("Vellisont File|*.grp|", 2, name.chars, "Open");
    EXPECT_EQ(name.trimmed(), data + "/old.grp");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find(data + "/new.grp"), std::string::npos);
    EXPECT_EQ(user.boxes[0].buttons, (std::vector<int>{plat::ButtonYes, plat::ButtonNo}));
    EXPECT_EQ(user.files.at(1).name, "new.grp");  // the dialog again where the user left it
    // Yes takes the new name; bit 128 asks nothing and refuses a missing file.
    user.answerFile(data + "/new.grp");
    user.answerMessageBox(plat::ButtonYes);
    WSelectFileEntry("Vellisont File|*.grp|", 2, name.chars, "Open");
    EXPECT_EQ(name.trimmed(), data + "/new.grp");
    user.answerFile(data + "/new.grp");
    user.answerMessageBox(plat::ButtonOk);
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("Vellisont File|*.grp|", 2 + 128, name.chars, "Open");
    // The name is the one left by the call before, so it cannot show the refusal by itself; the
    // cancel code on the next line does.
    EXPECT_EQ(name.trimmed(), data + "/new.grp");
    EXPECT_EQ(WInfoDialog(15), 2);
    EXPECT_EQ(user.boxes.back().buttons, std::vector<int>{plat::ButtonOk});
}

TEST_F(SelectionDialogs, SavingOverAnExistingFileAsksAboutTheNameWithItsSuffix) {
    vl::FixedText<256> name;
    touch(data + "/site.grp");
    // Typed without a suffix while "site.grp" is on disk. The check has to come after the suffix
    // is added: no file "site" exists, so a check on the typed name would overwrite "site.grp"
    // without a question.
    user.answerFile(data + "/site");
    user.answerMessageBox(plat::ButtonNo);
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("Vellisont File|*.grp|", 43, name.chars);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find(data + "/site.grp already exists"), std::string::npos);
    EXPECT_EQ(name.trimmed(), "");
    // Without bit 2 the file is simply taken.
    user.answerFile(data + "/site");
    // Flags 41 are 43 without the 2 that asks; the suffix is still added and the count of boxes
    // stays at 1.
    WSelectFileEntry("Vellisont File|*.grp|", 41, name.chars);
    EXPECT_EQ(name.trimmed(), data + "/site.grp");
    EXPECT_EQ(user.boxes.size(), 1u);
}

TEST_F(SelectionDialogs, AFolderThatDoesNotExistNeedsBit4) {
    vl::FixedText<256> name;
    user.answerFile(data + "/nowhere/a.grp");
    // The missing folder brings a message with OK, not a choice, and then the dialog again, which
    // the cancel ends.
    user.answerMessageBox(plat::ButtonOk);
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("Vellisont File|*.grp|", 1, name.chars);
    EXPECT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(WInfoDialog(15), 2);
    user.answerFile(data + "/nowhere/a.grp");
    // Bit 4 accepts the same path that was refused above, with no message.
    WSelectFileEntry("Vellisont File|*.grp|", 1 + 4, name.chars);
    EXPECT_EQ(name.trimmed(), data + "/nowhere/a.grp");
}

TEST_F(SelectionDialogs, ColourDialogKeepsTheEditedCustomColoursButNotTheCallers) {
    // Three colours are given and the other thirteen entries are 0, so entry 5 can be told from
    // the edited 0x777777.
    const std::array<int, 16> given{0x0000FF, 0x00FF00, 0xFF0000};
    std::array<int, 16> callers = given;
    int colour = 0x123456;
    plat::ColourAnswer a;
    a.colour = 0x00A0FF;
    a.custom.assign(16, 0x777777);
    user.answerColour(a);
    WSelectColour(colour, "Pile Color", callers);
    ASSERT_EQ(user.colours.size(), 1u);
    EXPECT_EQ(user.colours[0].title, "Pile Color");
    EXPECT_EQ(user.colours[0].colour, 0x123456);
    EXPECT_EQ(user.colours[0].custom, std::vector<int>(given.begin(), given.end()));
    EXPECT_EQ(colour, 0x00A0FF);
    EXPECT_EQ(WInfoDialog(15), 1);
    // The edited colours go to the toolkit's shared CustomColours, which outlives the call; the
    // second dialog below is offered them because it is given none.
    EXPECT_EQ(CustomColours[5], 0x777777);
    EXPECT_EQ(callers, given);

    // Without a title or custom colours: "Colour", the toolkit's custom colours; Cancel keeps the colour.
    user.cancelNext(plat::ScriptedAnswers::Kind::Colour);
    WSelectColour(colour);
    EXPECT_EQ(user.colours[1].title, "Colour");
    EXPECT_EQ(user.colours[1].custom, std::vector<int>(16, 0x777777));
    EXPECT_EQ(colour, 0x00A0FF);
    EXPECT_EQ(WInfoDialog(15), 2);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(SelectionDialogs, TheColourDialogIsPlacedAtTheCommonDialogOffsetAndOwnedLikeAMessageBox) {
    openMain();
    int colour = 0;
    user.cancelNext(plat::ScriptedAnswers::Kind::Colour);
    WSelectColour(colour, "Displacement Color");
    vl::FixedText<256> name;
    user.cancelNext(plat::ScriptedAnswers::Kind::File);
    WSelectFileEntry("", 0, name.chars);
    ASSERT_EQ(user.places.size(), 2u);
    // The top left corner of the main window's client area in screen coordinates. The colour
    // dialog goes 20 pixels right and down of it: an origin of (100, 80) would give (120, 100).
    const plat::Point origin = WindowTable.client(0)->mapToGlobal({0, 0});
    EXPECT_EQ(user.places[0], (plat::Point{origin.x + 20, origin.y + 20}));
    EXPECT_EQ(user.places[1], std::nullopt);  // the file dialog places itself
    // The place is cleared after the dialog, so that it does not carry over to the next one.
    EXPECT_EQ(plat::dialogPlace(), std::nullopt);
    EXPECT_EQ(user.owners[0], WindowTable.frame(0).get());
    EXPECT_EQ(user.owners[1], WindowTable.frame(0).get());
    // An empty filter text gives no pairs at all, not one empty pair.
    EXPECT_TRUE(user.files[0].filters.empty());

    // A window of its own activated last owns the next one, and the dialog is placed at its client.
    int n = 0;
    WindowOpenChild(n, {.x = 300, .y = 200, .width = 200, .height = 150, .title = "Own"});
    ASSERT_GT(n, 0);
    // The two fields are set by hand to stand for the new window having been activated last. With
    // no active modeless dialog, the default owner frame decides the owner.
    DialogTable.activeModeless = nullptr;
    DialogTable.defaultOwnerFrame = WindowTable.frame(n).get();
    user.cancelNext(plat::ScriptedAnswers::Kind::Colour);
    WSelectColour(colour, "Pile Color");
    ASSERT_EQ(user.places.size(), 3u);
    const plat::Point own = WindowTable.client(n)->mapToGlobal({0, 0});
    // If both client areas began at the same point, the place check below would pass even with the
    // dialog placed at the main window.
    ASSERT_NE(own, origin);
    EXPECT_EQ(user.places[2], (plat::Point{own.x + 20, own.y + 20}));
    EXPECT_EQ(user.owners[2], WindowTable.frame(n).get());
}

TEST_F(SelectionDialogs, FolderFlag64CreatesTheFolderTheUserAgreesTo) {
    vl::FixedText<260> folder(data);
    int answer = 0, error = -1;
    // Two levels are missing, "results" and "run1" in it, so agreeing has to create the parent
    // folder too.
    const std::string made = data + "/results/run1";
    user.answerFolder(plat::FolderAnswer{true, made});
    user.answerMessageBox(plat::ButtonYes);
    // With a first argument of 0 the title passed is dropped for "Select Directory"; the next test
    // passes 1 and its title is shown.
    YYFolderDialog(0, answer, 64, error, folder.chars, "ignored");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(folder.trimmed(), made);
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(user.folders.at(0).title, "Select Directory");
    EXPECT_EQ(user.folders.at(0).directory, data);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].title, "Create Directory?");
    EXPECT_EQ(user.boxes[0].text, "The specified directory does not exist.\nDo you wish to create it?");
}

TEST_F(SelectionDialogs, FolderMissingOrNotAFolderShowsTheMessageAndTheDialogAgain) {
    vl::FixedText<260> folder(data);
    int answer = 0, error = -1;
    touch(data + "/file.txt");
    // Three rounds in order: a missing folder, a file where a folder is wanted, and a folder that
    // exists. Each of the first two needs an OK to its message before the dialog returns.
    user.answerFolder(plat::FolderAnswer{true, data + "/missing"});
    user.answerMessageBox(plat::ButtonOk);
    user.answerFolder(plat::FolderAnswer{true, data + "/file.txt"});
    user.answerMessageBox(plat::ButtonOk);
    user.answerFolder(plat::FolderAnswer{true, here});
    YYFolderDialog(1, answer, 0, error, folder.chars, "Output Folder");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(folder.trimmed(), here);
    // Without flag 64 a missing folder is refused and not created.
    EXPECT_FALSE(fs::exists(data + "/missing"));
    ASSERT_EQ(user.boxes.size(), 2u);
    EXPECT_EQ(user.boxes[0].title, "Invalid Directory");
    EXPECT_EQ(user.boxes[0].text, "The specified directory does not exist. Specify a valid directory.");
    EXPECT_EQ(user.boxes[1].text, "The specified path is not a valid directory name. Specify a valid directory.");
    EXPECT_EQ(user.folders.at(1).title, "Output Folder");
    // The dialog comes again at the refused path, not at the folder the call began with.
    EXPECT_EQ(user.folders.at(1).directory, data + "/missing");

    // Flag 4 takes a folder that does not exist; Cancel keeps the directory.
    user.answerFolder(plat::FolderAnswer{true, data + "/later"});
    YYFolderDialog(0, answer, 4, error, folder.chars, "");
    EXPECT_EQ(folder.trimmed(), data + "/later");
    user.cancelNext(plat::ScriptedAnswers::Kind::Folder);
    YYFolderDialog(0, answer, 4, error, folder.chars, "");
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(folder.trimmed(), data + "/later");
}

TEST_F(SelectionDialogs, FontDialogTakesAndGivesStyleBitsAndSizes) {
    vl::FixedText<32> face("Arial");
    // Style 3 is 1 for bold plus 2 for italic, so the request has both. The error fields start at
    // -1 so that a 0 afterwards must have been written.
    int answer = 0, size = 12, style = 3, charset = 1, error = -1, extended = -1;
    user.answerFont(plat::FontAnswer{true, "Liberation Serif", 14, false, true});
    YYFontDialog(answer, size, style, charset, 4, error, extended, face.chars, "Axis Font");
    ASSERT_EQ(user.fonts.size(), 1u);
    EXPECT_EQ(user.fonts[0].face, "Arial");
    EXPECT_EQ(user.fonts[0].pointSize, 12);
    EXPECT_TRUE(user.fonts[0].bold);
    EXPECT_TRUE(user.fonts[0].italic);
    EXPECT_EQ(user.fonts[0].title, "Axis Font");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(face.trimmed(), "Liberation Serif");
    EXPECT_EQ(size, 14);
    // The answer has bold false and italic true, which gives 0 + 2 = 2.
    EXPECT_EQ(style, 2);
    // A blank title is the caption as it stands: the dialog makes up none.
    user.cancelNext(plat::ScriptedAnswers::Kind::Font);
    // Unlike the file dialog, which puts "Select File" in place of a blank title, the font dialog
    // passes on an empty one. Its cancel leaves size and style as the first call set them.
    YYFontDialog(answer, size, style, charset, 0, error, extended, face.chars, "   ");
    ASSERT_EQ(user.fonts.size(), 2u);
    EXPECT_EQ(user.fonts[1].title, "");
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(style, 2);
}

}  // namespace

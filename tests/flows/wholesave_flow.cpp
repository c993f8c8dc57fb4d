// A save is whole or it is not done: when the companion beside the project file cannot be
// written, the step that asked for the save (Exit, New, Open, a recent file, the start dialog)
// does not go on, the engineer is told which file and why, and the question comes back.
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace fs = std::filesystem;

namespace {

using flows::Program;
using flows::projectsBeforeStart;

// 93 characters: the project file keeps 64 of them, the companion the rest.
const std::string kTitle =
    "Quay wall, berth 4, piled extension over the soft clay of the old harbour basin, phase 2 rev.";

std::string titleOf(const std::string& path) { return "Vellisont 2  -  [" + path + "]"; }

// The long title typed into the open project, and a folder where its companion would go.
void titleWithAnUnwritableCompanion(Program& p, const std::string& project) {
    using namespace projectdialogs;
    ASSERT_EQ(kTitle.size(), 93u);
    p.menu({"Define", "Project Title"});
    p.type(TitleDialog, TitleField, kTitle);
    p.click(TitleDialog, TitleOkButton);
    fs::remove(p.path(project + ".DAT"));
    fs::create_directory(p.path(project + ".DAT"));
}

// Yes to the question, OK to the message that follows.
void answerYesThenOk(Program& p) {
    p.answers().answerMessageBox(plat::ButtonYes);
    p.answers().answerMessageBox(plat::ButtonOk);
}

// The question, then the companion named, and why.
void expectToldWhichFileAndWhy(Program& p, const std::string& project) {
    const std::vector<std::string> said = p.messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "Save changes to " + p.path(project + ".grp") + "?");
    EXPECT_EQ(said[1].rfind("The project file\r\n" + p.path(project + ".grp") +
                                "\r\nwas written, but its companion file could not be.\r\nCould not save the file\r\n" +
                                p.path(project + ".DAT") + "\r\nThe name is that of a folder.",
                            0),
              0u)
        << said[1];
    // A folder is no file the save kept.
    EXPECT_EQ(said[1].find("The file on the disk has not been changed."), std::string::npos) << said[1];
}

// The same step once more, answered Cancel: the question is asked again.
void expectTheQuestionBack(Program& p, const std::string& project) {
    EXPECT_EQ(p.messages().back(), "Save changes to " + p.path(project + ".grp") + "?");
    EXPECT_EQ(p.messages().size(), 3u);
}

bool askedForAFile(Program& p) {
    for (const auto& asked : p.answers().asked())
        if (asked.kind == plat::ScriptedAnswers::Kind::File) return true;
    return false;
}

}  // namespace

FLOW_ARGS(WholeSave, ExitStaysUntilTheCompanionIsWritten, projectsBeforeStart({{"one.grp", nullptr}})) {
    titleWithAnUnwritableCompanion(p, "one");
    answerYesThenOk(p);
    p.menu({"File", "Exit"});
    expectToldWhichFileAndWhy(p, "one");
    ASSERT_FALSE(p.ended());

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Exit"});
    expectTheQuestionBack(p, "one");
    ASSERT_FALSE(p.ended());

    // With the folder out of the way the save is whole, and the program ends.
    fs::remove(p.path("one.DAT"));
    p.answers().answerMessageBox(plat::ButtonYes);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_NE(flows::fileBytes(p.path("one.DAT")).find(kTitle + std::string(256 - kTitle.size(), ' ') + "\r\n"),
              std::string::npos);
}

FLOW_ARGS(WholeSave, NewStaysUntilTheCompanionIsWritten, projectsBeforeStart({{"one.grp", nullptr}})) {
    titleWithAnUnwritableCompanion(p, "one");
    answerYesThenOk(p);
    p.menu({"File", "New"});
    expectToldWhichFileAndWhy(p, "one");
    EXPECT_FALSE(p.dialogShown(IDD_START));
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));
    EXPECT_EQ(p.read([] { return PROJECTTITLE.trimmed(); }), kTitle);

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "New"});
    expectTheQuestionBack(p, "one");
    EXPECT_FALSE(p.dialogShown(IDD_START));
}

FLOW_ARGS(WholeSave, OpenStaysUntilTheCompanionIsWritten,
          projectsBeforeStart({{"one.grp", nullptr}, {"two.grp", nullptr}})) {
    titleWithAnUnwritableCompanion(p, "one");
    answerYesThenOk(p);
    p.menu({"File", "Open"});
    expectToldWhichFileAndWhy(p, "one");
    EXPECT_FALSE(askedForAFile(p));
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.toolbar("Open");
    expectTheQuestionBack(p, "one");
    EXPECT_FALSE(askedForAFile(p));
}

FLOW_ARGS(WholeSave, ARecentFileStaysUntilTheCompanionIsWritten,
          projectsBeforeStart({{"one.grp", nullptr}, {"two.grp", nullptr}})) {
    // two, then one again: two is the second recent file.
    p.answers().answerFile(p.path("two.grp"));
    p.menu({"File", "Open"});
    p.answers().answerFile(p.path("one.grp"));
    p.menu({"File", "Open"});
    ASSERT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));
    p.answers().clear();

    titleWithAnUnwritableCompanion(p, "one");
    answerYesThenOk(p);
    const std::string two = "2 " + p.path("two.grp");
    p.menu({"File", "Recent Files", two});
    expectToldWhichFileAndWhy(p, "one");
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Recent Files", two});
    expectTheQuestionBack(p, "one");
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));
}

// The start dialog's new project is saved at once: when its companion cannot be written (here the
// disk takes no file as long as a companion), no project is made, neither file stays, and the
// start dialog offers its choice again.
FLOW(WholeSave, TheStartDialogMakesNoProjectWithoutItsCompanion) {
    flows::newProject(p);
    const std::uintmax_t projectSize = fs::file_size(p.path("NewFile.grp"));
    const std::uintmax_t companionSize = fs::file_size(p.path("NewFile.DAT"));
    ASSERT_LT(projectSize, companionSize);
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>((projectSize + companionSize) / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.click(IDD_START, IDC_STARTNEW);
    ::setrlimit(RLIMIT_FSIZE, &old);

    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].rfind("No new project was created.\r\nCould not save the file\r\n" +
                                        p.path("NewFile2.DAT") + "\r\n",
                                    0),
              0u)
        << p.messages()[0];
    // There was no file under the name to keep.
    EXPECT_EQ(p.messages()[0].find("has not been changed"), std::string::npos) << p.messages()[0];
    EXPECT_TRUE(p.dialogShown(IDD_START));
    EXPECT_EQ(p.windowTitle(), "Vellisont 2");
    EXPECT_FALSE(fs::exists(p.path("NewFile2.grp")));
    EXPECT_FALSE(fs::exists(p.path("NewFile2.DAT")));

    p.click(IDD_START, IDC_STARTNEW);
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("NewFile2.grp")));
    EXPECT_TRUE(fs::exists(p.path("NewFile2.DAT")));
}

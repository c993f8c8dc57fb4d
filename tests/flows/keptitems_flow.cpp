// What the engineer types that the project file cannot hold (the title and the description beyond
// 64 characters, the load case names, the distributed loads, the p-multipliers per soil layer) is
// kept by the companion a save writes beside it: Exit asks for it, and the project opened again
// gives it back (two table rows on one node too), as an older program's companion does when it
// agrees with the project file. A companion an open cannot take is named, with what the project
// opens without, and so is one that is gone when the project file shows it kept more. A project
// file naming a p-y output node past its pile is refused.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/saveprojectfiles.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

using flows::Program;
constexpr int kNameColumn = 2, kNodeColumn = 1, kShearColumn = 3;

const std::string kTitle = "Quay wall, berth 4, piled extension over the soft clay of the old harbour basin (phase 2)";
const std::string kDescription =
    "Lateral load from berthing and mooring; check of the group under the design berthing energy with the fenders "
    "of the 2019 refit, and of the piles nearest the revetment, whose upper layers were dredged in 2021.";

// The message boxes asked so far (readable after the program has ended).
std::size_t messageBoxes(Program& p) {
    std::size_t n = 0;
    for (const auto& asked : p.answers().asked()) n += asked.kind == plat::ScriptedAnswers::Kind::MessageBox;
    return n;
}

void expectExitAsks(Program& p) {
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Exit"});
    ASSERT_FALSE(p.ended());
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back().rfind("Save changes to ", 0), 0u) << p.messages().back();
}

void openAgain(Program& p, const std::string& file) {
    const std::size_t asked = messageBoxes(p);
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    EXPECT_EQ(messageBoxes(p), asked) << "New asked: " << p.messages().back();
    p.answers().answerFile(file);
    p.click(IDD_START, IDC_STARTOPEN);
    ASSERT_FALSE(p.dialogShown(IDD_START));
}

// A project saved with a name for its load case and a long title, whose file a later run wrote
// again with another load: its companion belongs to the save before.
std::string projectWithAnOlderCompanion() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = kTitle;
    LOADCASENAME(1) = "Wind X";
    if (!saveProjectFiles("older.grp").message.empty()) throw std::runtime_error("cannot write older.grp");
    FX(1) = 1600.0;
    if (!SAVEINPUTBINARYFILE("older.grp").ok) throw std::runtime_error("cannot write older.grp");
    // The message shown as the program opens it.
    harness::answers().answerMessageBox(plat::ButtonOk);
    return "older.grp";
}

// A project saved with a long title and a distributed load by a program that wrote no load case
// names and no stamp into the companion.
std::string projectWithAnOlderProgramsCompanion() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = kTitle;
    DEFAULTDISTRIBUTEDLOAD = 0;
    DISTRILOADNUM = 1;
    DISTRILOADNODEARRAY(1) = 3;
    DISTRIHORLOADARRAY(3) = 1.0 / 3.0;
    if (!saveProjectFiles("older.grp").message.empty()) throw std::runtime_error("cannot write older.grp");
    const std::string companion = harness::fileBytes("older.DAT");
    harness::writeFileBytes("older.DAT", companion.substr(0, companion.find("Names\r\n")));
    return "older.grp";
}

// A project saved with a long title whose companion is gone (the project file copied alone).
std::string projectWithoutItsCompanion() {
    DEFAULTNEWINPUTFILE();
    PROJECTTITLE = kTitle;
    if (!saveProjectFiles("alone.grp").message.empty()) throw std::runtime_error("cannot write alone.grp");
    std::filesystem::remove("alone.DAT");
    harness::answers().answerMessageBox(plat::ButtonOk);
    return "alone.grp";
}

}  // namespace

FLOW(KeptItems, WhatTheProjectFileCannotHoldIsAskedForAndComesBack) {
    using namespace loads;
    using namespace projectdialogs;
    flows::newProject(p);
    const std::string file = p.read([] { return INPUTFILENAME.trimmed(); });

    p.menu({"Define", "Project Title"});
    p.type(TitleDialog, TitleField, kTitle);
    p.type(TitleDialog, DescriptionField, kDescription);
    p.click(TitleDialog, TitleOkButton);
    ASSERT_EQ(p.read([] { return PROJECTDESCRIPTION.trimmed(); }), kDescription);
    expectExitAsks(p);

    p.menu({"Define", "Loading on Pile Cap"});
    p.typeCell(LoadCaseTable, CaseGrid, 1, kNameColumn, "Wind X");
    p.click(LoadCaseTable, OkTable);
    ASSERT_EQ(p.read([] { return LOADCASENAME(1).trimmed(); }), "Wind X");

    flows::openDistributedLoadTable(p);
    p.click(DistributedTable, AddLoad);
    p.typeCell(DistributedTable, DistributedGrid, 2, kShearColumn, "10");
    p.click(DistributedTable, ApplyLoads);
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);
    ASSERT_EQ(p.read([] { return DISTRIHORLOADARRAY(DISTRILOADNODEARRAY(2)); }), 10.0);

    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Group Effects");
    p.click(GroupEffectPage, ManualGroupRadio);
    p.click(GroupEffectPage, DefineGroup);
    p.doubleClickCell(PMultiplierTable, PMultiplierGrid, 2, 2);
    p.typeText("0.65");
    p.closeDialog(PMultiplierTable);
    p.click(GroupEffectPage, OkGroup);
    ASSERT_EQ(p.read([] { return PMARRAY(2); }), 0.65);
    expectExitAsks(p);

    p.menu({"File", "Save"});
    openAgain(p, file);

    p.menu({"Define", "Project Title"});
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), kTitle);
    EXPECT_EQ(p.fieldText(TitleDialog, DescriptionField), kDescription);
    p.click(TitleDialog, TitleOkButton);
    p.menu({"Define", "Loading on Pile Cap"});
    EXPECT_EQ(p.cellText(LoadCaseTable, CaseGrid, 1, kNameColumn), "Wind X");
    p.click(LoadCaseTable, OkTable);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Distributed Loads");
    EXPECT_EQ(p.fieldText(DistributedPage, ManualDistributedRadio), "1");
    p.click(DistributedPage, DefineDistributed);
    EXPECT_EQ(p.read([] { return DISTRILOADNUM; }), 2);
    EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, 2, kShearColumn).rfind("10", 0), 0u);
    p.closeDialog(DistributedTable);
    p.clickItem(LoadsDialog, LoadsTab, "Group Effects");
    EXPECT_EQ(p.fieldText(GroupEffectPage, ManualGroupRadio), "1");
    p.click(GroupEffectPage, DefineGroup);
    EXPECT_EQ(p.cellText(PMultiplierTable, PMultiplierGrid, 2, 2), "0.65");
    p.closeDialog(PMultiplierTable);
    p.click(GroupEffectPage, OkGroup);

    // Everything confirmed as it came back: nothing to save.
    const std::size_t asked = messageBoxes(p);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), asked);
}

// The engineer is told which companion was not read and what the project opens without; what
// the project then holds is what its files give, so Exit has nothing to ask.
FLOW_ARGS(KeptItems, ACompanionOfAnotherSaveIsNamedWhenTheProjectOpens, projectWithAnOlderCompanion()) {
    const std::vector<std::string> said = p.messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("The companion file\r\n" + p.path("older.DAT") + "\r\nwas not read: it belongs to another "
                            "save of the project",
                            0),
              0u)
        << said[0];
    EXPECT_NE(said[0].find("the load case names"), std::string::npos);
    EXPECT_EQ(p.read([] { return FX(1); }), 1600.0);
    EXPECT_EQ(p.read([] { return PROJECTTITLE.trimmed(); }), kTitle.substr(0, 64));
    EXPECT_EQ(p.read([] { return LOADCASENAME(1).trimmed(); }), "Load Case 1");
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), 1u);
}

// An older program's companion that agrees with its project file gives back what it keeps, without
// a word; the project is then what its files hold, so Exit has nothing to ask.
FLOW_ARGS(KeptItems, AnOlderProgramsCompanionGivesBackWhatItKeeps, projectWithAnOlderProgramsCompanion()) {
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.read([] { return PROJECTTITLE.trimmed(); }), kTitle);
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(3); }), 1.0 / 3.0);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), 0u);
}

// The Distributed Load Table names one node in two rows, which show and store the same loads;
// with a long title the project is saved, and opened again everything comes back without a word.
FLOW(KeptItems, TwoRowsOnOneNodeAndALongTitleComeBack) {
    using namespace loads;
    using namespace projectdialogs;
    flows::newProject(p);
    const std::string file = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"Define", "Project Title"});
    p.type(TitleDialog, TitleField, kTitle);
    p.click(TitleDialog, TitleOkButton);

    flows::openDistributedLoadTable(p);
    // A shear at node 1, applied; a second row (Add puts it at node 2 with node 1's loads) moved
    // to node 1 too.
    p.typeCell(DistributedTable, DistributedGrid, 1, kShearColumn, "10");
    p.click(DistributedTable, ApplyLoads);
    p.click(DistributedTable, AddLoad);
    p.chooseCell(DistributedTable, DistributedGrid, 2, kNodeColumn, "  1");
    p.click(DistributedTable, ApplyLoads);
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 2);
    ASSERT_EQ(p.read([] { return DISTRILOADNODEARRAY(2); }), 1);
    ASSERT_EQ(p.read([] { return DISTRIHORLOADARRAY(1); }), 10.0);

    p.menu({"File", "Save"});
    openAgain(p, file);
    EXPECT_TRUE(p.messages().empty()) << p.messages().front();

    p.menu({"Define", "Project Title"});
    EXPECT_EQ(p.fieldText(TitleDialog, TitleField), kTitle);
    p.click(TitleDialog, TitleOkButton);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Distributed Loads");
    EXPECT_EQ(p.fieldText(DistributedPage, ManualDistributedRadio), "1");
    p.click(DistributedPage, DefineDistributed);
    for (int row : {1, 2}) {
        EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, row, kNodeColumn), "  1") << row;
        EXPECT_EQ(p.cellText(DistributedTable, DistributedGrid, row, kShearColumn).rfind("10", 0), 0u) << row;
    }
    p.closeDialog(DistributedTable);
    p.click(DistributedPage, OkDistributed);

    // Everything as it was saved: nothing to ask.
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), 0u);
}

// A project file copied without its companion, whose title fills the 64 characters it keeps:
// the engineer is told what the project opens without; what the project then holds is what its
// file gives, so Exit has nothing to ask.
FLOW_ARGS(KeptItems, AProjectWithoutItsCompanionSaysWhatItOpensWithout, projectWithoutItsCompanion()) {
    const std::vector<std::string> said = p.messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("The companion file\r\n" + p.path("alone.DAT") + "\r\nwas not read: there is none, and "
                            "the title in the project file fills all 64 characters it keeps.\r\n",
                            0),
              0u)
        << said[0];
    EXPECT_NE(said[0].find("the load case names"), std::string::npos);
    EXPECT_EQ(p.read([] { return PROJECTTITLE.trimmed(); }), kTitle.substr(0, 64));
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxes(p), 1u);
}

// A project file whose p-y output node lies past the pile of its element count (node 52 of a pile
// of 50 elements), as no save of the program writes it: Open refuses it, naming the field and its
// byte, and the project in memory stays.
FLOW(KeptItems, APyOutputNodePastThePileIsRefused) {
    flows::newProject(p);
    const std::string open = p.read([] { return INPUTFILENAME.trimmed(); });
    // The new project's one p-y output node is the file's last item before the results flag.
    std::string bytes = harness::fileBytes(open);
    const std::size_t at = bytes.size() - 8;
    ASSERT_EQ(bytes.substr(at, 4), std::string("\x02\0\0\0", 4));
    bytes[at] = 52;
    harness::writeFileBytes(p.path("past.grp"), bytes);

    p.answers().answerFile(p.path("past.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0], "The file was not opened: it is not a Vellisont project, or it is damaged.\r\n" +
                                   p.path("past.grp") + "\r\nP-y output node 1, node number: node 52 is not one of "
                                   "the 51 nodes of a pile (byte " + std::to_string(at) +
                                   ").\r\nThe project in memory has not been changed.");
    EXPECT_EQ(p.read([] { return INPUTFILENAME.trimmed(); }), open);
    EXPECT_EQ(p.read([] { return PYPLOTNODE(1); }), 2);
}

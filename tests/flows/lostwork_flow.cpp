// Work is never lost without a question: unsaved changes at the end and at New and Open, damaged
// and odd files, a save that fails, and numbers typed the wrong way.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148, kStartOpen = 1149;
constexpr int kLoadCases = 163, kLoadGrid = 1472, kLoadSave = 1495, kLoadOk = 1496;
constexpr int kFyColumn = 3;

// A new project whose axial load the engineer has changed and not saved.
std::string changedNewProject(flows::Program& p) {
    p.click(kStartDialog, kStartNew);
    const std::string file = p.path("NewFile.grp");
    p.menu({"Define", "Loading on Pile Cap"});
    // Wherever the caret stands in "0.0", a 4 typed changes the number.
    p.typeCell(kLoadCases, kLoadGrid, 1, kFyColumn, "4");
    p.click(kLoadCases, kLoadSave);
    p.click(kLoadCases, kLoadOk);
    return file;
}

}  // namespace

FLOW(LostWork, CloseBoxAsksAndCancelKeepsWorking) {
    const std::string file = changedNewProject(p);
    const std::string before = flows::fileBytes(file);
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.closeMainWindow();
    ASSERT_FALSE(p.ended());
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0], "Save changes to " + file + "?");
    EXPECT_EQ(flows::fileBytes(file), before);

    // Yes writes the change and ends.
    p.answers().answerMessageBox(plat::ButtonYes);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_NE(flows::fileBytes(file), before);
}

FLOW(LostWork, OpenAsksBeforeTheChangesGo) {
    const std::string file = changedNewProject(p);
    const std::string before = flows::fileBytes(file);
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0], "Save changes to " + file + "?");
    EXPECT_EQ(flows::fileBytes(file), before);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + file + "]");
}

FLOW(LostWork, NewAsksBeforeWritingTheChanges) {
    const std::string file = changedNewProject(p);
    const std::string before = flows::fileBytes(file);
    p.answers().answerMessageBox(plat::ButtonNo);
    p.menu({"File", "New"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0], "Save changes to " + file + "?");
    EXPECT_EQ(flows::fileBytes(file), before);
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.click(kStartDialog, kStartNew);
}

FLOW(LostWork, ACommaIsRefusedNotDropped) {
    p.click(kStartDialog, kStartNew);
    p.menu({"Define", "Loading on Pile Cap"});
    p.typeCell(kLoadCases, kLoadGrid, 1, kFyColumn, "7");
    p.typeText(",");
    EXPECT_EQ(p.toolTipText(), "");  // the beep alone tells the refused character
    // The comma stays in view: dropped, it would leave another number.
    EXPECT_NE(p.cellText(kLoadCases, kLoadGrid, 1, kFyColumn).find(','), std::string::npos);
    p.click(kLoadCases, kLoadOk);
    EXPECT_TRUE(p.dialogShown(kLoadCases));  // OK keeps the user at the cell
}

FLOW(LostWork, DamagedAndOddFilesFromTheMenuAreRefused) {
    p.click(kStartDialog, kStartNew);
    const std::string title = p.windowTitle();
    std::ofstream(p.path("damaged.grp"), std::ios::binary) << "not a project";
    ASSERT_EQ(::mkfifo(p.path("pipe.grp").c_str(), 0600), 0);
    for (const char* name : {"damaged.grp", "pipe.grp"}) {
        SCOPED_TRACE(name);
        const std::size_t asked = p.messages().size();
        p.answers().answerFile(p.path(name));
        p.answers().answerMessageBox(plat::ButtonOk);
        p.menu({"File", "Open"});
        EXPECT_EQ(p.messages().size(), asked + 1) << "the engineer is told";
        EXPECT_EQ(p.windowTitle(), title) << "the project stays";
    }
}

// The save is told, and the Title dialog's date and time stay those of the last save that was made.
FLOW(LostWork, AFailedSaveIsToldAndTheFileStays) {
    constexpr int kTitle = 101, kTitleDate = 1073;
    const auto shownDate = [&p] {
        p.menu({"Define", "Project Title"});
        EXPECT_TRUE(p.dialogShown(kTitle));
        const std::string date = p.fieldText(kTitle, kTitleDate);
        p.closeDialog(kTitle);
        return date;
    };
    p.click(kStartDialog, kStartNew);
    const std::string file = p.path("NewFile.grp");
    const std::string before = flows::fileBytes(file);
    const std::string date = shownDate();
    // A second on, a save that took its moment would show another time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Save"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_NE(p.messages()[0].find(file), std::string::npos) << p.messages()[0];
    EXPECT_EQ(flows::fileBytes(file), before);
    EXPECT_EQ(shownDate(), date);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// A damaged project or a folder named on the command line: told, and the start dialog offers the
// choice.
TEST(FlowLostWork, DamagedFileAndFolderFromTheCommandLine) {
    const std::filesystem::path here(harness::testDirectory());
    std::ofstream(here / "damaged.grp", std::ios::binary) << "garbage";
    std::filesystem::create_directory(here / "folder.grp");
    for (const char* name : {"damaged.grp", "folder.grp"}) {
        SCOPED_TRACE(name);
        harness::answers().clear();
        harness::answers().answerMessageBox(plat::ButtonOk);
        flows::runFlow({name}, [](flows::Program& p) {
            EXPECT_EQ(p.messages().size(), 1u);
            EXPECT_TRUE(p.dialogShown(kStartDialog));
            p.click(kStartDialog, kStartNew);
        });
    }
}

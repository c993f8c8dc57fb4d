// The engineer's project files: the question before unsaved changes are dropped, paths of any
// length, the one project path a file dialog cannot move, the companion file that follows the
// project file, the start dialog's Escape, the soil check before a run, and colours that survive
// a save and an opening.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands/analysisprogress.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/dialogs/answers.h"
#include "solver/group/analysisoutcometext.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kLoadTable = 163, kLoadGrid = 1472, kFyColumn = 3, kLoadOk = 1496;
constexpr int kAnalyze = 105, kAnalyzeOutcome = 1225;

using flows::projectsBeforeStart;

// The axial load of the first load case stored in a project file.
double storedFy(flows::Program& p, const std::string& file) {
    return p.read([&] {
        ProjectFileData data;
        return readProjectFile(file, data).ok ? data.loadCases.at(0).reals[1] : -1.0;
    });
}

// Define > Loading on Pile Cap: Fy of the first load case in the load table, OK.
void changeFy(flows::Program& p, const std::string& value) {
    p.menu({"Define", "Loading on Pile Cap"});
    ASSERT_TRUE(p.dialogShown(kLoadTable));
    p.clickCell(kLoadTable, kLoadGrid, 1, kFyColumn);
    p.key(0x41, flows::Control);  // the whole text selected, whatever the caret
    p.typeText(value);
    p.click(kLoadTable, kLoadOk);
    ASSERT_FALSE(p.dialogShown(kLoadTable));
}

std::string titleOf(const std::string& path) { return "Vellisont 2  -  [" + path + "]"; }

}  // namespace

// Open (menu and toolbar) and the recent files ask before the changes are dropped; each answer
// does what it says, to the files byte for byte.
FLOW_ARGS(ProjectFiles, OpenAndTheRecentFilesAskBeforeChangesAreLost,
          projectsBeforeStart({{"one.grp", nullptr}, {"two.grp", nullptr}})) {
    const std::string one = p.path("one.grp"), two = p.path("two.grp");
    const std::string oneBytes = flows::fileBytes(one), twoBytes = flows::fileBytes(two);
    ASSERT_EQ(p.windowTitle(), titleOf(one));

    // Cancel: nothing changes, not even a file dialog is shown.
    changeFy(p, "4444");
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().back(), "Save changes to " + one + "?");
    EXPECT_EQ(p.windowTitle(), titleOf(one));
    EXPECT_EQ(flows::fileBytes(one), oneBytes);

    // No: the other project opens, the changed one's file stays as it was, without a companion.
    p.answers().answerMessageBox(plat::ButtonNo);
    p.answers().answerFile(two);
    p.menu({"File", "Open"});
    EXPECT_EQ(p.windowTitle(), titleOf(two));
    EXPECT_EQ(flows::fileBytes(one), oneBytes);
    EXPECT_FALSE(fs::exists(p.path("one.DAT")));

    // Yes, from the toolbar: the changed project and its companion are written, then the other
    // opens.
    changeFy(p, "5555");
    p.answers().answerMessageBox(plat::ButtonYes);
    p.answers().answerFile(one);
    p.toolbar("Open");
    EXPECT_EQ(p.messages().back(), "Save changes to " + two + "?");
    EXPECT_EQ(p.windowTitle(), titleOf(one));
    EXPECT_NE(flows::fileBytes(two), twoBytes);
    EXPECT_EQ(storedFy(p, two), 5555.0);
    EXPECT_TRUE(fs::exists(p.path("two.DAT")));

    // A recent file asks too: No drops the change and opens it.
    changeFy(p, "6666");
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent[1], "2 " + two);
    EXPECT_EQ(recent[2], "3");
    p.answers().answerMessageBox(plat::ButtonNo);
    p.menu({"File", "Recent Files", "2 " + two});
    EXPECT_EQ(p.messages().back(), "Save changes to " + one + "?");
    EXPECT_EQ(p.windowTitle(), titleOf(two));
    EXPECT_EQ(flows::fileBytes(one), oneBytes);
    EXPECT_EQ(p.messages().size(), 4u);
}

// New, the close box and Exit ask the same question; after New the start dialog's close box
// ends the program, which has no project to show.
FLOW_ARGS(ProjectFiles, NewTheCloseBoxAndExitAskTheSameQuestion, projectsBeforeStart({{"one.grp", nullptr}})) {
    const std::string one = p.path("one.grp");
    const std::string bytes = flows::fileBytes(one);
    changeFy(p, "4444");

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "New"});
    EXPECT_EQ(p.windowTitle(), titleOf(one));
    EXPECT_FALSE(p.dialogShown(kStartDialog));

    p.answers().answerMessageBox(plat::ButtonCancel);
    p.closeMainWindow();
    p.settle();
    EXPECT_FALSE(p.ended());

    p.answers().answerMessageBox(plat::ButtonNo);
    p.menu({"File", "New"});
    EXPECT_TRUE(p.dialogShown(kStartDialog));
    EXPECT_EQ(p.windowTitle(), "Vellisont 2");
    EXPECT_EQ(p.messages(), std::vector<std::string>(3, "Save changes to " + one + "?"));
    EXPECT_EQ(flows::fileBytes(one), bytes);
    EXPECT_FALSE(fs::exists(p.path("one.DAT")));

    p.closeDialog(kStartDialog);
    p.settle();
    EXPECT_FALSE(p.ended());
    p.closeMainWindow();
    p.settle();
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(p.answers().asked().size(), 3u);  // and no question more
}

// Escape on the start dialog leaves the bare main window; its close box ends the program, asking
// nothing.
FLOW(ProjectFiles, EscapeOnTheStartDialogLeavesTheBareWindowWhoseCloseBoxEndsTheProgram) {
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.key(flows::Escape);
    p.settle();
    ASSERT_FALSE(p.ended());
    EXPECT_FALSE(p.dialogShown(kStartDialog));
    EXPECT_EQ(p.windowTitle(), "Zozuvovi ver Oruv Arevo ruruz Erodidu Divuved");
    p.closeMainWindow();
    p.settle();
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(p.answers().asked().empty());
}

// A path of 300 characters from the command line, saved under another long name with Save As
// and opened again from the recent list.
FLOW_ARGS(ProjectFiles, AThreeHundredCharacterPathOpensSavesAndReopens,
          projectsBeforeStart({{std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(49, 'c') +
                                    "/quay.grp",
                                [] { FY(1) = 4321.0; }}})) {
    const std::string relative = std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(49, 'c');
    ASSERT_EQ((relative + "/quay.grp").size(), 300u);
    const std::string folder = p.path(relative);
    EXPECT_EQ(p.windowTitle(), titleOf(folder + "/quay.grp"));

    const std::string copy = folder + "/" + std::string(60, 'd') + ".grp";
    p.answers().answerFile(copy);
    p.menu({"File", "Save As"});
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.windowTitle(), titleOf(copy));
    EXPECT_EQ(storedFy(p, copy), 4321.0);
    EXPECT_TRUE(fs::exists(folder + "/" + std::string(60, 'd') + ".DAT"));

    // Opened again from the list, where it is shown with its middle left out.
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    ASSERT_FALSE(recent.empty());
    EXPECT_TRUE(recent[0].ends_with(std::string(60, 'd') + ".grp")) << recent[0];
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.click(kStartDialog, kStartNew);
    // The new project is made where the Save As dialog left the working directory.
    EXPECT_EQ(p.windowTitle(), titleOf(folder + "/NewFile.grp"));
    p.menu({"File", "Recent Files", recent[0]});
    EXPECT_EQ(p.windowTitle(), titleOf(copy));
    EXPECT_EQ(p.read([] { return FY(1); }), 4321.0);
    EXPECT_TRUE(p.messages().empty());
}

// A file dialog that moved the working directory (an Open the reader refused) does not move the
// project: Save writes where the title says.
FLOW_ARGS(ProjectFiles, SaveAfterAFileDialogElsewhereWritesWhereTheTitleSays,
          projectsBeforeStart({{"one.grp", nullptr}})) {
    fs::create_directory(p.path("elsewhere"));
    std::ofstream(p.path("elsewhere/refused.grp")) << "not a project";
    const std::string one = p.path("one.grp");
    changeFy(p, "4444");
    p.answers().answerMessageBox(plat::ButtonNo);
    p.answers().answerFile(p.path("elsewhere/refused.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.read([] { return fs::current_path().string(); }), p.path("elsewhere"));
    EXPECT_EQ(p.windowTitle(), titleOf(one));

    p.menu({"File", "Save"});
    EXPECT_EQ(storedFy(p, one), 4444.0);
    EXPECT_TRUE(fs::exists(p.path("one.DAT")));
    EXPECT_FALSE(fs::exists(p.path("elsewhere/one.grp")));
    EXPECT_FALSE(fs::exists(p.path("elsewhere/one.DAT")));
}

// No companion after a project file that could not be written; a companion that cannot be
// written after the project file is told as such, and the title names the file saved.
FLOW_ARGS(ProjectFiles, TheCompanionFollowsTheProjectFile, projectsBeforeStart({{"one.grp", nullptr}})) {
    fs::create_directory(p.path("taken.grp"));
    p.answers().answerFile(p.path("taken.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);  // a folder has that name
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.menu({"File", "Save As"});
    EXPECT_FALSE(fs::exists(p.path("taken.DAT")));
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("one.grp")));

    fs::create_directory(p.path("quay.DAT"));
    p.answers().answerFile(p.path("quay.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Save As"});
    EXPECT_TRUE(fs::is_regular_file(p.path("quay.grp")));
    EXPECT_EQ(p.messages().back().rfind("The project file\r\n" + p.path("quay.grp") +
                                            "\r\nwas written, but its companion file could not be.\r\n"
                                            "Could not save the file\r\n" +
                                            p.path("quay.DAT") + "\r\n",
                                        0),
              0u)
        << p.messages().back();
    EXPECT_EQ(p.windowTitle(), titleOf(p.path("quay.grp")));
}

// Run Analysis does not check the soil against the piles: whatever the soil check would find,
// the "Analyze" dialog shows the two lines of the run's own outcome, and piles without soil to
// stand in find no balance.
FLOW_ARGS(ProjectFiles, RunAnalysisShowsTheRunsOutcomeWhateverTheSoil,
          projectsBeforeStart({
              {"null.grp", [] { LAYERTYPE(1) = LAYERTYPE(2) = SOILNULL; PYPARA(6, 1) = PYPARA(6, 2) = 12; }},
              {"withinnull.grp", [] { LAYERTYPE(1) = SOILNULL; PYPARA(6, 1) = 12; LAYERTHK(1) = 26; }},
              {"nullunder.grp", [] { LAYERTYPE(2) = SOILNULL; PYPARA(6, 2) = 12; LAYERTHK(2) = 10; }},
              {"shallow.grp", [] { LAYERNO = 1; }},
              {"dryunderwet.grp", [] { WATERTABLE(2) = 0; }},
              {"short.grp", [] { for (int i = 1; i <= PILEN; ++i) PILELG(i) = 3.0; }},
          })) {
    struct Finding {
        const char* file;
        const char* words;
        bool noSoil;
    };
    const Finding findings[] = {
        {"null.grp", "Only null-material layers are present.", true},
        {"withinnull.grp", "The whole pile length is within null-material layers.", true},
        {"nullunder.grp", "Null-material layers cannot be below the soil/rock layers with strength.", false},
        {"shallow.grp", "Pile length is greater than the total thickness of the input soil layers.", false},
        {"dryunderwet.grp", "Soil layer above the water table (Dry) cannot be below", false},
        {"short.grp", "Pile length is less than 5 times pile diameter.", false},
    };
    for (const Finding& f : findings) {
        SCOPED_TRACE(f.file);
        if (p.windowTitle() != titleOf(p.path(f.file))) {
            p.answers().answerFile(p.path(f.file));
            p.menu({"File", "Open"});
        }
        p.menu({"Analyze", "Run Analysis"});
        ASSERT_TRUE(p.dialogShown(kAnalyze));
        // The field shows the program's CR LF as one line break.
        const std::string shown = p.fieldText(kAnalyze, kAnalyzeOutcome);
        EXPECT_EQ(shown.find(f.words), std::string::npos) << shown;
        // The outcome's own first line and its second, which may name what failed.
        const AnalysisOutcomeLines lines = p.read([] { return analysisOutcomeText(FLAGGRP); });
        EXPECT_EQ(shown.substr(0, shown.find('\n')), lines.first);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
        if (f.noSoil) {
            EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
            EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
        }
        p.closeDialog(kAnalyze);
    }
    EXPECT_TRUE(p.messages().empty());
}

// A project saved and opened again looks as it did: the colours no file holds are a new
// project's; the 3D pane names the file at once.
FLOW(ProjectFiles, ColoursAndTheFileNameAfterSaveAsAndOpen) {
    p.click(kStartDialog, kStartNew);
    const auto colours = [&p] {
        return p.read([] {
            const DisplayOptions3D& o = VIEW3DSTATE.options;
            return std::vector<int>{PILECOLOR, PILECAPCOLOR, o.DISPCOLOR3D, o.BMCOLOR3D,
                                    o.SFCOLOR3D,  o.SRCOLOR3D,    o.AXIALCOLOR3D};
        });
    };
    const std::vector<int> before = colours();
    const flows::Target pane = flows::Target::dialogArea(181);
    const QImage newPicture = p.grab(pane);

    p.answers().answerFile(p.path("quay.grp"));
    p.menu({"File", "Save As"});
    const QImage savedPicture = p.grab(pane);
    EXPECT_NE(savedPicture, newPicture);  // the name at its foot

    p.answers().answerFile(p.path("quay.grp"));
    p.menu({"File", "Open"});
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(p.grab(pane), savedPicture);
}

// Every outcome of a run, and every soil finding, is read whole in the "Analyze" dialog: its
// field shows all its lines without scrolling.
FLOW(ProjectFiles, EveryAnalysisOutcomeFitsItsField) {
    p.click(kStartDialog, kStartNew);
    struct Outcome {
        int check, flag;
        const char* detail;
    };
    const Outcome outcomes[] = {
        {20, FLAGCONVERGED, ""}, {20, FLAGITERATIONLIMIT, ""}, {20, FLAGDISPLACEMENTLIMIT, ""},
        {20, FLAGHEADCURVEEXHAUSTED, ""}, {20, FLAGSINGULARTANGENT, ""},
        {20, FLAGPILESOLVEFAILED,
         "Pile 500 could not be solved in plane UW at the final cap displacement: its soil resistance is "
         "exhausted."},
        {25, FLAGMODELREFUSED, ""}, {27, FLAGMODELREFUSED, ""},
    };
    for (const Outcome& o : outcomes) {
        p.read([&o] { showAnalysisOutcome(o.check, o.flag, o.detail); });
        const int hidden = p.read([] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* edit = qobject_cast<QPlainTextEdit*>(w); edit && edit->isVisible()) {
                    const QString text = edit->toPlainText();
                    if (text.startsWith("Warning:") || text.startsWith("Analysis:"))
                        return edit->verticalScrollBar()->maximum();
                }
            return -1;
        });
        EXPECT_EQ(hidden, 0) << o.check << " " << o.flag;
    }
    p.closeDialog(kAnalyze);
}

// What the engineer would lose or be misled by: a change that the file keeps but Exit did not ask
// about (a layer colour, results deleted by Unlock), options in a project file that no dialog
// would take, files that cannot be opened or written under the name chosen, and the recent list
// after an opening from the command line.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/filecommands.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/soil/soillayerids.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/testfiles.h"
#include "toolkit/base/colour.h"

namespace fs = std::filesystem;

namespace {

std::string projectPath(flows::Program& p) {
    return p.read([] { return INPUTFILENAME.trimmed(); });
}

// The project file as the reader finds it; read on the program's thread while it runs.
ProjectFileData stored(flows::Program& p, const std::string& file) {
    const auto read = [&] {
        ProjectFileData data;
        EXPECT_TRUE(readProjectFile(file, data).ok) << file;
        return data;
    };
    return p.ended() ? read() : p.read(read);
}

std::string titleOf(const std::string& path) { return "Vellisont 2  -  [" + path + "]"; }

// Exit with the question about unsaved changes answered Yes: the question asked, the program
// ended.
void exitSaving(flows::Program& p, const std::string& file) {
    p.answers().answerMessageBox(plat::ButtonYes);
    p.menu({"File", "Exit"});
    p.settle();
    ASSERT_TRUE(p.ended());
    const auto& asked = p.answers().asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().text, "Save changes to " + file + "?");
}

}  // namespace

// A layer's colour is kept by the project file: Exit asks, and Yes keeps it.
FLOW(UnsavedChanges, ALayerColourChangedThenExitAsks) {
    flows::newProject(p);
    const std::string file = projectPath(p);
    EXPECT_FALSE(p.read(projectDiffersFromFile));
    const int colour = IGrRGB(12, 34, 56);
    ASSERT_NE(stored(p, file).layers.at(0).colour, colour);

    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(soillayer::SoilLayerDialog));
    p.answers().answerColour({true, colour, {}});
    p.click(soillayer::SoilLayerDialog, soillayer::ColourButton);
    p.click(soillayer::SoilLayerDialog, soillayer::OkButton);
    ASSERT_FALSE(p.dialogShown(soillayer::SoilLayerDialog));

    exitSaving(p, file);
    EXPECT_EQ(stored(p, file).layers.at(0).colour, colour);
}

// Unlock deletes the results: Exit asks, and Yes writes the file without them, so that the next
// opening does not show them again.
FLOW(UnsavedChanges, UnlockThenExitAsks) {
    flows::newProjectAndRun(p);
    const std::string file = projectPath(p);
    ASSERT_EQ(stored(p, file).resultsFlag, 1);
    EXPECT_FALSE(p.read(projectDiffersFromFile));  // the run wrote its results

    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);

    exitSaving(p, file);
    EXPECT_EQ(stored(p, file).resultsFlag, 0);
}

// Options no dialog would take open, so that they can be corrected, but Run Analysis refuses them
// before anything is solved, in the dialog's words; corrected, the project runs.
FLOW_ARGS(RefusedOptions, RunAnalysisRefusesOptionsNoDialogTakes,
          flows::projectsBeforeStart({{"iterations.grp", [] { NSTEP = 1000000000; }},
                                      {"tolerance.grp", [] { TOL = 1e300; }}})) {
    const std::pair<const char*, const char*> refusals[] = {
        {"tolerance.grp", "Analysis Option, Convergence Tolerance: 1E+300. Enter a number from 1E-08 to 2E-04."},
        {"iterations.grp",
         "Analysis Option, Maximum number of iterations for each step: 1000000000. Enter a number from 30 to 300."},
    };
    for (const auto& [name, words] : refusals) {
        SCOPED_TRACE(name);
        const std::string file = p.path(name);
        if (p.windowTitle() != titleOf(file)) {
            p.answers().answerFile(file);
            p.menu({"File", "Open"});
        }
        ASSERT_EQ(p.windowTitle(), titleOf(file));
        const std::string bytes = flows::fileBytes(file);
        p.menu({"Analyze", "Run Analysis"});
        ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
        EXPECT_EQ(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP),
                  std::string("Warning:\tThe model cannot be analysed as it stands.\nSolution:\t") + words);
        EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
        EXPECT_EQ(stored(p, file).resultsFlag, 0);
        EXPECT_EQ(flows::fileBytes(file).size(), bytes.size());  // written again, without results
        p.closeDialog(IDD_ANALYZE);
    }

    // The iteration count corrected in its dialog: the run goes through.
    using namespace projectdialogs;
    p.menu({"Define", "Analysis Option"});
    ASSERT_TRUE(p.dialogShown(OptionsDialog));
    p.type(OptionsDialog, IterationsField, "50");
    p.click(OptionsDialog, OptionsOkButton);
    ASSERT_FALSE(p.dialogShown(OptionsDialog));
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    EXPECT_EQ(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP).rfind("Analysis:\tPile group analysis is successfully", 0),
              0u)
        << p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP);
    EXPECT_EQ(p.read([] { return NSTEP; }), 50);
}

// File > Open of a name that is no file (typed, a broken link, a loop of links) opens nothing and
// says why; the project shown stays. A pipe, which the program refuses itself rather than wait on
// it, is said to be one. So with the start dialog's "Open an existing project", which comes back
// for another choice.
FLOW(UnreadableNames, OpenOfANameOfNoFileSaysWhyAndOfAPipeIsRefused) {
    flows::newProject(p);
    const std::string title = p.windowTitle();
    const std::string project = p.read([] { return INPUTFILENAME.trimmed(); });
    fs::create_symlink(p.path("missing.grp"), p.path("broken.grp"));
    fs::create_symlink(p.path("loop2.grp"), p.path("loop1.grp"));
    fs::create_symlink(p.path("loop1.grp"), p.path("loop2.grp"));
    ASSERT_EQ(::mkfifo(p.path("pipe.grp").c_str(), 0644), 0);
    const auto tryAll = [&](const std::function<void()>& open) {
        const std::pair<const char*, const char*> names[] = {{"typo.grp", "No such file or directory."},
                                                             {"broken.grp", "No such file or directory."},
                                                             {"loop1.grp", "Too many levels of symbolic links."},
                                                             {"pipe.grp", "It is not a file but a pipe, a device or a socket."}};
        for (const auto& [name, why] : names) {
            SCOPED_TRACE(name);
            const std::size_t before = p.messages().size();
            p.answers().answerFile(p.path(name));
            p.answers().answerMessageBox(plat::ButtonOk);
            open();
            ASSERT_EQ(p.messages().size(), before + 1);
            EXPECT_EQ(p.messages().back(), "Could not open file:\r\n" + p.path(name) + "\r\n" + why);
        }
    };
    {
        SCOPED_TRACE("File > Open");
        tryAll([&] { p.menu({"File", "Open"}); });
        EXPECT_EQ(p.windowTitle(), title);
        EXPECT_EQ(p.read([] { return INPUTFILENAME.trimmed(); }), project);
    }
    SCOPED_TRACE("the start dialog");
    p.menu({"File", "New"});
    tryAll([&] {
        p.click(IDD_START, IDC_STARTOPEN);
        EXPECT_TRUE(p.dialogShown(IDD_START));
    });
    EXPECT_EQ(p.windowTitle(), "Vellisont 2");
}

// A project file nobody may read, opened from File > Open, is refused saying why; the project
// shown stays.
FLOW(UnreadableNames, OpenOfAFileNobodyMayReadSaysWhy) {
    flows::newProject(p);
    const std::string title = p.windowTitle();
    harness::writeFileBytes(p.path("locked.grp"), "");
    ASSERT_EQ(::chmod(p.path("locked.grp").c_str(), 0), 0);
    p.answers().answerFile(p.path("locked.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.read([] { harness::setPermissionOverride(false); });
    p.menu({"File", "Open"});
    p.read([] { harness::setPermissionOverride(true); });
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().back(), "Could not open file:\r\n" + p.path("locked.grp") + "\r\nPermission denied.");
    EXPECT_EQ(p.windowTitle(), title);
}

namespace {

// Files that cannot be opened, made in the flow's folder before the program starts; their paths,
// for the command line. The file nobody may read is so for the program's thread (this one) until
// the flow gives the thread its rights back.
std::string folderBeforeStart(const std::string& name) {
    fs::create_directory(harness::testPath(name));
    return harness::testPath(name);
}
std::string unreadableBeforeStart(const std::string& name) {
    harness::writeFileBytes(harness::testPath(name), "");
    ::chmod(harness::testPath(name).c_str(), 0);
    harness::setPermissionOverride(false);
    return harness::testPath(name);
}

// Named on the command line, a file that cannot be opened is refused saying why, and the start
// dialog follows.
void refusedAtStart(flows::Program& p, const std::string& name, const std::string& why) {
    p.read([] { harness::setPermissionOverride(true); });
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().front(), "Could not open file:\r\n" + p.path(name) + "\r\n" + why);
    EXPECT_TRUE(p.dialogShown(IDD_START));
}

}  // namespace

FLOW_ARGS(UnreadableNames, ACommandLineNameOfNoFileSaysSo,
          (harness::answers().answerMessageBox(plat::ButtonOk), harness::testPath("gone.grp"))) {
    refusedAtStart(p, "gone.grp", "No such file or directory.");
}
FLOW_ARGS(UnreadableNames, ACommandLineFolderSaysSo,
          (harness::answers().answerMessageBox(plat::ButtonOk), folderBeforeStart("folder.grp"))) {
    refusedAtStart(p, "folder.grp", "Is a directory.");
}
FLOW_ARGS(UnreadableNames, ACommandLineFileNobodyMayReadSaysWhy,
          (harness::answers().answerMessageBox(plat::ButtonOk), unreadableBeforeStart("locked.grp"))) {
    refusedAtStart(p, "locked.grp", "Permission denied.");
}

// Save As onto a folder's name says that a folder has that name and offers the dialog again;
// nothing is written and the project keeps its name.
FLOW(UnreadableNames, SaveAsOntoAFolderSaysSo) {
    flows::newProject(p);
    const std::string title = p.windowTitle();
    fs::create_directory(p.path("quay.grp"));
    p.answers().answerFile(p.path("quay.grp"));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.menu({"File", "Save As"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().back(), p.path("quay.grp") + "\nA folder has this name.\nChoose another name for the file.");
    EXPECT_EQ(p.windowTitle(), title);
    EXPECT_TRUE(fs::is_directory(p.path("quay.grp")));
    EXPECT_TRUE(fs::is_empty(p.path("quay.grp")));
}

// A project opened from the command line is not put on the recent files; the first File > Open
// is, checked.
FLOW_ARGS(RecentFiles, ACommandLineOpeningLeavesTheListAlone,
          flows::projectsBeforeStart({{"quay.grp", nullptr}, {"pier.grp", nullptr}})) {
    const std::string quay = p.path("quay.grp"), pier = p.path("pier.grp");
    ASSERT_EQ(p.windowTitle(), titleOf(quay));
    EXPECT_FALSE(p.menuEnabled({"File", "Recent Files"}));

    p.answers().answerFile(pier);
    p.menu({"File", "Open"});
    EXPECT_TRUE(p.menuEnabled({"File", "Recent Files"}));
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    ASSERT_EQ(recent.size(), 4u);
    EXPECT_EQ(recent[0], "1 " + pier);
    EXPECT_EQ(recent[1], "2");
    EXPECT_TRUE(p.menuChecked({"File", "Recent Files", "1 " + pier}));
}

// The files the program names itself lie in the current directory, the folder the Open and Save
// As dialogs chose last: the report, and a new project made after File > New, and the Title
// dialog names it as the file path. A project opened from the recent files leaves the current
// directory where it was.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/resid.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace fs = std::filesystem;

FLOW_ARGS(ProjectFolder, TheReportAndANewProjectGoIntoTheFolderTheFileDialogsChoseLast,
          flows::projectsBeforeStart({{"site/one.grp", nullptr}})) {
    const std::string one = p.path("site/one.grp");
    // Opened from the command line it is not listed; File > Open lists it.
    p.answers().answerFile(one);
    p.menu({"File", "Open"});
    EXPECT_EQ(p.read([] { return fs::current_path().string(); }), p.path("site"));
    fs::create_directory(p.path("elsewhere"));
    p.answers().answerFile(p.path("elsewhere/moved.grp"));
    p.menu({"File", "Save As"});
    ASSERT_TRUE(fs::is_regular_file(p.path("elsewhere/moved.grp")));

    // The first project again, from the recent files; the current directory stays where the Save
    // As dialog left it.
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    const auto entry = std::find_if(recent.begin(), recent.end(), [](const std::string& e) { return e.ends_with("/one.grp"); });
    ASSERT_NE(entry, recent.end());
    p.menu({"File", "Recent Files", *entry});
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + one + "]");
    EXPECT_EQ(p.read([] { return fs::current_path().string(); }), p.path("elsewhere"));
    // The Title dialog's "File path" is that folder, not the project file's.
    p.menu({"Define", "Project Title"});
    EXPECT_EQ(p.fieldText(101, 1118), p.path("elsewhere"));
    p.closeDialog(101);

    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.toolbar("Report Generator");
    EXPECT_TRUE(fs::is_regular_file(p.path("elsewhere/VellisontOutPut.DAT")));
    EXPECT_FALSE(fs::exists(p.path("site/VellisontOutPut.DAT")));
    p.closeWindow(p.openWindows().back());

    // A new project never replaces one there: the first free name.
    harness::writeFileBytes(p.path("elsewhere/NewFile.grp"), "somebody's work");
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.click(IDD_START, IDC_STARTNEW);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("elsewhere/NewFile2.grp") + "]");
    EXPECT_TRUE(fs::is_regular_file(p.path("elsewhere/NewFile2.DAT")));
    EXPECT_EQ(flows::fileBytes(p.path("elsewhere/NewFile.grp")), "somebody's work");
    EXPECT_FALSE(fs::exists(p.path("site/NewFile.grp")));
}

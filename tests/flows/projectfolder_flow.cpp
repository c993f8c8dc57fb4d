// The files the program names itself go beside the project, wherever a file dialog left the
// working folder: the report, and a new project made after File > New.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/resid.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace fs = std::filesystem;

FLOW_ARGS(ProjectFolder, TheReportAndANewProjectGoBesideTheProjectReopenedAfterASaveAsElsewhere,
          flows::projectsBeforeStart({{"site/one.grp", nullptr}})) {
    const std::string one = p.path("site/one.grp");
    // Opened from the command line it is not listed; File > Open lists it.
    p.answers().answerFile(one);
    p.menu({"File", "Open"});
    fs::create_directory(p.path("elsewhere"));
    p.answers().answerFile(p.path("elsewhere/moved.grp"));
    p.menu({"File", "Save As"});
    ASSERT_TRUE(fs::is_regular_file(p.path("elsewhere/moved.grp")));

    // The first project again, from the recent files; the working folder stays where the Save As
    // dialog left it.
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    const auto entry = std::find_if(recent.begin(), recent.end(), [](const std::string& e) { return e.ends_with("/one.grp"); });
    ASSERT_NE(entry, recent.end());
    p.menu({"File", "Recent Files", *entry});
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + one + "]");
    EXPECT_EQ(p.read([] { return fs::current_path().string(); }), p.path("elsewhere"));

    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.toolbar("Report Generator");
    EXPECT_TRUE(fs::is_regular_file(p.path("site/VellisontOutPut.DAT")));
    EXPECT_FALSE(fs::exists(p.path("elsewhere/VellisontOutPut.DAT")));
    p.closeWindow(p.openWindows().back());

    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.click(IDD_START, IDC_STARTNEW);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("site/NewFile.grp") + "]");
    EXPECT_TRUE(fs::is_regular_file(p.path("site/NewFile.DAT")));
    EXPECT_FALSE(fs::exists(p.path("elsewhere/NewFile.grp")));
}

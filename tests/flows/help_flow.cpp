// Help as the engineer meets it: Program Help opens the user manual the build made, and a web
// page that no program on the machine can open is told with its address. A stand-in launcher
// notes what the desktop would have opened and opens nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/helpcommands.h"
#include "platform/answers.h"
#include "platform/launcher.h"
#include "tests/flows/flowdriver.h"
#include "toolkit/base/registry.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;

plat::RecordingLauncher launcher;

// The program started on a new project, with the stand-in launcher and the build's folder of the
// program named as the installation folder.
void start(flows::Program& p) {
    p.onGui([] {
        plat::setLauncher(&launcher);
        IOsRegistryPut(INSTALLKEY, std::filesystem::path(VL_MANUAL_FILE).parent_path().string(), "InstallDir");
    });
    p.click(kStartDialog, kStartNew);
}

}  // namespace

FLOW(Help, ProgramHelpOpensTheUserManual) {
    start(p);
    p.menu({"Help", "Program Help"});
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"file://" + std::string(VL_MANUAL_FILE)});
    EXPECT_TRUE(p.messages().empty());
    EXPECT_GT(std::filesystem::file_size(VL_MANUAL_FILE), 10000u);
}

FLOW(Help, AWebPageNoProgramOpensIsGivenWithItsAddress) {
    start(p);
    launcher.refuseOpen = true;
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"Help", "Online Resources"});
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"Help", "Check Updates"});
    const std::vector<std::string> told = p.messages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("No program could be found to open the web page"), std::string::npos);
    EXPECT_NE(told[0].find(std::string(ONLINERESOURCESADDRESS)), std::string::npos);
    EXPECT_NE(told[1].find(std::string(UPDATESADDRESS)), std::string::npos);
}

// Help through the desktop's own launcher, with a stand-in for the desktop's opener put first on
// the search path: an opener that finds no program fails, and the engineer is told where the
// manual or the page is; one that opens says nothing.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/commands/helpcommands.h"
#include "platform/desktop/launcher.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "toolkit/base/registry.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;

// The opener: notes the address it was given in "opened.txt" and ends with the status.
void installOpener(flows::Program& p, int status) {
    const std::filesystem::path bin = p.path("bin");
    std::filesystem::create_directories(bin);
    const std::filesystem::path opener = bin / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << p.path("opened.txt") << "'\nexit " << status
                          << "\n";
    chmod(opener.c_str(), 0755);
    const std::string path = bin.string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
}

void start(flows::Program& p, int openerStatus) {
    installOpener(p, openerStatus);
    p.onGui([] {
        plat::setLauncher(nullptr);
        IOsRegistryPut(INSTALLKEY, std::filesystem::path(VL_MANUAL_FILE).parent_path().string(), "InstallDir");
    });
    p.click(kStartDialog, kStartNew);
}

std::string opened(flows::Program& p) {
    std::ifstream in(p.path("opened.txt"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FLOW(HelpCannotOpen, NoViewerForTheManualIsToldWithItsPath) {
    start(p, 3);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"Help", "Program Help"});
    EXPECT_EQ(opened(p), std::string(VL_MANUAL_FILE) + "\n");
    const std::vector<std::string> told = p.messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("The user manual could not be opened"), std::string::npos);
    EXPECT_NE(told[0].find(std::string(VL_MANUAL_FILE)), std::string::npos);
}

FLOW(HelpCannotOpen, NoBrowserForOnlineResourcesIsToldWithTheAddress) {
    start(p, 3);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"Help", "Online Resources"});
    EXPECT_EQ(opened(p), std::string(ONLINERESOURCESADDRESS) + "\n");
    const std::vector<std::string> told = p.messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("No program could be found to open the web page"), std::string::npos);
    EXPECT_NE(told[0].find(std::string(ONLINERESOURCESADDRESS)), std::string::npos);
}

FLOW(HelpCannotOpen, AnOpenerThatSucceedsSaysNothing) {
    start(p, 0);
    p.menu({"Help", "Program Help"});
    p.menu({"Help", "Online Resources"});
    EXPECT_EQ(opened(p), std::string(VL_MANUAL_FILE) + "\n" + std::string(ONLINERESOURCESADDRESS) + "\n");
    EXPECT_TRUE(p.messages().empty());
}

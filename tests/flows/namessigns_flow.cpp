// The engineer reading the names the menus show, the signs the result windows state and the
// recent files' check mark.
#include <QImage>

#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;

// The recent-file entries that carry the check mark.
std::vector<std::string> checkedRecentFiles(flows::Program& p) {
    std::vector<std::string> checked;
    for (const std::string& entry : p.menuItems({"File", "Recent Files"}))
        if (entry != "Empty" && p.menuChecked({"File", "Recent Files", entry})) checked.push_back(entry);
    return checked;
}

}  // namespace

FLOW_ARGS(NamesSigns, RecentFilesCheckOnlyTheProjectThatIsOpen,
          flows::projectsBeforeStart({{"first.grp", nullptr}, {"second.grp", nullptr}})) {
    const std::string first = p.path("first.grp"), second = p.path("second.grp");
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + first});
    p.answers().answerFile(second);
    p.menu({"File", "Open"});
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + second});

    // A new project is on no entry: none is checked.
    p.menu({"File", "New"});
    p.click(kStartDialog, kStartNew);
    EXPECT_EQ(p.menuItems({"File", "Recent Files"})[0], "1 " + second);
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{});

    // The first project from the list: its entry moves to the top with the mark.
    p.menu({"File", "Recent Files", "2 " + first});
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + first + "]");
    EXPECT_EQ(checkedRecentFiles(p), std::vector<std::string>{"1 " + first});
}

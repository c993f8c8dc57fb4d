// The engineer starting afresh: what the status bar said about a field of the project left
// behind does not stay over the new project.
#include <string>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kOptions = 104, kElements = 1029;
constexpr int kStartDialog = 139, kStartNew = 1148;

}  // namespace

FLOW(StatusBar, NewClearsWhatWasSaidOfTheProjectLeftBehind) {
    flows::newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "10");
    p.closeDialog(kOptions);
    ASSERT_EQ(p.statusTexts().at(0), "10 not stored (Enter a number from 25 to 100); kept 50");

    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.click(kStartDialog, kStartNew);
    EXPECT_EQ(p.statusTexts().at(0), "");
    EXPECT_EQ(p.statusTexts().at(1), "Vellisont 2.3");
}

// The engineer starting afresh: what the status bar said about a field of the project left
// behind does not stay over the new project.
#include <string>
#include <vector>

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

// A command chosen from a menu runs once the menu has closed: the box or dialog it puts up finds
// the status bar showing its parts, as the same command from the toolbar does.
FLOW(StatusBar, AMenuCommandsBoxFindsThePartsShown) {
    flows::newProject(p);
    const std::vector<std::string> parts = p.statusTexts();
    ASSERT_EQ(parts.at(1), "Vellisont 2.3");
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.toolbar("Save As");
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.menu({"File", "Save As"});
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.menu({"File", "Open"});
    // A changed project: New asks whether to save it first.
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "60");
    p.closeDialog(kOptions);
    const std::vector<std::string> changedParts = p.statusTexts();
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "New"});
    const std::vector<std::vector<std::string>> shown = p.statusWhileAsked();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], parts) << "Save As from the toolbar";
    EXPECT_EQ(shown[1], parts) << "Save As from the menu";
    EXPECT_EQ(shown[2], parts) << "Open from the menu";
    EXPECT_EQ(shown[3], changedParts) << "New's question";
}

// A project kept and found again: Save As, New, Open and the recent files give back the project
// as it was, with its results, colours and captions.
#include <filesystem>
#include <string>
#include <vector>

#include "model/view3dstate.h"
#include "tests/flows/flowdriver.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148, kStartOpen = 1149;
constexpr int kAnalyze = 105, kAnalyzeOk = 1032;
constexpr int kCapResults = 156, kCapDisplacementX = 1393, kCapDisplacementY = 1392, kCapRotationZ = 1397;

// What the engineer sees of a project: the title, the 3D caption and colours, the cap results.
struct Seen {
    std::string title, caption;
    int pileColour = 0, capColour = 0;
    std::string capX, capY, capRotation;
    bool operator==(const Seen&) const = default;
};

Seen look(flows::Program& p) {
    Seen s;
    s.title = p.windowTitle();
    s.caption = p.read([] { return std::string(VIEW3DSTATE.VIEW3DCAPTION.trimmed()); });
    s.pileColour = p.read([] { return PILECOLOR; });
    s.capColour = p.read([] { return PILECAPCOLOR; });
    p.menu({"Result Graph", "Pile Top Results"});
    s.capX = p.fieldText(kCapResults, kCapDisplacementX);
    s.capY = p.fieldText(kCapResults, kCapDisplacementY);
    s.capRotation = p.fieldText(kCapResults, kCapRotationZ);
    p.closeDialog(kCapResults);
    return s;
}

}  // namespace

FLOW(Files, SaveAsNewOpenAndRecentGiveTheProjectBack) {
    p.click(kStartDialog, kStartNew);
    p.menu({"Analyze", "Run Analysis"});
    p.click(kAnalyze, kAnalyzeOk);

    const std::string kept = p.path("kept.grp");
    p.answers().answerFile(kept);
    p.menu({"File", "Save As"});
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));
    ASSERT_TRUE(std::filesystem::is_regular_file(p.path("kept.DAT")));
    const Seen saved = look(p);
    EXPECT_EQ(saved.title, "Vellisont 2  -  [" + kept + "]");
    EXPECT_FALSE(saved.capX.empty());

    // New, and the kept project opened again from the start dialog.
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(kStartDialog));
    p.answers().answerFile(kept);
    p.click(kStartDialog, kStartOpen);
    ASSERT_FALSE(p.dialogShown(kStartDialog));
    const Seen opened = look(p);
    EXPECT_EQ(opened.title, saved.title);
    EXPECT_EQ(opened.caption, saved.caption);
    EXPECT_EQ(opened.capX, saved.capX);
    EXPECT_EQ(opened.capY, saved.capY);
    EXPECT_EQ(opened.capRotation, saved.capRotation);
    EXPECT_EQ(opened.pileColour, saved.pileColour);
    EXPECT_EQ(opened.capColour, saved.capColour);

    // A new project, then the kept one from the recent files.
    p.menu({"File", "New"});
    p.click(kStartDialog, kStartNew);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("NewFile2.grp") + "]");
    const std::vector<std::string> recent = p.menuItems({"File", "Recent Files"});
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent[0], "1 " + kept);
    // A blank slot shows its digit alone; choosing it is told that no file opens, and the project
    // stays.
    EXPECT_EQ(recent, (std::vector<std::string>{"1 " + kept, "2", "3", "4"}));
    EXPECT_TRUE(p.menuEnabled({"File", "Recent Files", "2"}));
    const std::size_t asked = p.answers().asked().size();
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Recent Files", "2"});
    ASSERT_EQ(p.answers().asked().size(), asked + 1);
    EXPECT_EQ(p.answers().asked().back().text.rfind("Could not open file:", 0), 0u) << p.answers().asked().back().text;
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("NewFile2.grp") + "]");
    p.menu({"File", "Recent Files", recent[0]});
    const Seen recalled = look(p);
    EXPECT_EQ(recalled.title, saved.title);
    EXPECT_EQ(recalled.capX, saved.capX);
    EXPECT_EQ(recalled.capRotation, saved.capRotation);
}

// The layout wizard closed without an edit changes nothing: Escape and the close box leave the
// piles where they were, numbered as they were, and no question about unsaved changes follows;
// a layout refused for its size puts the wizard away with the counts typed kept; the spacings
// typed stay when another project opens.
#include <string>
#include <utility>
#include <vector>

#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kWizard = 186;

std::vector<double> pileCoordinates(flows::Program& p) {
    return p.read([] {
        std::vector<double> xz;
        for (int i = 1; i <= PILEN; ++i) {
            xz.push_back(PILEXG(i));
            xz.push_back(PILEZG(i));
        }
        return xz;
    });
}

}  // namespace

FLOW(LayoutWizardClose, EscapeAndTheCloseBoxOnAnUneditedWizardKeepTheLayout) {
    flows::newProject(p);
    const std::vector<double> before = pileCoordinates(p);
    ASSERT_EQ(before.size(), 8u);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    ASSERT_TRUE(p.dialogShown(kWizard));
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(kWizard));
    EXPECT_EQ(pileCoordinates(p), before);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    p.closeDialog(kWizard);
    EXPECT_EQ(pileCoordinates(p), before);
    EXPECT_TRUE(p.messages().empty());
    // Nothing to save: Exit ends without a question (one unanswered would fail the flow).
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
}

// Too many piles asked for: OK says so, the wizard is put away with the layout unchanged, and
// opened again it shows the counts as they were typed, to be mended.
// A count of 300 is the wizard's to take: its size, not the field, refuses it.
FLOW(LayoutWizardClose, ARefusedLayoutPutsTheWizardAwayWithItsCountsKept) {
    constexpr int kFirstCount = 1533, kSecondCount = 1534, kOk = 1537;
    flows::newProject(p);
    const std::vector<double> before = pileCoordinates(p);
    const struct {
        const char *first, *second;
    } counts[] = {{"20", "26"}, {"300", "2"}};
    for (const auto& c : counts) {
        p.menu({"Define", "Pile Length and Layout Wizard"});
        ASSERT_TRUE(p.dialogShown(kWizard));
        p.type(kWizard, kFirstCount, c.first);
        p.type(kWizard, kSecondCount, c.second);
        const size_t seen = p.messages().size();
        p.answers().answerMessageBox(plat::ButtonOk);
        p.click(kWizard, kOk);
        ASSERT_EQ(p.messages().size(), seen + 1) << c.first;
        EXPECT_EQ(p.messages()[seen],
                  "The maximum pile number of 500 has been exceeded. Please reduce the input grid number.");
        EXPECT_FALSE(p.dialogShown(kWizard));
        EXPECT_EQ(pileCoordinates(p), before);
        p.menu({"Define", "Pile Length and Layout Wizard"});
        ASSERT_TRUE(p.dialogShown(kWizard));
        EXPECT_EQ(p.fieldText(kWizard, kFirstCount), c.first);
        EXPECT_EQ(p.fieldText(kWizard, kSecondCount), c.second);
        p.click(kWizard, 1538);
    }
}

// The wizard's length takes what its field takes, 0 up: piles longer or shorter than the pile
// dialogs take come from it as typed, and the run is where a length is judged.
FLOW(LayoutWizardClose, ALengthOutsideThePileDialogsRangeIsGenerated) {
    constexpr int kFirstCount = 1533, kSecondCount = 1534, kLength = 1528, kOk = 1537;
    flows::newProject(p);
    for (const auto& [typed, length] : {std::pair{"250", 250.0}, std::pair{"0", 0.0}}) {
        p.menu({"Define", "Pile Length and Layout Wizard"});
        ASSERT_TRUE(p.dialogShown(kWizard));
        p.type(kWizard, kFirstCount, "3");
        p.type(kWizard, kSecondCount, "2");
        p.type(kWizard, kLength, typed);
        p.click(kWizard, kOk);
        EXPECT_TRUE(p.messages().empty()) << typed;
        EXPECT_FALSE(p.dialogShown(kWizard));
        EXPECT_EQ(p.read([] { return PILEN; }), 6);
        EXPECT_EQ(p.read([] { return PILELG(6); }), length);
    }
}

// No project file holds the wizard's spacings: another project opened shows the ones typed last.
FLOW_ARGS(LayoutWizardClose, TheSpacingsTypedStayWhenAnotherProjectOpens,
          flows::projectsBeforeStart({{"one.grp", nullptr}, {"two.grp", nullptr}})) {
    constexpr int kSpacing = 187, kFirstSpacing = 1540, kSpacingGrid = 1539, kSpacingColumn = 3, kCancel = 1538;
    const auto shownSpacing = [&p] {
        p.menu({"Define", "Pile Length and Layout Wizard"});
        EXPECT_TRUE(p.dialogShown(kWizard));
        p.click(kWizard, kFirstSpacing);
        EXPECT_TRUE(p.dialogShown(kSpacing));
        return p.cellText(kSpacing, kSpacingGrid, 1, kSpacingColumn);
    };
    const auto putAway = [&p] {
        p.closeDialog(kSpacing);
        p.click(kWizard, kCancel);
        EXPECT_FALSE(p.dialogShown(kWizard));
    };
    const std::string first = shownSpacing();
    p.clickCell(kSpacing, kSpacingGrid, 1, kSpacingColumn);
    p.key(0x41, flows::Control);  // the whole text selected, whatever the caret
    p.typeText("3.5");
    putAway();
    const std::string typed = shownSpacing();
    EXPECT_NE(typed, first);
    EXPECT_EQ(p.read([] { return SPACINGXG(1); }), 3.5);
    putAway();

    p.answers().answerFile(p.path("two.grp"));
    p.menu({"File", "Open"});
    ASSERT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("two.grp") + "]");
    EXPECT_EQ(shownSpacing(), typed);
    putAway();
    EXPECT_TRUE(p.messages().empty());
}

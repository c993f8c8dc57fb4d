// The layout wizard closed without an edit changes nothing: Escape and the close box leave the
// piles where they were, numbered as they were, and no question about unsaved changes follows.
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

// The keyboard reaches a dialog as soon as it shows, before any click into it.
#include <string>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kPageSetUp = 32010, kPostScriptPageSetUp = 32105;

bool pageSetUpShown(flows::Program& p) { return p.dialogShown(kPageSetUp) || p.dialogShown(kPostScriptPageSetUp); }
}  // namespace

// The first tab stop has the focus (Return would press it, as in any dialog); Escape cancels,
// and the report is not printed.
FLOW(DialogKeys, TheReportsPageSetUpTakesKeysBeforeAnyClick) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    p.menu({"File", "Print"});
    ASSERT_TRUE(pageSetUpShown(p));
    const std::size_t askedBefore = p.answers().asked().size();
    p.key(flows::Escape);
    EXPECT_FALSE(pageSetUpShown(p));
    EXPECT_EQ(p.answers().asked().size(), askedBefore) << "nothing printed, no file asked for";
}

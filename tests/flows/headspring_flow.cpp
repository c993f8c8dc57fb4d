// The engineer giving a pile a rotational head spring: the spring column of Pile to Cap
// Connection stores the number typed, and Run Analysis refuses a spring below the least it takes,
// naming the pile.
#include <string>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kConnection = 135, kGrid = 1510, kSpringColumn = 5, kOk = 1253;

void replaceSpring(flows::Program& p, int row, const std::string& text) {
    p.clickCell(kConnection, kGrid, row, kSpringColumn);
    p.key(flows::End);
    for (int i = 0; i < 16; ++i) p.key(flows::Backspace);
    p.typeText(text);
}

}  // namespace

FLOW_ARGS(HeadSpring, ANegativeOrZeroSpringIsStoredAndRefusedAtRun, flows::projectsBeforeStart({{"spring.grp", [] {
              for (int pile : {1, 2}) BOUNDARYOPTIONARRAY(pile) = 2;  // partially restrained, 5000
          }}})) {
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    replaceSpring(p, 1, "-500");
    p.key(flows::Down);
    replaceSpring(p, 2, "0");
    p.key(flows::Up);
    p.click(kConnection, kOk);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.read([] { return PILEHEADSPRINGARRAY(1); }), -500.0);
    EXPECT_EQ(p.read([] { return PILEHEADSPRINGARRAY(2); }), 0.0);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    EXPECT_EQ(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP),
              "Warning:\tThe model cannot be analysed as it stands.\nSolution:\tPile 1, Rot Spring (kN.m/rad): "
              "-500. Enter a number from 0.1 to 1.79E+308.");
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
}

// The group's single head condition lives in fields the dialog keeps out of sight: leaving the
// dialog by its close box stores them, and must store back the condition the project holds (an
// opened project's group is rigid), not the pinned head the hidden fields start with.
FLOW_ARGS(HeadSpring, TheCloseBoxKeepsTheGroupHeadCondition, flows::projectsBeforeStart({{"group.grp", [] {}}})) {
    ASSERT_EQ(p.read([] { return BOUNDARYOPTION; }), 1);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    p.closeDialog(kConnection);
    EXPECT_FALSE(p.dialogShown(kConnection));
    EXPECT_EQ(p.read([] { return BOUNDARYOPTION; }), 1);
}

// The engineer battering the group in the layout table: the analysis takes each pile leaning the
// way the layout plan and the 3D view draw it, its toe on the +Z side for a positive Zb. Under a
// vertical load alone piles battered one way act as struts, stiff along their axes and soft
// across them: the cap settles and slides away from the side of the toes.
#include <cmath>
#include <string>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kTable = 166, kTableGrid = 1484, kZbColumn = 6, kTableSave = 1490, kTableOk = 1491;
constexpr int kLoadCases = 163, kLoadGrid = 1472, kFyColumn = 3, kFxColumn = 4, kFzColumn = 6, kLoadSave = 1495,
              kLoadOk = 1496;
constexpr int kAnalyze = 105, kAnalyzeProgress = 1225, kAnalyzeOk = 1032;
constexpr int kCapResults = 156, kCapUx = 1393, kCapUy = 1392, kCapUz = 1394;

// Replaces a cell's text: its editor emptied from the end, then the new text typed.
void replaceCell(flows::Program& p, int dialog, int grid, int row, int column, const std::string& text) {
    p.clickCell(dialog, grid, row, column);
    p.key(flows::End);
    for (int i = 0; i < 16; ++i) p.key(flows::Backspace);
    p.typeText(text);
}

}  // namespace

FLOW(Batter, ACapOnPilesBatteredTowardsPlusZSlidesTowardsMinusZ) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kTable));
    for (int pile = 1; pile <= 4; ++pile) replaceCell(p, kTable, kTableGrid, pile, kZbColumn, "0.3");
    p.click(kTable, kTableSave);
    p.click(kTable, kTableOk);
    ASSERT_EQ(p.read([] { return PILEZBG(4); }), 0.3);

    p.menu({"Define", "Loading on Pile Cap"});
    replaceCell(p, kLoadCases, kLoadGrid, 1, kFyColumn, "-800");
    replaceCell(p, kLoadCases, kLoadGrid, 1, kFxColumn, "0");
    replaceCell(p, kLoadCases, kLoadGrid, 1, kFzColumn, "0");
    p.key(flows::Tab);
    p.click(kLoadCases, kLoadSave);
    p.click(kLoadCases, kLoadOk);
    ASSERT_EQ(p.read([] { return FY(1); }), -800.0);

    p.menu({"Analyze", "Run Analysis"});
    ASSERT_NE(p.fieldText(kAnalyze, kAnalyzeProgress).find("successfully completed"), std::string::npos);
    p.click(kAnalyze, kAnalyzeOk);
    p.menu({"Result Graph", "Pile Top Results"});
    const double ux = std::stod(p.fieldText(kCapResults, kCapUx)), uy = std::stod(p.fieldText(kCapResults, kCapUy)),
                 uz = std::stod(p.fieldText(kCapResults, kCapUz));
    EXPECT_LT(uy, 0.0) << "settles";
    EXPECT_LT(uz, 0.0) << "slides away from the toes";
    EXPECT_EQ(ux, 0.0);
}

// A dialog's close box stores what that dialog shows and nothing of another: the Loads dialog,
// closed after its p-multiplier table, leaves the group factors of the Group Factors dialog
// (still loaded from the project before) out of the new project.
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kGroupFactors = 151, kUserRadio = 1329, kLateralGrid = 1330, kFactorX = 4, kFactorZ = 5,
              kGroupOk = 1337;
constexpr int kLoads = 110, kLoadsTabs = 1110, kGroupPage = 123, kManual = 1114, kDefine = 1111;
constexpr int kMultipliers = 127;

}  // namespace

FLOW(CloseOwnPage, TheLoadsDialogLeavesTheGroupFactorsOfTheProjectBefore) {
    flows::newProject(p);
    p.menu({"Define", "Pile Group Effects"});
    p.click(kGroupFactors, kUserRadio);
    for (int pile = 1; pile <= 4; ++pile)
        for (int column : {kFactorX, kFactorZ}) p.typeCell(kGroupFactors, kLateralGrid, pile, column, "0.8");
    p.click(kGroupFactors, kGroupOk);
    ASSERT_EQ(p.read([] { return PMXC(1); }), 0.8);

    // A new project, without group factors of its own.
    p.answers().answerMessageBox(plat::ButtonNo);
    p.menu({"File", "New"});
    flows::newProject(p);
    const int option = p.read([] { return PMOPTION; });
    ASSERT_EQ(p.read([] { return PMXC(1); }), 1.0);

    // Its p-multipliers per soil layer, from the Loads dialog's group-effect page.
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(kLoads, kLoadsTabs, "Group Effects");
    p.click(kGroupPage, kManual);
    p.click(kGroupPage, kDefine);
    ASSERT_TRUE(p.dialogShown(kMultipliers));
    p.closeDialog(kMultipliers);
    p.closeDialog(kLoads);
    ASSERT_FALSE(p.dialogShown(kLoads));
    EXPECT_EQ(p.read([] { return PMOPTION; }), option);
    EXPECT_EQ(p.read([] { return PMXC(1); }), 1.0);
    EXPECT_EQ(p.read([] { return PMZC(4); }), 1.0);
}

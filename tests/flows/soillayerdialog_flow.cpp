// The engineer in the Soil Layer dialog: it holds the program until it is left, and the strength
// rows of the "Basic" page read the same whether a layer is shown, applied or given a new class.
#include "tests/flows/flowdriver.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kSoilLayer = 120, kLayerList = 1005, kClassMenu = 1006, kApply = 1353;
constexpr int kBasic = 121, kStrengthLabel = 1010, kStrengthUnit = 1025, kIncrementLabel = 1028;

}  // namespace

FLOW(SoilLayerDialog, ItHoldsTheProgramAndItsStrengthRowsReadTheSameEveryWay) {
    p.click(kStartDialog, kStartNew);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoilLayer));
    // Shown semi-modeless, as every input dialog: the main window waits until it is left.
    EXPECT_EQ(p.read([] { return findDialogById(kSoilLayer)->record.showType; }), 3);

    const auto expectClayRows = [&p](const char* when) {
        EXPECT_EQ(p.fieldText(kBasic, kStrengthLabel), "Undrained Shear Strength") << when;
        EXPECT_EQ(p.fieldText(kBasic, kStrengthUnit), "(kPa)") << when;
        EXPECT_EQ(p.fieldText(kBasic, kIncrementLabel), "Strength increment with layer depth,Su-inc") << when;
    };
    // The new project's second layer is a clay.
    p.clickItem(kSoilLayer, kLayerList, "2     New Second Layer - Clay");
    expectClayRows("shown");
    p.click(kSoilLayer, kApply);
    expectClayRows("applied");
    // The first layer, a sand, made a clay.
    p.clickItem(kSoilLayer, kLayerList, "1     New First Layer - Sand");
    EXPECT_EQ(p.fieldText(kBasic, kStrengthLabel), "Effective Friction Angle");
    p.choose(kSoilLayer, kClassMenu, "Cohesive Soils");
    expectClayRows("chosen");
    p.click(kSoilLayer, kApply);
    expectClayRows("chosen and applied");
}

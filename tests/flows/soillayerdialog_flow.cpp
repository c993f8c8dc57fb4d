// The engineer in the Soil Layer dialog: it holds the program until it is left, and the strength
// rows of the "Basic" page read as the layer display words them when a layer is shown or applied,
// and as the class reaction words them when a class is chosen.
#include "tests/flows/flowdriver.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kSoilLayer = 120, kLayerList = 1005, kClassMenu = 1006, kApply = 1353;
constexpr int kBasic = 121, kStrengthLabel = 1010, kStrengthUnit = 1025, kIncrementLabel = 1028;

}  // namespace

FLOW(SoilLayerDialog, ItHoldsTheProgramAndItsStrengthRowsReadAsTheDisplayOrTheClassReactionWordsThem) {
    p.click(kStartDialog, kStartNew);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoilLayer));
    // Shown semi-modeless, as every input dialog: the main window waits until it is left.
    EXPECT_EQ(p.read([] { return findDialogById(kSoilLayer)->record.showType; }), 3);

    const auto expectClayRows = [&p](const char* when, bool chosen = false) {
        EXPECT_EQ(p.fieldText(kBasic, kStrengthLabel), chosen ? "Undrained shear strength" : "Undrained Shear Strength")
            << when;
        EXPECT_EQ(p.fieldText(kBasic, kStrengthUnit), "(kPa)") << when;
        EXPECT_EQ(p.fieldText(kBasic, kIncrementLabel), chosen ? "Strength Increment with Layer Depth,Su-inc"
                                                               : "Strength increment with layer depth,Su-inc")
            << when;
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
    expectClayRows("chosen", true);
    p.click(kSoilLayer, kApply);
    expectClayRows("chosen and applied");
}

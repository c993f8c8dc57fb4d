// The wheel turned over a dialog's tabs changes the page as a click on them does, and like the
// click it cannot leave a number the field refuses behind on the page it leaves.
#include "model/inputpara.h"
#include "platform/dialogs/dialoghost.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kSoil = 120, kSoilTabs = 1001, kBasic = 121, kAdvanced = 122, kThickness = 1015, kOk = 1097;

}  // namespace

FLOW(TabWheel, ARefusedNumberKeepsItsPageAndATakenOneGoesAlong) {
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kBasic));
    // Over the first tab, in the tab field's pixels.
    const plat::Rect tab = p.read([] {
        Dialog* d = findDialogById(kSoil);
        const Field* f = d ? d->field(kSoilTabs) : nullptr;
        return f && f->control ? f->control->itemRect(0) : plat::Rect{};
    });
    ASSERT_GT(tab.width, 0);
    const auto turn = [&] { p.wheel(flows::Target::dialogField(kSoil, kSoilTabs), tab.x + tab.width / 2, tab.y + tab.height / 2, -120); };

    p.type(kBasic, kThickness, "0");  // thinner than any layer may be
    turn();
    EXPECT_TRUE(p.dialogShown(kBasic));
    EXPECT_FALSE(p.dialogShown(kAdvanced));
    EXPECT_TRUE(p.fieldHasFocus(kBasic, kThickness));

    p.type(kBasic, kThickness, "7.5");
    turn();
    EXPECT_TRUE(p.dialogShown(kAdvanced));
    EXPECT_FALSE(p.dialogShown(kBasic));
    p.click(kSoil, kOk);
    EXPECT_FALSE(p.dialogShown(kSoil));
    EXPECT_EQ(p.read([] { return LAYERTHK(1); }), 7.5);
}

// Escape pressed within a tab page closes the dialog that holds the page, storing it as the
// dialog's close box does.
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kSoil = 120, kSoilBasic = 121, kThickness = 1015;
}  // namespace

FLOW(PageEscape, EscapeInASoilLayerPageStoresAndClosesTheDialog) {
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(kSoilBasic));
    p.type(kSoilBasic, kThickness, "7.5");
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(kSoil));
    EXPECT_EQ(p.read([] { return LAYERTHK(1); }), 7.5);
}

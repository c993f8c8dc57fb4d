// Input goes where the engineer puts it: a key on a focused control of the input pane is that
// control's, never the 3D view's; and a number typed into a field is the number stored and shown,
// Apply and OK storing it unchanged.
#include <array>
#include <string>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kOptions = 104, kMaxDisplacement = 1158, kTolerance = 1159, kOptionsOk = 1248, kApply = 1354;

std::array<float, 16> viewMatrix(flows::Program& p) {
    return p.read([] { return VIEW3DSTATE.VIEWMATRIX; });
}

}  // namespace

FLOW(FocusedInput, ArrowKeysOnTheInputTabsLeaveThe3DView) {
    flows::newProject(p);
    const std::array<float, 16> home = viewMatrix(p);
    // The "Section" tab clicked, then the arrows past the last tab and back past the first: the
    // tab field has nowhere to go.
    p.click(flows::Target::dialogField(IDD_INPUTTABS, IDC_INPUTTAB), 20, 10);
    for (int key : {flows::Right, flows::Right, flows::Left, flows::Left}) p.key(key);
    EXPECT_EQ(viewMatrix(p), home);
    // The 3D view's own keys still turn it.
    p.click(flows::Target::dialogField(181, 1518), 20, 20);
    p.key(flows::Right);
    EXPECT_NE(viewMatrix(p), home);
}

FLOW(FocusedInput, ATypedNumberIsStoredAndShownAsTyped) {
    flows::newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kMaxDisplacement, "0.005");
    p.type(kOptions, kTolerance, "5E-6");
    p.click(kOptions, kApply);
    // "(F4.2)" would show 0.01: the field shows the number held, in its width.
    EXPECT_EQ(p.fieldText(kOptions, kMaxDisplacement), ".005");
    EXPECT_EQ(p.fieldText(kOptions, kTolerance), "5.0E-06");
    p.click(kOptions, kOptionsOk);
    EXPECT_EQ(p.read([] { return MAXDISP; }), 0.005);
    EXPECT_EQ(p.read([] { return TOL; }), 5e-6);
    p.menu({"Define", "Analysis Option"});
    EXPECT_EQ(p.fieldText(kOptions, kMaxDisplacement), ".005");
}

// Input goes where the engineer puts it: a key a focused control of the input pane takes is that
// control's, one it leaves over the 3D view's; and a number typed into a field is the number
// stored and shown, Apply and OK storing it unchanged.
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

// A key the input pane's controls leave over comes to the shell as a key, which turns the 3D view
// whichever window it came from.
FLOW(FocusedInput, ArrowKeysTheInputTabsLeaveOverTurnThe3DView) {
    flows::newProject(p);
    const std::array<float, 16> home = viewMatrix(p);
    // The "Section" tab clicked: Up has nowhere to go on the tabs and turns the view as the 3D
    // view's own Up key does.
    p.click(flows::Target::dialogField(IDD_INPUTTABS, IDC_INPUTTAB), 20, 10);
    p.key(flows::Up);
    EXPECT_NE(viewMatrix(p), home);
    // The 3D view's own Down key turns it back.
    p.click(flows::Target::dialogField(181, 1518), 20, 20);
    p.key(flows::Down);
    const std::array<float, 16> back = viewMatrix(p);
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(back[k], home[k], 1e-4) << k;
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


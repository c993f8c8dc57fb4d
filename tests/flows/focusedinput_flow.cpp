// Input goes where the engineer puts it: a key on a focused control of the input pane is that
// control's, never the 3D view's.
#include <array>

#include "app/resid.h"
#include "model/view3dstate.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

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

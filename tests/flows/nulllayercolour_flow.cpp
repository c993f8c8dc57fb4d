// The engineer viewing a project whose null layer keeps a colour of its own: the ground profile
// draws the layer white, and viewing it is no change that Exit would ask to save.
#include <string>

#include "input/soil/soillayerids.h"
#include "model/codesets.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/guiharness.h"
#include "toolkit/base/colour.h"

namespace {

std::size_t messageBoxesShown() {
    std::size_t n = 0;
    for (const auto& q : harness::answers().asked()) n += q.kind == plat::ScriptedAnswers::Kind::MessageBox ? 1 : 0;
    return n;
}

}  // namespace

FLOW_ARGS(NullLayerColour, ViewingTheSoilLayersIsNoChange, flows::projectsBeforeStart({{"null.grp", [] {
              // A null layer as the Soil Layer dialog stores one above the water table.
              LAYERTYPE(1) = SOILNULL;
              WATERTABLE(1) = 0;
              for (int k = 1; k <= 8; ++k) PYPARA(k, 1) = k == 6 ? 11.0 : 0.0;
              LAYERCOLOR(1) = IGrRGB(200, 100, 50);
          }}})) {
    const std::string file = p.path("null.grp");
    const std::string bytes = flows::fileBytes(file);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(soillayer::SoilLayerDialog));
    p.click(soillayer::SoilLayerDialog, soillayer::OkButton);
    EXPECT_EQ(p.read([] { return LAYERCOLOR(1); }), IGrRGB(200, 100, 50));

    const std::size_t asked = messageBoxesShown();
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.ended());
    EXPECT_EQ(messageBoxesShown(), asked);
    EXPECT_EQ(flows::fileBytes(file), bytes);
}

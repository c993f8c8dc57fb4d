// The engineer giving a p-y model its parameters: the page takes the same values whether the
// model was just chosen or the layer is shown again later.
#include <string>

#include "input/soil/soillayerids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

using namespace soillayer;

FLOW(PyParameterRanges, AModulusTakenWhenTheModelIsChosenIsShownAgainAsItWasStored) {
    flows::newProject(p);
    p.menu({"Define", "Soil Layers and Properties"});
    ASSERT_TRUE(p.dialogShown(SoilLayerDialog));
    const std::string clay = p.fieldItems(SoilLayerDialog, LayerList).at(1);
    p.clickItem(SoilLayerDialog, LayerList, clay);
    p.clickItem(SoilLayerDialog, Tabs, "Advanced");
    p.choose(AdvancedPage, ModelMenu, "Elastic");
    // Kh within the range the page has for a stored layer.
    p.type(AdvancedPage, FirstParameter, "3E+07");
    p.key(flows::Tab);
    EXPECT_EQ(p.toolTipText(), "");
    p.click(SoilLayerDialog, OkButton);
    ASSERT_FALSE(p.dialogShown(SoilLayerDialog));

    p.menu({"Define", "Soil Layers and Properties"});
    p.clickItem(SoilLayerDialog, LayerList, clay);
    p.clickItem(SoilLayerDialog, Tabs, "Advanced");
    EXPECT_EQ(p.fieldText(AdvancedPage, ModelMenu), "Elastic");
    EXPECT_EQ(p.fieldText(AdvancedPage, FirstParameter), "30000000.0");
}

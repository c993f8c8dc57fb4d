#include "app/tovekguipara.h"

#include "input/inputstate.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/colour.h"

int INPUTSTEP = 10;
int LAYOUTPILE = 1;
int RESULTSPILENUM = 0;
vl::FixedText<256> CAPTIONFILENAME;
vl::Array1<vl::FixedText<256>, 4> RECENTFILES;
int RECENTFILECOUNT = 0;
PICTUREBITMAPS_T PICTUREBITMAPS;
int RESULTSPLOTBITMAP = -1;
std::array<int, 2> ROOTPANES{-1, -1};
std::array<int, 2> INPUTPANES{-1, -1};

void resetShellState() {
    INPUTSTEP = 10;
    resetInputState();
    LAYOUTPILE = 1;
    RESULTSPILENUM = 0;
    CAPTIONFILENAME = "";
    for (int i = 1; i <= 4; ++i) RECENTFILES(i) = "";
    RECENTFILECOUNT = 0;
    PICTUREBITMAPS = {};
    RESULTSPLOTBITMAP = -1;
    ROOTPANES = INPUTPANES = {-1, -1};
    RESULTSFLAG = 0;
    RESULTSDISPLAY = 0;
    VIEW3DQUANTITY = 0;
    INPUTFILENAME = "";
    DISPLAYFILENAME = "";

    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.showGlobalAxes = o.showLocalAxes = o.showPileCap = o.showPileNumbers = 1;
    o.contourOption = 1;
    o.displacementColour = IGrRGB(0, 0, 255);
    o.bendingMomentColour = IGrRGB(255, 0, 0);
    o.shearForceColour = IGrRGB(255, 0, 255);
    o.soilReactionColour = IGrRGB(128, 0, 0);
    o.pileThickness = 4;
    o.scalingFactor = 5;
    VIEW3DSTATE.panX = VIEW3DSTATE.panY = 0.0f;
}

/*
 * Defines the shell's state that outlasts a message and sets it back to start values, together
 * with the input, results and 3D display state kept elsewhere. Start-up runs the reset before the
 * toolkit is initialised and any window opens.
 */
#include "app/tovekguipara.h"

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/colour.h"

int LAYOUTPILE = 1;
int IPAN = 0, IROTATE = 0;
vl::Array1<PathText, 4> RECENTFILES;
int RECENTFILECOUNT = 0;
// -1 means no pane yet; 0 would be the root window's number.
std::array<int, 2> ROOTPANES{-1, -1};
std::array<int, 2> INPUTPANES{-1, -1};

void resetShellState() {
    INPUTSTEP = 10;
    resetInputState();
    LAYOUTPILE = 1;
    IPAN = IROTATE = 0;
    RESULTSPILENUM = 0;
    for (int i = 1; i <= 4; ++i) RECENTFILES(i) = "";
    RECENTFILECOUNT = 0;
    // Only the handles are forgotten here; bitmaps still held must be destroyed beforehand.
    PICTUREBITMAPS = {};
    RESULTSPLOTBITMAP = -1;
    ROOTPANES = INPUTPANES = {-1, -1};
    RESULTSFLAG = 0;
    RESULTSDISPLAY = 0;
    VIEW3DQUANTITY = 0;
    zeroText(INPUTFILENAME);
    zeroText(DISPLAYFILENAME);

    DisplayOptions3D& o = VIEW3DSTATE.options;
    // The load symbols are off until a new project or dialog 161 turns them on.
    o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = 1;
    o.SHOWPILELOADS = 0;
    o.CONTOUROPTION = 1;
    o.DISPCOLOR3D = IGrRGB(0, 0, 255);
    o.BMCOLOR3D = IGrRGB(255, 0, 0);
    o.SFCOLOR3D = IGrRGB(255, 0, 255);
    o.SRCOLOR3D = IGrRGB(128, 0, 0);
    o.PILETHICKNESS = 4;
    o.SCALINGFACTOR = 5;
    VIEW3DSTATE.TARGETSHIFTX = VIEW3DSTATE.TARGETSHIFTZ = 0.0f;
}

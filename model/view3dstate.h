#pragma once
#include <array>

#include "model/capacities.h"
#include "model/vellisontunit.h"
#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

// The settings of the 3D views. They live with the model data because the project routines set
// them; the 3D views read and change them. None of it is stored in a project file.

// What the 3D scenes show and in which colours. Contour options: 1 "Show Model Contour",
// 2 "Show Soil Volume - Open", 3 "Hide Soil Volume and Model Contour". A show flag draws its
// group only when it is 1. Colours are RGB integers (red + 256 green + 65536 blue); the pile and
// cap colours are PILECOLOR and PILECAPCOLOR below, which the 2D plan reads too.
struct DisplayOptions3D {
    int CONTOUROPTION = 0;
    int SHOWGLOBALAXES = 0;
    int SHOWLOCALAXES = 0;
    int SHOWPILECAP = 0;
    int SHOWPILENUMBERS = 0;
    int SHOWPILELOADS = 0;
    int PILETHICKNESS = 0;  // 1..10, the line width of the piles
    int SCALINGFACTOR = 0;  // 1..50, the magnification of the deformed view
    int DISPCOLOR3D = 0;
    int BMCOLOR3D = 0;
    int SFCOLOR3D = 0;
    int SRCOLOR3D = 0;
    int AXIALCOLOR3D = 0;
};

// View3DPreset: 0 free view in perspective, 1 top, 2 left, 3 front (parallel projections).
// VIEWMATRIX holds the view's axes as the columns of its rotation (x to the right, y up, z
// towards the eye, in scene coordinates) and the point looked at as its translation, column
// order as the 3D model's transformation.
struct VIEW3DSTATE_T {
    int View3DPreset = 0;
    float EYEDISTANCE = 0.0f;
    std::array<float, 16> VIEWMATRIX{};
    // The model transformation the view commands put back after composing VIEWMATRIX.
    std::array<float, 16> MODELTRANSFORMSAVE{};
    float ZOOMSTEP = 0.0f;
    float EYEDISTANCEMIN = 0.0f;
    float EYEDISTANCEMAX = 0.0f;
    int VIEW3DBITMAP = 0;  // the memory bitmap of the picture, 0 none
    // Offsets of the point looked at, read only by the annotated copy of the view.
    float TARGETSHIFTX = 0.0f;
    float TARGETSHIFTZ = 0.0f;
    vl::FixedText<256> VIEW3DCAPTION;
    // The number texts of the last deformed view's caption (5 is the shell's file-name buffer).
    vl::Array1<vl::FixedText<256>, 9> CAPTIONTEXT;
    DisplayOptions3D options;
};

extern VIEW3DSTATE_T VIEW3DSTATE;
extern int PILECOLOR;
extern int PILECAPCOLOR;
// The names the 3D scenes and the display options give the pile and cap colours.
inline int& PILECOLOR3D = PILECOLOR;
inline int& CAPCOLOR3D = PILECAPCOLOR;
// PCOLOR(1) the piles, PCOLOR(2) the cap.
inline int& PCOLOR(int k) { return k == 1 ? PILECOLOR : PILECAPCOLOR; }
// The pile picked in the pile-cap results dialog, drawn in a colour of its own in both scenes
// (0 none; the pick ends with the project): one variable with the model's
// CAPRESULTPILESELECTED and the shell's RESULTSPILENUM.
inline int& PICKEDPILE = CAPRESULTPILESELECTED;
// What the deformed 3D view draws along the piles: 1..11, 0 when nothing is chosen.
extern int VIEW3DQUANTITY;

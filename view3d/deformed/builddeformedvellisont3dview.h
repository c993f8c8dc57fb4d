#pragma once
// The 3D scene of the analysed group: for VIEW3DQUANTITY 10 the piles and cap deformed and
// magnified, for 1 to 9 and 11 the undeformed piles with a diagram of the quantity along every
// shown pile and "+" and "-" at its extremes; then cap, axes, soil, loads and pile numbers, and
// VIEW3DCAPTION naming the extremes. It starts a new 3D model and renders nothing.
#include "toolkit/graphics3d/model/w3dtransform.h"

void BUILDDEFORMEDVELLISONT3DVIEW();

// What the build leaves behind: the largest absolute value of each result over the model's
// piles and nodes, of the vertical node displacement (quantity 10 only), and the model's
// transformation as the build started it.
extern double MAXABSDISPUV, MAXABSDISPUW, MAXABSBMUV, MAXABSBMUW, MAXABSSFUV, MAXABSSFUW, MAXABSSRUV,
    MAXABSSRUW, MAXABSPAFORCE;
extern double MAXABSDISPY0;
extern Matrix4 SAVEDTRANSFORM;

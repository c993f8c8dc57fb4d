#pragma once
// The four fixed orientations of the 3D view, at an eye distance fitted to the scene just built:
// they write EYEDISTANCE, VIEWMATRIX and MODELTRANSFORMSAVE (the reset also View3DPreset := 0)
// and leave the model transformation at the identity. They neither build nor draw.
#include <array>

void TOPVELLISONT3DVIEW();    // from above, scene y up; 2 x the largest length
void LEFTVELLISONT3DVIEW();   // from the scene's -y side, level up; 5 x
void FRONTVELLISONT3DVIEW();  // from the scene's +x side, level up; 5 x
void RESETVELLISONT3DVIEW();  // the oblique free view; 7 x

// The orientation RESETVELLISONT3DVIEW gives, as VIEWMATRIX holds it (looking at the origin),
// worked out without changing the view or the model transformation.
std::array<float, 16> homeViewMatrix();

#pragma once
// The four fixed orientations of the 3D view, looking at the middle of the scene just built:
// they write EYEDISTANCE, VIEWMATRIX and MODELTRANSFORMSAVE (the reset also View3DPreset := 0)
// and leave the model transformation at the identity. They neither build nor draw. The eye
// stands off the scene's largest length two times from above, five times from the side and
// seven times in the oblique view.
#include <array>

void TOPVELLISONT3DVIEW();    // from above, scene y up
void LEFTVELLISONT3DVIEW();   // from the scene's -y side, level up
void FRONTVELLISONT3DVIEW();  // from the scene's +x side, level up
void RESETVELLISONT3DVIEW();  // the oblique free view

// The orientation RESETVELLISONT3DVIEW gives, as VIEWMATRIX holds it (looking at the origin),
// worked out without changing the view or the model transformation.
std::array<float, 16> homeViewMatrix();

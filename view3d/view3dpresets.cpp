#include "view3d/view3dpresets.h"

#include <algorithm>
#include <cmath>

#include "model/view3dstate.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/vellisont3dview.h"

namespace {

// An empty or flat scene still gets a positive eye distance: the largest length is taken as at
// least 1 m.
constexpr float kShortestLength = 1.0f;
// The share of the pane's width and height a fixed view gives the scene: a margin all round.
constexpr float kFilled = 0.8f;

// The pane's width over its height; 1 while it has no size.
float paneAspect() {
    IGrSelect(DrawableWindow, VIEW3DWINDOW);
    const int W = WInfoDrawable(4), H = WInfoDrawable(5);
    return W > 0 && H > 0 ? static_cast<float>(W) / static_cast<float>(H) : 1.0f;
}

// A fixed view is a parallel projection of half-width EYEDISTANCE / 6 across the pane: the
// distance at which the scene's extents across and up the view fill kFilled of the pane.
float fittedDistance(const Matrix4& view, const std::array<float, 3>& lengths) {
    float across = 0.0f, up = 0.0f;
    for (int k = 0; k < 3; ++k) {
        across += std::abs(view[k]) * lengths[k];
        up += std::abs(view[4 + k]) * lengths[k];
    }
    return 3.0f * std::max({across, up * paneAspect(), kShortestLength}) / kFilled;
}

enum class Distance { FittedToPane, SevenLengths };

// Turns the camera by the rotations, from the identity, towards the middle of the scene's
// extents.
template <class Rotations>
void preset(Distance distance, Rotations rotations) {
    const float XMIN = W3dInfoReal(1), XMAX = W3dInfoReal(4);
    const float YMIN = W3dInfoReal(2), YMAX = W3dInfoReal(5);
    const float ZMIN = W3dInfoReal(3), ZMAX = W3dInfoReal(6);
    // An empty model has inverted extents: no length and the origin as its middle.
    const bool empty = XMAX < XMIN;
    const std::array<float, 3> lengths = empty ? std::array<float, 3>{} : std::array{XMAX - XMIN, YMAX - YMIN, ZMAX - ZMIN};
    const std::array<float, 3> middle =
        empty ? std::array<float, 3>{} : std::array{XMIN + 0.5f * lengths[0], YMIN + 0.5f * lengths[1], ZMIN + 0.5f * lengths[2]};
    W3dTransformSet();
    W3dTransformGet(VIEW3DSTATE.MODELTRANSFORMSAVE);
    rotations();
    W3dTransformGet(VIEW3DSTATE.VIEWMATRIX);
    W3dTransformSet(&VIEW3DSTATE.MODELTRANSFORMSAVE);
    // The point looked at, column 4 of the view matrix.
    for (int k = 0; k < 3; ++k) VIEW3DSTATE.VIEWMATRIX[12 + k] = middle[k];
    VIEW3DSTATE.EYEDISTANCE = distance == Distance::FittedToPane
                                  ? fittedDistance(VIEW3DSTATE.VIEWMATRIX, lengths)
                                  : 7.0f * std::max({lengths[0], lengths[1], lengths[2], kShortestLength});
}

void applyObliqueViewRotations() {
    W3dRotate(-10.0f, 2);
    W3dRotate(80.0f, 1);
    W3dRotate(-5.0f, 3);
    W3dRotate(15.0f, 2);
    W3dRotate(-5.0f, 1);
}

}  // namespace

void TOPVELLISONT3DVIEW() {
    preset(Distance::FittedToPane, [] {});
}

void LEFTVELLISONT3DVIEW() {
    preset(Distance::FittedToPane, [] { W3dRotate(90.0f, 1); });
}

void FRONTVELLISONT3DVIEW() {
    preset(Distance::FittedToPane, [] {
        W3dRotate(90.0f, 1);
        W3dRotate(90.0f, 2);
    });
}

void RESETVELLISONT3DVIEW() {
    preset(Distance::SevenLengths, applyObliqueViewRotations);
    VIEW3DSTATE.View3DPreset = 0;
}

std::array<float, 16> homeViewMatrix() {
    Matrix4 kept{}, home{};
    W3dTransformGet(kept);
    W3dTransformSet();
    applyObliqueViewRotations();
    W3dTransformGet(home);
    W3dTransformSet(&kept);
    return home;
}

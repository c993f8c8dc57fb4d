#include "view3d/view3dpresets.h"

#include <algorithm>

#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dtransform.h"

namespace {

// An empty scene, or one of a single point, has no length to stand off from: 1 m stands for it,
// so that the eye never sits on the point looked at.
constexpr float kLengthOfAPoint = 1.0f;

// Turns the camera by the rotations, from the identity, towards the middle of the scene's
// extents, and stands it off k times their largest length.
template <class Rotations>
void preset(float k, Rotations rotations) {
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
    const float largest = std::max({lengths[0], lengths[1], lengths[2]});
    VIEW3DSTATE.EYEDISTANCE = k * (largest > 0.0f ? largest : kLengthOfAPoint);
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
    preset(2.0f, [] {});
}

void LEFTVELLISONT3DVIEW() {
    preset(5.0f, [] { W3dRotate(90.0f, 1); });
}

void FRONTVELLISONT3DVIEW() {
    preset(5.0f, [] {
        W3dRotate(90.0f, 1);
        W3dRotate(90.0f, 2);
    });
}

void RESETVELLISONT3DVIEW() {
    preset(7.0f, applyObliqueViewRotations);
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

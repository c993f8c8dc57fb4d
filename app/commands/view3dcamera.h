#pragma once
// The camera of the 3D pane. Every turn, move and zoom of the view, by command, key or drag,
// goes through these two routines: they change only VIEW3DSTATE and draw the scene already
// built, never rebuilding it.
#include <functional>

// The view matrix made the current 3D transformation, `change` applied to it (W3dRotate,
// W3dTranslate: they act in the view's own axes), the result stored as the view matrix, the
// model matrix made current again, and the view shown.
void changeView(const std::function<void()>& change);

// The nearest and farthest eye distance a zoom may reach.
struct ZoomLimits {
    float nearest, farthest;
};
// The Page Up and Page Down keys, and the wheel over the picture, have fixed limits; the Zoom
// In and Out commands those the opening of the project set.
constexpr ZoomLimits kKeyZoomLimits{10.0f, 200.0f}, kWheelZoomLimits{10.0f, 1000.0f};

// The eye `steps` zoom steps nearer (negative) or farther (positive), never nearer than the
// nearest nor farther than the farthest limit, each widened to the eye distance of the last
// opening or preset, and the view shown. Without limits: the view's own nearest and farthest
// eye distance.
void zoomView(float steps);
void zoomView(float steps, ZoomLimits limits);

#pragma once
// The camera of the 3D pane. Every turn, move and zoom of the view, by command, key or drag,
// and the view a project opens at, go through these routines: they change only VIEW3DSTATE and
// draw the scene already built, never rebuilding it.
#include <functional>

// The view matrix made the current 3D transformation, `change` applied to it (W3dRotate,
// W3dTranslate: they act in the view's own axes), the result stored as the view matrix, the
// model matrix made current again, and the view shown.
void changeView(const std::function<void()>& change);

// The home view (Reset View) of the scene just built, and the zoom step and the Zoom In and Out
// limits taken from its eye distance: the view a project opens at. Draws nothing.
void openingView();

// The nearest and farthest eye distance a zoom may reach.
struct ZoomLimits {
    float nearest, farthest;
};
// The Page Up and Page Down keys and the wheel over the picture share fixed limits; the Zoom In
// and Out commands take those the opening of the project set.
constexpr ZoomLimits kFixedZoomLimits{10.0f, 1000.0f};

// The eye `steps` zoom steps nearer (negative) or farther (positive), and the view shown. A
// limit stops a step at it but never moves the eye against the step: each limit widens to take
// in the eye distance of the view and that of the last opening or preset, so that a step from
// wherever the view is goes the way it was asked, and every step can be undone. Without limits:
// the view's own nearest and farthest eye distance.
void zoomView(float steps);
void zoomView(float steps, ZoomLimits limits);

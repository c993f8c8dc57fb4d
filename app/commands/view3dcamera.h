#pragma once
// The camera of the 3D pane. Every turn, move and zoom of the view, by command, key or drag,
// and the view a project opens at, go through these routines: they change only VIEW3DSTATE and
// draw the scene already built, never rebuilding it.
#include <functional>

// The view matrix made the current 3D transformation, `change` applied to it (W3dRotate,
// W3dTranslate: they act in the view's own axes), the result stored as the view matrix, the
// model matrix made current again, and the view shown.
void changeView(const std::function<void()>& change);

// The view a project opens at, for the scene just built: the model's own transformation kept as
// MODELTRANSFORMSAVE, the oblique view's turns looking at the scene's origin from 5.95 times the
// scene's largest length D, the point looked at then 0.012 D down the view's y axis (the model a
// little higher in the picture); the zoom step D/60 and the Zoom In and Out limits D/21 and 2 D.
// View3DPreset stays as it is. Draws nothing.
void openingView();

// The nearest and farthest eye distance a zoom may reach.
struct ZoomLimits {
    float nearest, farthest;
};
// The Page Up and Page Down keys and the wheel over the picture have fixed limits; the Zoom In
// and Out commands take those the opening of the project set.
constexpr ZoomLimits kPageKeyZoomLimits{10.0f, 200.0f}, kWheelZoomLimits{10.0f, 1000.0f};

// The eye `steps` zoom steps nearer (negative) or farther (positive), and the view shown: a step
// nearer ends no nearer than the nearest limit, a step farther no farther than the farthest, so
// a view already past that limit comes to it. Without limits: the Zoom In and Out limits of the
// opening.
void zoomView(float steps);
void zoomView(float steps, ZoomLimits limits);

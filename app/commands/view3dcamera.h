#pragma once
// The camera of the 3D pane. Every turn, move and zoom of the view, by command, key or drag,
// goes through these two routines: they change only VIEW3DSTATE and draw the scene already
// built, never rebuilding it.
#include <functional>

// The view matrix made the current 3D transformation, `change` applied to it (W3dRotate,
// W3dTranslate: they act in the view's own axes), the result stored as the view matrix, the
// model matrix made current again, and the view shown.
void changeView(const std::function<void()>& change);

// The eye `steps` zoom steps nearer (negative) or farther (positive), never nearer than the
// view's nearest nor farther than its farthest eye distance, and the view shown.
void zoomView(float steps);

#include "app/commands/view3dcamera.h"

#include <algorithm>

#include "app/shellhooks.h"
#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/view3dpresets.h"

void changeView(const std::function<void()>& change) {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    W3dTransformSet(&v.VIEWMATRIX);
    if (change) change();
    W3dTransformGet(v.VIEWMATRIX);
    W3dTransformSet(&v.MODELTRANSFORMSAVE);
    shellHooks().VELLISONT3DVIEW();
}

void openingView() {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    W3dTransformGet(v.MODELTRANSFORMSAVE);
    v.VIEWMATRIX = homeViewMatrix();
    const float XLEN = W3dInfoReal(4) - W3dInfoReal(1);
    const float YLEN = W3dInfoReal(5) - W3dInfoReal(2);
    const float ZLEN = W3dInfoReal(6) - W3dInfoReal(3);
    const float D = 5.95f * std::max({XLEN, YLEN, ZLEN});
    v.EYEDISTANCE = D;
    v.EYEDISTANCEMIN = D / 21.0f;
    v.EYEDISTANCEMAX = 2.0f * D;
    v.ZOOMSTEP = D / 60.0f;
    // Four Move Up steps: the model a little higher in the picture.
    W3dTransformSet(&v.VIEWMATRIX);
    W3dTranslate(0.0f, -0.012f * D, 0.0f);
    W3dTransformGet(v.VIEWMATRIX);
    W3dTransformSet(&v.MODELTRANSFORMSAVE);
}

void zoomView(float steps) { zoomView(steps, {VIEW3DSTATE.EYEDISTANCEMIN, VIEW3DSTATE.EYEDISTANCEMAX}); }

void zoomView(float steps, ZoomLimits limits) {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    // A step in stops at the nearest, a step out at the farthest; a view past the limit on the
    // other side (a preset's, or the wheel's beyond the page keys') comes to that limit.
    const float moved = v.EYEDISTANCE + steps * v.ZOOMSTEP;
    v.EYEDISTANCE = steps < 0 ? std::max(moved, limits.nearest) : std::min(moved, limits.farthest);
    shellHooks().VELLISONT3DVIEW();
}

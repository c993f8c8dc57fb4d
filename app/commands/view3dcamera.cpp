#include "app/commands/view3dcamera.h"

#include <algorithm>

#include "app/shellhooks.h"
#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dtransform.h"

void changeView(const std::function<void()>& change) {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    W3dTransformSet(&v.VIEWMATRIX);
    if (change) change();
    W3dTransformGet(v.VIEWMATRIX);
    W3dTransformSet(&v.MODELTRANSFORMSAVE);
    shellHooks().VELLISONT3DVIEW();
}

void openingView() {
    shellHooks().RESETVELLISONT3DVIEW();
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    const float D = v.EYEDISTANCE;
    v.HOMEEYEDISTANCE = D;
    v.EYEDISTANCEMIN = D / 21.0f;
    v.EYEDISTANCEMAX = 2.0f * D;
    v.ZOOMSTEP = D / 60.0f;
}

void zoomView(float steps) { zoomView(steps, {VIEW3DSTATE.EYEDISTANCEMIN, VIEW3DSTATE.EYEDISTANCEMAX}); }

void zoomView(float steps, ZoomLimits limits) {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    const float nearest = std::min({limits.nearest, v.HOMEEYEDISTANCE, v.EYEDISTANCE});
    const float farthest = std::max({limits.farthest, v.HOMEEYEDISTANCE, v.EYEDISTANCE});
    v.EYEDISTANCE = std::clamp(v.EYEDISTANCE + steps * v.ZOOMSTEP, nearest, farthest);
    shellHooks().VELLISONT3DVIEW();
}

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

void zoomView(float steps) { zoomView(steps, {VIEW3DSTATE.EYEDISTANCEMIN, VIEW3DSTATE.EYEDISTANCEMAX}); }

void zoomView(float steps, ZoomLimits limits) {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    // A preset or an opening may put the eye past a fixed limit (Reset View of a long pile
    // group sits beyond the page keys' 200): the limits take that distance in, so that every
    // step can be undone and a step away from it never jumps back the other way.
    const float nearest = std::min(limits.nearest, v.HOMEEYEDISTANCE);
    const float farthest = std::max(limits.farthest, v.HOMEEYEDISTANCE);
    v.EYEDISTANCE = std::clamp(v.EYEDISTANCE + steps * v.ZOOMSTEP, nearest, farthest);
    shellHooks().VELLISONT3DVIEW();
}

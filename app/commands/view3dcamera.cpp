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
    const float E = v.EYEDISTANCE, D = E + steps * v.ZOOMSTEP;
    // Each way only its own limit: a step towards the range from outside it still counts. Past
    // its limit a step stays where it is rather than jump back the other way (an opening may put
    // the eye farther than the keys go).
    v.EYEDISTANCE = steps < 0 ? std::min(E, std::max(D, limits.nearest)) : std::max(E, std::min(D, limits.farthest));
    shellHooks().VELLISONT3DVIEW();
}

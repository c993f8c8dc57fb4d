// The deformed view's stage 16: the pile numbers (declared in deformedwork.h).
#include <algorithm>
#include <vector>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

void drawDeformedPileNumbers(DeformedWork& w) {
    if (VIEW3DSTATE.options.SHOWPILENUMBERS != 1) return;
    // Plain scene axes, whatever the stages before left.
    W3dTransformSet(&SAVEDTRANSFORM);
    scene3d::newMaterial(w.MNUM, scene3d::kBlack, 1);
    const int toe = w.nodes();
    std::vector<PileNumberPlace> places(static_cast<std::size_t>(std::max(w.PN, 0)));
    // Below the undeformed toes; from above beside the heads as drawn, displaced with the cap
    // for the deformed shape.
    for (int I = 1; I <= w.PN; ++I) {
        const auto at = static_cast<std::size_t>(I - 1);
        places[at] = {static_cast<float>(w.NODE3DX(I, toe)), static_cast<float>(w.NODE3DY(I, toe)),
                      static_cast<float>(w.PLG(I)), w.XCORTOP[at], w.YCORTOP[at]};
    }
    writePileNumbers(places);
}

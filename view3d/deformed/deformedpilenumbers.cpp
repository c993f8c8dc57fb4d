// The deformed view's stage 16: the pile numbers (declared in deformedwork.h).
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
    // Below the undeformed toes, in the plane of the quantity's diagrams.
    const bool x = alongX(w.quantity);
    const int toe = w.nodes();
    for (int I = 1; I <= w.PN; ++I) {
        if (PILE3DSELECT(I) != 1) continue;
        const float X = static_cast<float>(w.NODE3DX(I, toe)), Y = static_cast<float>(w.NODE3DY(I, toe));
        const float L = static_cast<float>(w.PLG(I));
        if (x)
            WRITEINTEGERIN3DMODELXDIR(X, Y, L, I);
        else
            WRITEINTEGERIN3DMODELZDIR(X, Y, L, I);
    }
}

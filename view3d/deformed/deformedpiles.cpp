// The deformed view's stage 8: the piles, straight or in their deformed shape (declared in
// deformedwork.h).
#include <cmath>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

void drawDeformedPiles(DeformedWork& w) {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    const bool deformed = w.quantity == 10;
    ++w.MNUM;
    W3dMaterial(w.MNUM, PILECOLOR3D, std::nullopt, std::nullopt, o.PILETHICKNESS);
    w.MNUMPILE = w.MNUM + 2;
    W3dMaterial(w.MNUMPILE, scene3d::kPickedPile, std::nullopt, std::nullopt, o.PILETHICKNESS);

    // The deformed shape: plan components come normalised; the vertical one is scaled here.
    double vertical = 0.0;
    if (deformed) {
        MAXABSDISPY0 = 0.0;
        for (int i = 1; i <= w.PN; ++i)
            for (int k = 1; k <= w.nodes(); ++k)
                if (std::abs(w.DISPY0(i, k)) > MAXABSDISPY0) MAXABSDISPY0 = std::abs(w.DISPY0(i, k));
        vertical = AVERAGEPILEDIAMETER / deformedVerticalScale();
    }
    // Node k of pile i as drawn (the undeformed node unless deformed, whatever the diagram
    // arrays hold); scene y is minus global z.
    const auto node = [&](int i, int k, float& x, float& y, float& z) {
        double dx = 0.0, dy = 0.0, dz = 0.0;
        if (deformed) {
            dx = w.FACTOR * w.DISPX(i, k);
            dy = -w.FACTOR * w.DISPZ(i, k);
            dz = w.FACTOR * w.DISPY0(i, k) * vertical;
        }
        x = static_cast<float>(w.NODE3DX(i, k) + dx);
        y = static_cast<float>(w.NODE3DY(i, k) + dy);
        z = static_cast<float>(w.NODE3DZ(i, k) + dz);
    };

    for (int i = 1; i <= w.PN; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        node(i, 1, w.XCORTOP[at], w.YCORTOP[at], w.ZCORTOP[at]);
        if (PILE3DSELECT(i) != 1) continue;
        W3dMaterialN(i == PICKEDPILE ? w.MNUMPILE : w.MNUM);
        const int B = W3dInfo(Info3d::VertexCount);
        for (int k = 1; k <= w.nodes(); ++k) {
            const auto kk = static_cast<std::size_t>(k - 1);
            w.IVERT[kk] = B + k;
            w.DISPLAYARROWFROM(i, k) = B + k;
            node(i, k, w.XCOR[kk], w.YCOR[kk], w.ZCOR[kk]);
        }
        W3dVertices(w.XCOR, w.YCOR, w.ZCOR, w.nodes());
        W3dLine(w.IVERT, w.nodes());
        DRAWPILEHEADPOINTDEFORMEDMODEL(w.MNUM, w.XCORTOP[at], w.YCORTOP[at], w.ZCORTOP[at]);
    }
    w.MNUM = w.MNUMPILE;
}

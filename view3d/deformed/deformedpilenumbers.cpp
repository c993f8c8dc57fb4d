// The deformed view's stage 16: the pile numbers (declared in deformedwork.h).
#include <algorithm>
#include <optional>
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
    for (int I = 1; I <= w.PN; ++I)
        places[static_cast<std::size_t>(I - 1)] = {static_cast<float>(w.NODE3DX(I, toe)),
                                                   static_cast<float>(w.NODE3DY(I, toe)), static_cast<float>(w.PLG(I))};
    // In the side views in the plane of the quantity's diagram, as its extreme markers, so that
    // the numbers go with what they label; readable in the free view whatever the diagram.
    const std::optional<bool> diagram = w.quantity == 10 ? std::nullopt : std::optional<bool>(!alongX(w.quantity));
    writePileNumbers(places, pileNumbersAlongZ(diagram));
}

/*
 * Runs the stages that turn the analysis results into the deformed or diagram scene, passing one
 * DeformedWork through them all. The order matters, since later stages read what earlier ones left
 * in it or in the shared maxima.
 */
#include "view3d/deformed/builddeformedvellisont3dview.h"

#include <memory>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "view3d/deformed/deformedwork.h"

double MAXABSDISPUV, MAXABSDISPUW, MAXABSBMUV, MAXABSBMUW, MAXABSSFUV, MAXABSSFUW, MAXABSSRUV, MAXABSSRUW,
    MAXABSPAFORCE;
double MAXABSDISPY0;
Matrix4 SAVEDTRANSFORM{};

void BUILDDEFORMEDVELLISONT3DVIEW() {
    // The work data lives for this build only (stage 17 is its release).
    auto w = std::make_unique<DeformedWork>();
    runDeformedBuild(*w);
}

void runDeformedBuild(DeformedWork& w) {
    w.allocate(PILEN, NE + 1);
    w.quantity = VIEW3DQUANTITY;
    findResultMaxima();
    CALCULATINGAVERAGEPILEDIAMETER();
    // The node calculation below takes its lengths, positions and angles from the work data, so
    // this must come first.
    fillPileWorkData(w);
    CALCULATEPILE3DNODEXYZ(NE, w.PN, w.PLG, w.PXG, w.PZG0, w.PAG, w.PBG, PILETOPRL, w.NODE3DX, w.NODE3DY,
                           w.NODE3DZ);
    runResultStage(w);
    startDeformedModel(w);
    drawDeformedPiles(w);
    drawResultDiagrams(w);
    drawExtremeMarkers(w);
    drawDeformedPileCap(w);
    drawDeformedAxesAndSoil(w);
    drawDeformedLoads(w);
    drawDeformedPileNumbers(w);
}

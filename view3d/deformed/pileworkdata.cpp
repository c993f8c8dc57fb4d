// The deformed view's stage 4: the layout copies, the plain and normalised result arrays, the
// axial split (declared in deformedwork.h).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/deformedwork.h"

namespace {

// Both planes of a quantity share one normaliser, so its longest ordinate in either plane is
// AVERAGEPILEDIAMETER long.
double normaliser(double maxV, double maxW) { return AVERAGEPILEDIAMETER / std::max({1e-8, maxV, maxW}); }

}  // namespace

void fillPileWorkData(DeformedWork& w) {
    const double dispScale = normaliser(MAXABSDISPUV, MAXABSDISPUW);
    const double bmScale = normaliser(MAXABSBMUV, MAXABSBMUW);
    const double sfScale = normaliser(MAXABSSFUV, MAXABSSFUW);
    const double srScale = normaliser(MAXABSSRUV, MAXABSSRUW);
    const double paScale = normaliser(MAXABSPAFORCE, 0.0);

    // The axial diagram leans the way the cap swayed; a cap that did not move in x takes the
    // z direction rather than an arctangent of a division by zero.
    const double UX = DISPTPILECAPGC(1), UZ = DISPTPILECAPGC(3);
    double sinT = 1.0, cosT = 0.0;
    if (std::abs(UX) > 1e-8) {
        const double T = std::atan(-UZ / UX);
        sinT = std::sin(T);
        cosT = std::cos(T);
    }

    for (int i = 1; i <= w.PN; ++i) {
        w.PXG(i) = PILEXG(i);
        w.PZG(i) = PILEZG(i);
        w.PZG0(i) = -PILEZG(i);
        w.PLG(i) = PILELG(i);
        w.PAG(i) = PILEALPHAG(i);
        w.PBG(i) = PILEBETAG(i);
        w.PAG0(i) = PILEALPHAG(i);
        // No z batter keeps 0: 180 would turn the pile's v and w axes round.
        w.PBG0(i) = PILEBETAG(i) >= 0 ? PILEBETAG(i) : PILEBETAG(i) - 180.0;
        for (int j = 1; j <= 6; ++j) w.DISPPILETOP(i, j) = DISPPILEGC(i, j);
        for (int k = 1; k <= w.nodes(); ++k) {
            w.DISPV(i, k) = DISPUV(i, k) * dispScale;
            w.DISPW(i, k) = DISPUW(i, k) * dispScale;
            w.DISPW0(i, k) = DISPUW(i, k);
            w.DISPV0(i, k) = DISPUV(i, k);
            w.DISPVW(i, k) = std::sqrt(DISPUV(i, k) * DISPUV(i, k) + DISPUW(i, k) * DISPUW(i, k));
            w.BMW(i, k) = BMUW(i, k) * bmScale;
            w.BMV(i, k) = BMUV(i, k) * bmScale;
            w.SFW(i, k) = SFUW(i, k) * sfScale;
            w.SFV(i, k) = SFUV(i, k) * sfScale;
            w.SRW(i, k) = SRUW(i, k) * srScale;
            w.SRV(i, k) = SRUV(i, k) * srScale;
            w.PAU(i, k) = PAFORCE(i, k) * paScale;
            w.BMW0(i, k) = BMUW(i, k);
            w.BMV0(i, k) = BMUV(i, k);
            w.SFW0(i, k) = SFUW(i, k);
            w.SFV0(i, k) = SFUV(i, k);
            w.SRW0(i, k) = SRUW(i, k);
            w.SRV0(i, k) = SRUV(i, k);
            w.PAU0(i, k) = PAFORCE(i, k);
            w.PAV0(i, k) = w.PAU(i, k) * sinT;
            w.PAW0(i, k) = w.PAU(i, k) * cosT;
        }
    }
    w.POSTAG.fill(1);
}

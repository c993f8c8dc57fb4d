// The deformed view's stage 11: the cap, displaced for the deformed shape (declared in
// deformedwork.h).
#include <algorithm>
#include <array>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

// Starts from a flat rectangle at pile top level and displaces its corners only for quantity 10.
// The early return for an empty model also protects the reads of pile 1 below.
void drawDeformedPileCap(DeformedWork& w) {
    if (VIEW3DSTATE.options.SHOWPILECAP != 1 || w.PN == 0) return;
    const double P = P1SECTION(std::clamp(PILETYPEG(1), 1, MAXSECTIONS));
    const float T = static_cast<float>(PILETOPRL);
    const SceneExtents e = sceneExtents(w.PN, w.PXG, w.PZG, P);
    // The four corners run round the rectangle, and scene y is minus global z, so ZMIN appears as
    // -ZMIN.
    std::array<float, 4> x = {e.XMIN, e.XMIN, e.XMAX, e.XMAX}, y = {-e.ZMIN, -e.ZMAX, -e.ZMAX, -e.ZMIN},
                         z = {T, T, T, T};
    if (w.quantity == 10) {
        // The corners follow the rigid cap, magnified as the deformed piles are.
        double xmin = w.PXG(1), xmax = w.PXG(1), zmin = w.PZG(1), zmax = w.PZG(1);
        for (int i = 2; i <= w.PN; ++i) {
            xmin = std::min(xmin, w.PXG(i));
            xmax = std::max(xmax, w.PXG(i));
            zmin = std::min(zmin, w.PZG(i));
            zmax = std::max(zmax, w.PZG(i));
        }
        // Global corners in the same order, two units of P beyond the outermost heads: heads from
        // x = 0 to 6 with P = 0.5 give -1 to 7.
        const std::array<double, 4> X0 = {xmin - 2 * P, xmin - 2 * P, xmax + 2 * P, xmax + 2 * P};
        const std::array<double, 4> Z0 = {zmin - 2 * P, zmax + 2 * P, zmax + 2 * P, zmin - 2 * P};
        const double A = AVERAGEPILEDIAMETER, H = deformedPlanScale(), V = deformedVerticalScale();
        for (std::size_t c = 0; c < 4; ++c) {
            double DX = 0, DY = 0, DZ = 0;
            CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(X0[c], Z0[c], DISPTPILECAPGC, DX, DY, DZ);
            // With A = 0.6 and H = 0.02 a displacement is enlarged 30 times, then by FACTOR. V
            // also depends on MAXABSDISPY0, which drawDeformedPiles sets, so the piles must be
            // drawn first.
            x[c] = static_cast<float>(X0[c] + w.FACTOR * DX * A / H);
            y[c] = static_cast<float>(-(Z0[c] + w.FACTOR * DZ * A / H));
            z[c] = static_cast<float>(PILETOPRL + w.FACTOR * DY * A / V);
        }
    }
    drawPileCap(w.MNUM, x, y, z);
}

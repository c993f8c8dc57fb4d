/*
 * Computes the pile nodes in space and the size unit of the load symbols. The batter angles become
 * horizontal runs per unit of depth, and each node's distance along the pile is reduced to a depth
 * before the runs are applied.
 */
#include "view3d/calculatepile3dnodexyz.h"

#include <cmath>
#include <numbers>

#include "model/inputpara.h"

double AVERAGEPILEDIAMETER = 1.0;

namespace {
double tanDegrees(double a) { return std::tan(a * std::numbers::pi / 180.0); }
}  // namespace

void CALCULATEPILE3DNODEXYZ(int NE, int NPILE, const PileValues& PILELG, const PileValues& PILEXG,
                            const PileValues& PILEZG, const PileValues& PILEALPHAG, const PileValues& PILEBETAG,
                            double Y0, PileNodeArray& NODE3DX, PileNodeArray& NODE3DY, PileNodeArray& NODE3DZ) {
    NODE3DX.fill(0.0);
    NODE3DY.fill(0.0);
    NODE3DZ.fill(0.0);
    // With no elements the nodes stay at zero, and the division by NE is never reached.
    if (NE < 1) return;
    for (int i = 1; i <= NPILE; ++i) {
        const double X0 = PILEXG(i), Z0 = PILEZG(i);
        const double tanAlpha = tanDegrees(-PILEALPHAG(i)), tanBeta = tanDegrees(PILEBETAG(i));
        // Pile length per unit of depth: with tangents 0.75 and 0, slope is 1.25, so 10 m of pile
        // reaches 8 m down and 6 m sideways.
        const double slope = std::sqrt(tanAlpha * tanAlpha + tanBeta * tanBeta + 1.0);
        for (int j = 1; j <= NE + 1; ++j) {
            const double L0 = PILELG(i) * (j - 1) / NE;
            const double H0 = L0 / slope;
            NODE3DX(i, j) = X0 + H0 * tanAlpha;
            NODE3DY(i, j) = Z0 + H0 * tanBeta;
            NODE3DZ(i, j) = Y0 - H0;
        }
    }
}

void CALCULATINGAVERAGEPILEDIAMETER() {
    const int N = PILESECNUM;
    if (N < 1 || N > MAXSECTIONS) {
        AVERAGEPILEDIAMETER = 1.0;
        return;
    }
    // The x widths summed, then the z widths, as the analysis sums them.
    double sumX = 0.0, sumZ = 0.0;
    for (int k = 1; k <= N; ++k) sumX += PILEDXSECTION(k);
    for (int k = 1; k <= N; ++k) sumZ += PILEDZSECTION(k);
    // The sums hold 2N widths, so the factor 1.5 gives three times their mean: one section of 0.6
    // by 0.4 gives 1.5.
    AVERAGEPILEDIAMETER = 1.5 * (sumX + sumZ) / N;
}

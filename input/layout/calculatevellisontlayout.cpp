/*
 * Generates a complete pile layout from two counts and the spacing arrays.
 * CALCULATEVELLISONTLAYOUT checks its input, clears the heads, lets one of two placement helpers
 * write coordinates into the global arrays, then sets PILEN and gives the placed piles one length
 * and section. The helpers fill slot after slot without testing the capacity, so layoutTooLarge
 * has to pass before they run.
 */
#include "input/layout/calculatevellisontlayout.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "input/layout/pilecore.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"

int GRIDXNUM = 2;
int GRIDZNUM = 2;

namespace {

constexpr int RectangularGrid = 1, CircularGrid = 2;

// Rows in increasing X, each running down its Z rows: pile (i - 1) * GRIDZNUM + j.
int placeRectangularGrid() {
    double totalX = 0, totalZ = 0;
    for (int i = 1; i < GRIDXNUM; ++i) totalX += SPACINGXG(i);
    for (int j = 1; j < GRIDZNUM; ++j) totalZ += SPACINGZG(j);
    // Half the total extent moves the middle of the grid to the origin: X spacings of 2 and 4 give
    // rows at -3, -1 and 3.
    const double minX = -(totalX * 0.5);
    const double maxZ = totalZ * 0.5;
    int k = 0;
    double sx = 0;
    for (int i = 1; i <= GRIDXNUM; ++i) {
        if (i > 1) sx += SPACINGXG(i - 1);
        double sz = 0;
        for (int j = 1; j <= GRIDZNUM; ++j) {
            ++k;
            PILEXG(k) = sx + minX;
            if (j > 1) sz += SPACINGZG(j - 1);
            PILEZG(k) = maxZ - sz;
        }
    }
    return k;
}

// Every ring starts on the negative Z axis; each next pile is the previous one turned by one
// angle step, so the piles of all rings stand on the same radial lines.
int placeRings() {
    const double pi = 3.141592653589793;
    // The step is negative: with 4 piles per ring it is -pi/2, and the second pile lands at
    // (-radius, 0).
    const double step = -(pi + pi) / GRIDZNUM;
    const double c = std::cos(step), s = std::sin(step);
    int k = 0;
    double radius = 0;
    for (int i = 1; i <= GRIDXNUM; ++i) {
        // Spacings add up from the centre, so the first one is already a radius: 3 and 2 give
        // rings of radius 3 and 5.
        radius += SPACINGXG(i);
        for (int j = 1; j <= GRIDZNUM; ++j) {
            ++k;
            // A ring's first pile is set directly, because slot k - 1 still belongs to the
            // previous, smaller ring.
            if (j == 1) {
                PILEXG(k) = 0;
                PILEZG(k) = -radius;
            } else {
                const double x = PILEXG(k - 1), z = PILEZG(k - 1);
                PILEXG(k) = x * c - z * s;
                PILEZG(k) = x * s + z * c;
            }
            WDebugInteger("k = ", k);
            WDebugInteger("Nx = ", GRIDXNUM);
            WDebugInteger("Nz = ", GRIDZNUM);
            WDebugDouble("RR = ", radius);
            WDebugDouble("AG = ", step);
            WDebugDouble("PileXG = ", PILEXG(k));
            WDebugDouble("PileZG = ", PILEZG(k));
        }
    }
    return k;
}

}  // namespace

void resetLayoutWizardCounts() {
    GRIDXNUM = 2;
    GRIDZNUM = 2;
}

bool layoutTooLarge() {
    if (std::int64_t{GRIDXNUM} * std::int64_t{GRIDZNUM} <= MAXPILES) return false;
    std::string limit = vl::formatInteger(MAXPILES, "(I4)").value_or("500");
    // The four-wide format pads a shorter number with blanks, which would show as a gap in the
    // sentence.
    std::erase(limit, ' ');
    WMessageBox(0, 4, 1,
                "The maximum pile number of " + limit +
                    " has been exceeded. Please reduce the input grid number.",
                "Pile Group Layout Input");
    return true;
}

void CALCULATEVELLISONTLAYOUT(const double& L, const int& SECTION, const int& KIND) {
    if (KIND != RectangularGrid && KIND != CircularGrid) return;
    // The counts are tested first, since two negative ones would multiply to a positive product.
    if (GRIDXNUM < 1 || GRIDZNUM < 1 || layoutTooLarge()) return;
    for (int i = 1; i <= MAXPILES; ++i) {
        PILEXG(i) = 0;
        PILEZG(i) = 0;
    }
    // Connections, multipliers and show flags stay with their slots, above the count too.
    const int n = KIND == RectangularGrid ? placeRectangularGrid() : placeRings();
    PILEN = n;
    for (int i = 1; i <= n; ++i) {
        PILELG(i) = L;
        PILETYPEG(i) = SECTION;
        // The angles are stored apart from the batters, so both are cleared to make the piles
        // vertical.
        PILEXBG(i) = PILEZBG(i) = 0;
        PILEALPHAG(i) = PILEBETAG(i) = 0;
    }
}

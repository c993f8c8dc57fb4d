// The deformed view's stage 2: the largest absolute result values over the model's piles and
// nodes (declared in deformedwork.h).
#include <cmath>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/deformedwork.h"

namespace {

// Over the model's piles and nodes only: the analysis writes no others, so entries beyond them
// may hold an earlier, larger model's values. A NaN never wins.
double largestAbsolute(const vl::Array2<double, MAXPILES, MAXNODES>& a) {
    double best = 0.0;
    for (int i = 1; i <= PILEN; ++i)
        for (int k = 1; k <= NE + 1; ++k)
            if (std::abs(a(i, k)) > best) best = std::abs(a(i, k));
    return best;
}

}  // namespace

void findResultMaxima() {
    MAXABSDISPUV = largestAbsolute(DISPUV);
    MAXABSDISPUW = largestAbsolute(DISPUW);
    MAXABSBMUV = largestAbsolute(BMUV);
    MAXABSBMUW = largestAbsolute(BMUW);
    MAXABSSFUV = largestAbsolute(SFUV);
    MAXABSSFUW = largestAbsolute(SFUW);
    MAXABSSRUV = largestAbsolute(SRUV);
    MAXABSSRUW = largestAbsolute(SRUW);
    MAXABSPAFORCE = largestAbsolute(PAFORCE);
}

// The deformed view's stage 7: a model sized for everything the later stages add, FACTOR and
// ARROWLENGTH (declared in deformedwork.h).
#include <algorithm>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/deformed/deformedwork.h"
#include "view3d/scenery3d.h"

using namespace scene3d;

namespace {

// What stages 8 to 16 add at most for this quantity and these options.
SceneLimits deformedSceneLimits(const DeformedWork& w) {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    const int q = w.quantity, nodes = NE + 1;
    int shown = 0, numberChars = 0;
    for (int i = 1; i <= w.PN; ++i)
        if (PILE3DSELECT(i) == 1) {
            ++shown;
            numberChars += digits(i);
        }
    SceneLimits s;
    const auto add = [&s](int vertices, int facets, int polylines, int materials) {
        s.vertices += vertices;
        s.facets += facets;
        s.polylines += polylines;
        s.materials += materials;
    };
    const auto letters = [&add](int n) { add(n * kLetterVertices, n * kLetterFacets, n * kLetterLines, 0); };
    add(shown * (nodes + kBoxVertices), shown * kBoxFacets, shown, 3);  // piles and head boxes
    if (q != 10 && namesResult(q)) add(shown * nodes, 0, shown * (2 * nodes - 1), 4);  // curves, ordinates
    if (q != 1 && q != 10 && namesResult(q)) {                                         // "+" and "-"
        add(0, 0, 0, 1);
        letters(2);
    }
    if (o.SHOWPILECAP == 1) add(4, 2, 1, 2);
    if (o.SHOWGLOBALAXES == 1) {
        add(3 * (2 + kConeVertices), 3 * kConeFacets, 3, 6);
        letters(3);
    }
    add(6 * w.PN, 0, 3 * w.PN, 3);  // local axes
    if (o.CONTOUROPTION != 3) add(8 * LAYERNO, 4 * LAYERNO, 6 * LAYERNO, 1 + 2 * LAYERNO);
    if (o.SHOWPILELOADS == 1)
        add(kLoadCaseVertices * LOADNUM, kLoadCaseFacets * LOADNUM, kLoadCaseLines * LOADNUM,
            kLoadCaseMaterials * LOADNUM);
    if (o.SHOWPILENUMBERS == 1) {
        add(0, 0, 0, 1);
        letters(numberChars);
    }
    return s;
}

}  // namespace

void startDeformedModel(DeformedWork& w) {
    // The model holds the whole scene, and at least the usual limits.
    const SceneLimits need = deformedSceneLimits(w);
    W3dModelInit(std::max(need.vertices, 50000), std::max(need.facets, 5000), std::max(need.materials, 250),
                 std::nullopt, std::nullopt, std::nullopt, std::max(need.polylines, 50000));
    W3dTransformGet(SAVEDTRANSFORM);
    w.ARROWLENGTH = static_cast<float>(3.0 * AVERAGEPILEDIAMETER);
    w.MNUM = 0;
    // The length of pile 1 stands for every pile.
    const float pile1 = w.PN > 0 ? static_cast<float>(w.PLG(1)) : 0.0f;
    w.FACTOR = static_cast<float>(VIEW3DSTATE.options.SCALINGFACTOR) * 0.05f * pile1;
}

double deformedPlanScale() { return std::max({1e-8, MAXABSDISPUV, MAXABSDISPUW}); }

double deformedVerticalScale() { return std::max({1e-8, MAXABSDISPUV, MAXABSDISPUW, MAXABSDISPY0}); }

/*
 * Builds the scene of the undeformed pile group in a new 3D model. It first counts what the scene
 * can need and opens the model with at least those limits, then copies the pile data into work
 * arrays and computes the pile nodes. Piles, cap, axes, soil, loads, numbers and head boxes are
 * then added in turn, those with a display option only when it is on. MNUM carries the material
 * numbering from one part to the next, and the node arrays serve the pile lines, the numbers and
 * the head boxes alike.
 */
#include "view3d/buildvellisont3dview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "view3d/calculatepile3dnodexyz.h"
#include "view3d/scenery3d.h"

namespace {

constexpr float ARROWLENGTH = 5.0f;

using namespace scene3d;

// Only a selection value of exactly 1 counts, the same test the drawing loops use, so the limits
// and the drawn piles agree.
int shownPiles() {
    int n = 0;
    for (int i = 1; i <= PILEN; ++i) n += PILE3DSELECT(i) == 1;
    return n;
}

// The work arrays of one build.
struct BuildArrays {
    PileValues PXG, PZG, PLG, PAG, PBG, PZG0, PAG0, PBG0;
    PileNodeArray NODE3DX, NODE3DY, NODE3DZ;
    std::vector<float> XCOR, YCOR, ZCOR;
    std::vector<int> IVERT;
};

}  // namespace

SceneLimits undeformedSceneLimits() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    const int shown = shownPiles();
    SceneLimits s;
    // Piles, cap, axes with their letters, local axes.
    s.vertices = shown * (NE + 1) + 4 + 3 * (2 + kConeVertices + kLetterVertices) + 6 * PILEN;
    s.facets = 2 + 3 * kConeFacets;
    s.polylines = shown + 1 + 3 * (1 + kLetterLines) + 3 * PILEN;
    s.materials = 2 + 2 + 6 + 3;
    // Soil layers: outlines, two two-sided walls.
    s.vertices += 8 * LAYERNO;
    s.facets += 4 * LAYERNO;
    s.polylines += 6 * LAYERNO;
    s.materials += 1 + 2 * LAYERNO;
    // This switch matches the one around the load symbols in the build; if the two differed, the
    // symbols could exceed the limits.
    if (o.SHOWPILELOADS == 1) {
        s.vertices += kLoadCaseVertices * LOADNUM;
        s.facets += kLoadCaseFacets * LOADNUM;
        s.polylines += kLoadCaseLines * LOADNUM;
        s.materials += kLoadCaseMaterials * LOADNUM;
    }
    // Numbers and head boxes of the shown piles.
    for (int i = 1; i <= PILEN; ++i) {
        if (PILE3DSELECT(i) != 1) continue;
        s.vertices += digits(i) * kLetterVertices + kBoxVertices;
        s.polylines += digits(i) * kLetterLines;
        s.facets += kBoxFacets;
    }
    s.materials += 1 + shown;
    return s;
}

void BUILDVELLISONT3DVIEW() {
    const DisplayOptions3D& o = VIEW3DSTATE.options;
    const SceneLimits need = undeformedSceneLimits();
    // The store takes at least what this scene needs, so that a large group or many load cases
    // lose no pile, symbol or number to a full store.
    W3dModelInit(std::max(need.vertices, 75000), std::max(need.facets, 5000), std::max(need.materials, 500),
                 std::nullopt, std::nullopt, std::nullopt, std::max(need.polylines, 10000));
    Matrix4 saved{};
    // The starting transformation is taken before anything is drawn, so that the pile numbers can
    // be placed in it later.
    W3dTransformGet(saved);
    int MNUM = 0;
    const float T = static_cast<float>(PILETOPRL);

    const int N = PILEN;
    auto w = std::make_unique<BuildArrays>();
    for (int i = 1; i <= N; ++i) {
        w->PXG(i) = PILEXG(i);
        // Two signs of z are kept: PZG holds the model's z for the extents and the local axes,
        // PZG0 the negated scene value for the node calculation.
        w->PZG(i) = PILEZG(i);
        w->PLG(i) = PILELG(i);
        w->PAG(i) = PILEALPHAG(i);
        w->PBG(i) = PILEBETAG(i);
        w->PZG0(i) = -PILEZG(i);
        w->PAG0(i) = PILEALPHAG(i);
        // No z batter keeps 0: 180 would turn the pile's v and w axes round.
        w->PBG0(i) = PILEBETAG(i) < 0 ? PILEBETAG(i) - 180.0 : PILEBETAG(i);
    }
    w->NODE3DX.allocate(N, NE + 1);
    w->NODE3DY.allocate(N, NE + 1);
    w->NODE3DZ.allocate(N, NE + 1);
    w->XCOR.resize(NE + 1);
    w->YCOR.resize(NE + 1);
    w->ZCOR.resize(NE + 1);
    w->IVERT.resize(NE + 1);
    CALCULATEPILE3DNODEXYZ(NE, N, w->PLG, w->PXG, w->PZG0, w->PAG, w->PBG, PILETOPRL, w->NODE3DX, w->NODE3DY,
                           w->NODE3DZ);
    // This sets the shared size unit of the load symbols, so it has to run before they are drawn.
    CALCULATINGAVERAGEPILEDIAMETER();

    // Piles: the shown ones as polylines head to toe, the picked one in its own colour.
    const int pileMaterial = MNUM + 1, pickedMaterial = MNUM + 2;
    W3dMaterial(pileMaterial, PILECOLOR3D, std::nullopt, std::nullopt, o.PILETHICKNESS);
    W3dMaterial(pickedMaterial, scene3d::kPickedPile, std::nullopt, std::nullopt, o.PILETHICKNESS);
    MNUM += 2;
    for (int i = 1; i <= N; ++i) {
        if (PILE3DSELECT(i) != 1) continue;
        W3dMaterialN(i == PICKEDPILE ? pickedMaterial : pileMaterial);
        // The count is read before the pile's own vertices are added, because vertex numbers start
        // at 1: with 42 already stored, node 1 becomes vertex 43. Reading it after W3dVertices
        // would make the line point past the pile.
        const int b = W3dInfo(Info3d::VertexCount);
        for (int j = 1; j <= NE + 1; ++j) {
            w->XCOR[j - 1] = static_cast<float>(w->NODE3DX(i, j));
            w->YCOR[j - 1] = static_cast<float>(w->NODE3DY(i, j));
            w->ZCOR[j - 1] = static_cast<float>(w->NODE3DZ(i, j));
            w->IVERT[j - 1] = b + j;
        }
        W3dVertices(w->XCOR, w->YCOR, w->ZCOR, NE + 1);
        W3dLine(w->IVERT, NE + 1);
    }

    // Without piles there is neither a cap nor soil to place: both take their size from the
    // pile heads and pile 1's section.
    SceneExtents e;
    // The clamp lets a section type of 0 on pile 1 fall back to section 1 instead of indexing
    // outside the table.
    if (N > 0) e = sceneExtents(N, w->PXG, w->PZG, P1SECTION(std::clamp(PILETYPEG(1), 1, MAXSECTIONS)));
    // The extents are in model z, so the corners take the negated values; all four lie at the pile
    // top level T.
    if (o.SHOWPILECAP == 1 && N > 0)
        drawPileCap(MNUM, {e.XMIN, e.XMIN, e.XMAX, e.XMAX}, {-e.ZMIN, -e.ZMAX, -e.ZMAX, -e.ZMIN}, {T, T, T, T});
    if (o.SHOWGLOBALAXES == 1) drawGlobalAxes(MNUM, T, ARROWLENGTH, T + 0.8f * ARROWLENGTH);
    drawLocalAxes(MNUM, N, w->PXG, w->PZG, w->PAG0, w->PBG0, PILETOPRL, o.SHOWLOCALAXES == 1);
    if (N > 0) drawSoilLayers(MNUM, e, PILETOPRL, o.CONTOUROPTION);

    if (o.SHOWPILELOADS == 1)
        for (int k = 1; k <= LOADNUM; ++k)
            drawLoadCaseSymbols(MNUM, k, static_cast<float>(XCOORD(k)), static_cast<float>(-ZCOORD(k)), T);

    if (o.SHOWPILENUMBERS == 1) {
        W3dTransformSet(&saved);
        scene3d::newMaterial(MNUM, scene3d::kBlack, 1);
        // The number takes its plan position from the toe node, so on a battered pile it stands
        // away from the head.
        for (int i = 1; i <= N; ++i)
            if (PILE3DSELECT(i) == 1)
                WRITEINTEGERIN3DMODELXDIR(static_cast<float>(w->NODE3DX(i, NE + 1)),
                                          static_cast<float>(w->NODE3DY(i, NE + 1)), static_cast<float>(PILELG(i)), i);
    }

    // Node 1 is the head, where the depth is 0, so its x and y are the pile's plan position
    // whatever the batter.
    for (int i = 1; i <= N; ++i)
        if (PILE3DSELECT(i) == 1)
            DRAWPILEHEADPOINTUNDEFORMEDMODEL(MNUM, static_cast<float>(w->NODE3DX(i, 1)),
                                             static_cast<float>(w->NODE3DY(i, 1)), T);

    VIEW3DSTATE.VIEW3DCAPTION = "Pile Group Analysis - 3D View";
    WDebugText("run successful BuildVellisont 3D Subroutine");
}

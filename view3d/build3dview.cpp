/*
 * Fills a fresh 3D model with a cap box, three axis bars, the piles as 36-sided prisms and the
 * axis letters, then sets the caption. The plan extents of the pile heads, widened by pile 1's
 * diameter, size the box, and the longer side of that plan also sets the length of the bars and
 * the place of the letters. Transformations accumulate, so parts undo their own turns or restore a
 * saved matrix before the next part is placed.
 */
#include "view3d/build3dview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/graphics3d/model/w3dextrudepolygon.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3drevolve.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"
#include "view3d/vellisont3dview.h"

namespace {

// A closed cylinder of radius r from height 0 to a along the local y axis, 36 flat sides.
void axisBar(float r, float a) {
    // The profile runs from the axis out to r, along the side and back to the axis; the zero radii
    // at both ends make the end discs. A negative a lays the bar along negative y.
    const std::array<float, 4> radius = {0.0f, r, r, 0.0f}, height = {0.0f, 0.0f, a, a};
    W3dRevolve(radius, height, 4, 36);
}

// The first dimension of a pile's section: its diameter.
double diameterOf(int pile) {
    // A section type outside 1 to MAXSECTIONS yields diameter 0 instead of indexing outside the
    // section table.
    const int s = PILETYPEG(pile);
    return s >= 1 && s <= MAXSECTIONS ? P1SECTION(s) : 0.0;
}

void caption() {
    VIEW3DSTATE.VIEW3DCAPTION = "Pile Group Analysis - 3D View";
    WindowSelect(VIEW3DWINDOW);
    WindowTitle(VIEW3DSTATE.VIEW3DCAPTION.trimmed());
}

}  // namespace

void BUILD3DVIEW() {
    W3dModelInit(50000);
    // The clamp keeps the pile loops inside arrays sized for MAXPILES, and a negative count is
    // treated as no piles.
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    if (piles == 0) return caption();

    // Plan extents: scene x the pile's x, scene y minus its z; the level is scene z.
    const float D1 = static_cast<float>(diameterOf(1));
    // Pile 1 seeds all four extents, so the loop can start at pile 2. ZMIN and ZMAX hold negated
    // model z: the pile with the largest z gives ZMIN.
    float XMIN = static_cast<float>(PILEXG(1)), XMAX = XMIN, ZMIN = static_cast<float>(-PILEZG(1)), ZMAX = ZMIN;
    for (int i = 2; i <= piles; ++i) {
        XMIN = std::min(XMIN, static_cast<float>(PILEXG(i)));
        XMAX = std::max(XMAX, static_cast<float>(PILEXG(i)));
        ZMIN = std::min(ZMIN, static_cast<float>(-PILEZG(i)));
        ZMAX = std::max(ZMAX, static_cast<float>(-PILEZG(i)));
    }
    // The margin keeps the box from collapsing when the piles stand in one row. A single pile of
    // diameter 0.6 gets 1.2 on each side, so DLA is 2.4.
    XMIN -= 2 * D1;
    XMAX += 2 * D1;
    ZMIN -= 2 * D1;
    ZMAX += 2 * D1;
    const float DLA = std::max(XMAX - XMIN, ZMAX - ZMIN);

    // Everything stands half the first pile's length higher: the shift is never undone.
    W3dTranslate(0.0f, 0.0f, static_cast<float>(0.5 * PILELG(1)));

    W3dMaterial(2, IGrRGB(172, 172, 89));
    W3dMaterialN(2);
    const float top = static_cast<float>(0.5 * CAPBOXDEPTH);
    // Corners 1 to 4 go round the bottom at level 0, and 5 to 8 lie above them in the same order.
    // The faces and the closing outline use these numbers directly, which works because the box is
    // the first thing put into the new model; adding vertices before it would shift them.
    const std::array<float, 8> bx = {XMIN, XMAX, XMAX, XMIN, XMIN, XMAX, XMAX, XMIN};
    const std::array<float, 8> by = {ZMIN, ZMIN, ZMAX, ZMAX, ZMIN, ZMIN, ZMAX, ZMAX};
    const std::array<float, 8> bz = {0, 0, 0, 0, top, top, top, top};
    W3dVertices(bx, by, bz, 8);
    constexpr std::array<std::array<int, 4>, 6> faces = {
        {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}, {6, 7, 8, 5}, {1, 2, 3, 4}}};
    for (const auto& f : faces) W3dFacet(f, 4, 0, true);

    const float r = 0.1f * D1;
    W3dMaterial(3, IGrRGB(255, 0, 0));
    W3dMaterial(4, IGrRGB(0, 191, 0));
    W3dMaterial(5, IGrRGB(128, 0, 255));
    // Each bar's turn is followed by its opposite, so the next bar starts from the same axes.
    W3dRotate(90.0f, 3);
    W3dMaterialN(3);
    axisBar(r, -DLA);
    W3dRotate(-90.0f, 3);
    W3dRotate(180.0f, 3);
    W3dMaterialN(4);
    axisBar(r, DLA);
    W3dRotate(-180.0f, 3);
    W3dRotate(90.0f, 1);
    W3dMaterialN(5);
    axisBar(r, 0.5f * DLA);
    W3dRotate(-90.0f, 1);

    for (int J = 1; J <= piles; ++J) {
        const float DR = static_cast<float>(0.5 * diameterOf(J));
        std::array<float, 36> X, Y;
        for (int K = 1; K <= 36; ++K) {
            // The angle falls from 350 degrees at K = 1 to 0 at K = 36, where the point is (0,
            // DR). With x from the sine and y from the cosine, the section therefore runs
            // counterclockwise in its plane.
            const float ANGLE = 6.283185f * static_cast<float>(36 - K) / 36.0f;
            X[static_cast<std::size_t>(K - 1)] = DR * std::sin(ANGLE);
            Y[static_cast<std::size_t>(K - 1)] = DR * std::cos(ANGLE);
        }
        W3dMaterial(6, IGrRGB(130, 130, 255));
        W3dMaterialN(6);
        Matrix4 saved;
        // Restoring this matrix after the pile keeps its offset and batter from being added to
        // those of the next one.
        W3dTransformGet(saved);
        W3dTranslate(static_cast<float>(PILEXG(J)), static_cast<float>(-PILEZG(J)), 0.0f);
        W3dRotate(static_cast<float>(-PILEBETAG(J)), 1);
        W3dRotate(static_cast<float>(PILEALPHAG(J)), 2);
        // The negative length extrudes the prism from the head towards negative local z, after the
        // batter turns have been applied.
        W3dExtrudePolygon(X, Y, 36, static_cast<float>(-PILELG(J)), 5);
        W3dTransformSet(&saved);
    }
    // The cap box's bottom outline, the polyline the builder closes its model with.
    constexpr std::array<int, 5> outline = {1, 2, 3, 4, 1};
    W3dLine(outline, 5);

    // Solid letters standing upright at the ends of their bars.
    W3dTextFont(101, std::nullopt, 0.05f);
    W3dMaterial(7, IGrRGB(255, 0, 0));
    W3dMaterial(8, IGrRGB(0, 191, 0));
    W3dMaterial(9, IGrRGB(128, 0, 255));
    W3dMaterialN(7);
    W3dTranslate(DLA, 0.0f, 0.0f);
    W3dRotate(90.0f, 1);
    W3dText("x");
    W3dTranslate(-DLA, 0.0f, 0.0f);
    W3dRotate(-90.0f, 1);
    W3dMaterialN(8);
    W3dTranslate(0.0f, -DLA, 0.0f);
    W3dRotate(90.0f, 1);
    W3dText("z");
    W3dTranslate(0.0f, DLA, 0.0f);
    W3dRotate(-90.0f, 1);
    W3dMaterialN(9);
    W3dTranslate(0.0f, DLA, -0.5f * DLA);
    W3dRotate(90.0f, 1);
    W3dText("y");

    caption();
}

/*
 * Builds the cap, axes, soil boxes, load symbols and texts of a 3D scene out of the toolkit's
 * vertices, lines, facets and solids. The routines pass one material counter along, and those that
 * join points by number read the model's vertex count before they add them. Solids and letters are
 * made about the local origin: the frame is moved and turned to their place, then turned and moved
 * back in reverse order, since a step left out would shift all that is drawn afterwards.
 * drawLoadCaseSymbols picks the symbols a load case needs, and sceneExtents supplies the box that
 * drawSoilLayers fills.
 */
#include "view3d/scenery3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "model/shownlayercolour.h"
#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/graphics3d/model/w3dextrudepolygon.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3drevolve.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"
#include "toolkit/graphics3d/text/w3dtextinteger.h"
#include "toolkit/graphics3d/text/w3dtextjustify.h"

using namespace scene3d;

namespace {

// std::asin answers in radians while W3dRotate is given degrees throughout, so the arrow's angles
// go through this factor.
constexpr float kDegrees = static_cast<float>(180.0 / std::numbers::pi);
// cos and sin of 180, 157.5, ..., 0 degrees: the nine points of a moment's arc.
constexpr std::array<float, 9> kArcCos = {-1.0f, -0.9238795f, -0.7071068f, -0.3826834f, 0.0f,
                                          0.3826834f, 0.7071068f, 0.9238795f, 1.0f};
// Paired with kArcCos index by index: the arc starts at (-1, 0), passes (0, 1) at index 4 and ends
// at (1, 0). The moment symbols put their cone at index 0 or 8, so both tables must keep this
// order.
constexpr std::array<float, 9> kArcSin = {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f,
                                          0.9238795f, 0.7071068f, 0.3826834f, 0.0f};

float unit() { return static_cast<float>(AVERAGEPILEDIAMETER); }

// Adds the points as vertices and one polyline through them in order.
template <std::size_t N>
void polyline(const std::array<float, N>& x, const std::array<float, N>& y, const std::array<float, N>& z) {
    // Vertices are numbered from 1 across the whole model, so the count has to be read before the
    // new points are added: with 10 vertices present, a two-point line joins 11 and 12.
    const int base = W3dInfo(Info3d::VertexCount);
    std::array<int, N> v{};
    for (std::size_t k = 0; k < N; ++k) v[k] = base + static_cast<int>(k) + 1;
    W3dVertices(x, y, z, static_cast<int>(N));
    W3dLine(v, static_cast<int>(N));
}

void line(float x1, float y1, float z1, float x2, float y2, float z2) {
    polyline<2>({x1, x2}, {y1, y2}, {z1, z2});
}

// A closed cone of eight sides about local y, its tip at the origin and its base disc at y = L:
// it points along local -y.
void arrowhead(float L) {
    // The profile runs from the tip to the rim and back to the axis at the same height, which
    // closes the base. The radius L * tan 15 gives a half angle of 15 degrees: L = 1 makes a base
    // of radius 0.268.
    const std::array<float, 3> RADIUS = {0.0f, L * kTan15, 0.0f}, HEIGHT = {0.0f, L, L};
    W3dRevolve(RADIUS, HEIGHT, 3, 8, 9);
}

// A box 2 RR square and RR high centred on the point.
void box(float x, float y, float z, float RR) {
    const std::array<float, 4> sx = {RR, -RR, -RR, RR}, sy = {RR, RR, -RR, -RR};
    // The extrusion starts at the local origin, so the frame goes down by half the height first:
    // RR = 0.3 at z = 10 spans 9.85 to 10.15. The last translation is the exact negative of this
    // one.
    W3dTranslate(x, y, z - RR / 2.0f);
    W3dExtrudePolygon(sx, sy, 4, RR, 15);
    W3dTranslate(-x, -y, RR / 2.0f - z);
}

// The arc of a moment and the cone at the end its sign gives; `upright` turns the cone to
// point down (moments about the horizontal axes).
void momentArc(int& MNUM, int colour, const std::array<float, 9>& ax, const std::array<float, 9>& ay,
               const std::array<float, 9>& az, const std::array<float, 3>& tip, bool upright, float RR) {
    // Arc and cone share one material. The arc is given in scene coordinates and so is drawn
    // before the frame moves; the cone is made at the origin and needs the move to the tip.
    newMaterial(MNUM, colour, 2);
    polyline(ax, ay, az);
    W3dTranslate(tip[0], tip[1], tip[2]);
    // The cone points along local -y. A quarter turn about x brings local y up to the vertical, so
    // -y then points down.
    if (upright) W3dRotate(90.0f, 1);
    arrowhead(RR / 2.0f);
    if (upright) W3dRotate(-90.0f, 1);
    W3dTranslate(-tip[0], -tip[1], -tip[2]);
}

// An axis letter at (x, y, z), turned to face the viewer of the current preset: flat from
// above, upright otherwise; in the front view "Y" faces the other way from "X" and "Z".
void axisLetter(std::string_view letter, float x, float y, float z) {
    const int preset = VIEW3DSTATE.View3DPreset;
    // Used for preset 3 alone, as a turn about the letter's own upright axis after it has been
    // stood up.
    const float turnY = letter == "Y" ? -90.0f : 90.0f;
    W3dTranslate(x, y, z);
    if (preset == 3) {
        W3dRotate(90.0f, 1);
        W3dRotate(turnY, 2);
    } else if (preset != 1) {
        W3dRotate(90.0f, 1);
    }
    W3dTextJustify(0);
    if (letter == "Y")
        W3dTextFont(301);
    else
        W3dTextFont(301, std::nullopt, std::nullopt, 2);
    W3dText(letter);
    // Must mirror the branches above exactly, with the turns undone in reverse order; a preset
    // added there needs its counterpart here.
    if (preset == 3) {
        W3dRotate(-turnY, 2);
        W3dRotate(-90.0f, 1);
    } else if (preset != 1) {
        W3dRotate(-90.0f, 1);
    }
    W3dTranslate(-x, -y, -z);
}

// How a 3D text stands: upright reading along scene x (facing scene y), or upright reading
// along model z (facing scene x).
enum class TextPlane { AlongX, AlongZ };

// Turns the local frame into the text plane at (x, y, level), runs `write` there and turns and
// moves back.
template <class Write>
void inPlane(float x, float y, float level, TextPlane plane, Write write) {
    // The turn about x makes local y vertical and leaves the baseline along x. The second turn is
    // about that new vertical, so it swings the baseline into scene y without tipping the text.
    // Because turns do not commute, the way back runs in the opposite order.
    W3dTranslate(x, y, level);
    W3dRotate(90.0f, 1);
    if (plane == TextPlane::AlongZ) W3dRotate(90.0f, 2);
    write();
    if (plane == TextPlane::AlongZ) W3dRotate(-90.0f, 2);
    W3dRotate(-90.0f, 1);
    W3dTranslate(-x, -y, -level);
}

// Pile number n centred at (x, y, level).
void pileNumber(float x, float y, float level, int n, TextPlane plane) {
    inPlane(x, y, level, plane, [n] {
        W3dTextJustify(1, 1);
        W3dTextFont(301);
        W3dTextInteger(n);
    });
}

// 1.5 below the level a vertical pile of the given length would reach from the pile top.
float belowToe(float length) { return static_cast<float>(PILETOPRL) - length - 1.5f; }

// `depth` counts down from PILETOPRL with no added gap, unlike belowToe: a pile top at 100 and a
// depth of 12.5 give level 87.5. The backward scan stops at 0, so a text of blanks only is written
// as an empty string.
void textAtDepth(float x, float y, float depth, std::string_view text, bool alongZ) {
    const float ZZ0 = static_cast<float>(PILETOPRL) - depth;
    std::size_t L = text.size();
    while (L > 0 && text[L - 1] == ' ') --L;
    inPlane(x, y, ZZ0, alongZ ? TextPlane::AlongZ : TextPlane::AlongX, [&] {
        W3dTextJustify(0, 0);
        W3dTextFont(301);
        W3dText(text.substr(0, L));
    });
}

}  // namespace

// Counts the characters of the decimal form, so 0 gives 1, 12 gives 2 and a minus sign would count
// as well.
int scene3d::digits(int n) { return static_cast<int>(std::to_string(n).size()); }

// The counter goes up first, so after the call MNUM names the material just made: a counter of 4
// defines and selects 5. A line width of 0 or less counts as absent.
int scene3d::newMaterial(int& MNUM, int colour, int lineWidth) {
    ++MNUM;
    W3dMaterial(MNUM, colour, std::nullopt, std::nullopt, lineWidth > 0 ? std::optional<int>(lineWidth) : std::nullopt);
    W3dMaterialN(MNUM);
    return MNUM;
}

SceneExtents sceneExtents(int NPILE, const PileValues& PXG, const PileValues& PZG, double D1) {
    float xmin = std::numeric_limits<float>::max(), xmax = -xmin, zmin = xmin, zmax = -xmin;
    for (int i = 1; i <= NPILE; ++i) {
        xmin = std::min(xmin, static_cast<float>(PXG(i)));
        xmax = std::max(xmax, static_cast<float>(PXG(i)));
        zmin = std::min(zmin, static_cast<float>(PZG(i)));
        zmax = std::max(zmax, static_cast<float>(PZG(i)));
    }
    const float d = static_cast<float>(D1);
    SceneExtents e;
    e.XMIN = xmin - 2 * d;
    e.XMAX = xmax + 2 * d;
    e.ZMIN = zmin - 2 * d;
    e.ZMAX = zmax + 2 * d;
    e.BBXMIN = e.XMIN - 6 * d;
    e.BBXMAX = e.XMAX + 6 * d;
    // Scene y is minus model z, so the order flips: one pile at z = 0 with D1 = 0.5 gives BBYMIN =
    // 4 and BBYMAX = -4. Code that uses these two must not take BBYMIN for the smaller number.
    e.BBYMIN = -(e.ZMIN - 6 * d);
    e.BBYMAX = -(e.ZMAX + 6 * d);
    return e;
}

// The corners must be given in order around the face, since facet and outline both join them in
// sequence. The outline reuses the same four vertices under a second material and returns to the
// first one to close.
void drawPileCap(int& MNUM, const std::array<float, 4>& x, const std::array<float, 4>& y,
                 const std::array<float, 4>& z) {
    newMaterial(MNUM, CAPCOLOR3D, 2);
    const int b = W3dInfo(Info3d::VertexCount);
    W3dVertices(x, y, z, 4);
    const std::array<int, 4> face = {b + 1, b + 2, b + 3, b + 4};
    W3dFacet(face, 4, std::nullopt, true);
    newMaterial(MNUM, kBlue, 3);
    const std::array<int, 5> outline = {b + 1, b + 2, b + 3, b + 4, b + 1};
    W3dLine(outline, 5);
}

void drawGlobalAxes(int& MNUM, float topLevel, float arrowLength, float yLetterLevel) {
    const float T = topLevel, A = arrowLength;
    const std::array<float, 3> radius = {0.0f, 0.2f * A * kTan15, 0.0f};
    // The cone fills the last fifth of the arrow along local y, from its base at 0.8 A to its tip
    // at A. For A = 10 the base lies at 8 with a radius of 0.536.
    const auto cone = [&](float h0) {
        const std::array<float, 3> height = {h0 + 0.8f * A, h0 + 0.8f * A, h0 + A};
        W3dRevolve(radius, height, 3, 8, 9);
    };

    newMaterial(MNUM, kGreen, 2);
    line(0, 0, T, 0, 0, T + A);
    // Local y becomes the vertical here, so a start height of T sets the cone on the line without
    // a translation. The two horizontal axes move to level T first and start their cones at 0.
    W3dRotate(90.0f, 1);
    newMaterial(MNUM, kGreen, 1);
    cone(T);
    W3dRotate(-90.0f, 1);
    axisLetter("Y", 0, 0, yLetterLevel);

    newMaterial(MNUM, kRed, 2);
    line(0, 0, T, A, 0, T);
    W3dTranslate(0, 0, T);
    // Swings local y onto scene +x; for the z axis below, a half turn brings it to scene -y.
    W3dRotate(-90.0f, 3);
    newMaterial(MNUM, kRed, 1);
    cone(0.0f);
    W3dRotate(90.0f, 3);
    W3dTranslate(0, 0, -T);
    // At 1.2 A the letter stands a fifth of the arrow's length beyond the tip. It takes the cone's
    // material, so an axis uses two materials: one for the line, one for the cone and letter.
    axisLetter("X", 1.2f * A, 0, T);

    newMaterial(MNUM, kBlue, 2);
    line(0, 0, T, 0, -A, T);
    W3dTranslate(0, 0, T);
    W3dRotate(180.0f, 3);
    newMaterial(MNUM, kBlue, 1);
    cone(0.0f);
    W3dRotate(-180.0f, 3);
    W3dTranslate(0, 0, -T);
    axisLetter("Z", 0, -1.2f * A, T);
}

void drawLocalAxes(int& MNUM, int NPILE, const PileValues& PXG, const PileValues& PZG, const PileValues& PAG0,
                   const PileValues& PBG0, double topLevel, bool shown) {
    const std::array<int, 3> colours = {kGreen, kBlue, kRed};
    const int first = MNUM + 1;
    for (int colour : colours) {
        // newMaterial is not used because these materials are only defined here; the pile loop
        // makes each one current when its axis is drawn.
        ++MNUM;
        W3dMaterial(MNUM, colour, std::nullopt, std::nullopt, 2);
    }
    if (!shown) return;
    const float T = static_cast<float>(topLevel);
    for (int i = 1; i <= NPILE; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            double X = 0, Y = 0, Z = 0;
            // The three comparisons pass 1 for the axis in hand and 0 for the other two, which
            // asks for the global components of a unit vector along that local axis.
            CONVERTUVWCOORD2XYZCOORD(NPILE, PXG, PZG, PAG0, PBG0, i, axis == 0, axis == 1, axis == 2, X, Y, Z);
            W3dMaterialN(first + axis);
            const float x = static_cast<float>(PXG(i)), y = static_cast<float>(-PZG(i));
            // Global components go to scene axes as (X, -Z, Y). A result of (0, -1, 0) draws a
            // line from T straight down to T - 1.
            line(x, y, T, x + static_cast<float>(X), y - static_cast<float>(Z), T + static_cast<float>(Y));
        }
    }
}

void drawSoilLayers(int& MNUM, const SceneExtents& e, double topLevel, int contourOption) {
    if (contourOption == 3) return;
    float LTHK = 0.0f;
    // Takes the number for the first layer's outline; the increment at the foot of the loop does
    // so for the next layer. Starting from 10, two layers use 11 and 13 for outlines and 12 and 14
    // for walls, and MNUM is 15 on return.
    ++MNUM;
    for (int k = 1; k <= LAYERNO; ++k) {
        // LTHK holds the thickness of the layers above. With the top at 100 and layers of 2 and 3,
        // the boxes span 100 to 98 and 98 to 95.
        const float top = static_cast<float>(topLevel) - LTHK;
        const float bottom = top - static_cast<float>(LAYERTHK(k));
        LTHK += static_cast<float>(LAYERTHK(k));
        // Points 1 to 4 go round the top and 5 to 8 lie under them in the same order, so point c
        // and point c + 4 form a vertical edge. The rims and walls below rely on this numbering.
        const std::array<float, 8> x = {e.BBXMIN, e.BBXMIN, e.BBXMAX, e.BBXMAX, e.BBXMIN, e.BBXMIN, e.BBXMAX, e.BBXMAX};
        const std::array<float, 8> y = {e.BBYMAX, e.BBYMIN, e.BBYMIN, e.BBYMAX, e.BBYMAX, e.BBYMIN, e.BBYMIN, e.BBYMAX};
        const std::array<float, 8> z = {top, top, top, top, bottom, bottom, bottom, bottom};

        W3dMaterial(MNUM, contourOption == 1 ? shownLayerColour(k) : kGreyOutline, std::nullopt, std::nullopt, 2);
        W3dMaterialN(MNUM);
        const int b = W3dInfo(Info3d::VertexCount);
        W3dVertices(x, y, z, 8);
        const std::array<int, 5> topRim = {b + 1, b + 2, b + 3, b + 4, b + 1};
        W3dLine(topRim, 5);
        for (int c = 1; c <= 4; ++c) {
            const std::array<int, 2> edge = {b + c, b + c + 4};
            W3dLine(edge, 2);
        }
        // A higher layer needs no bottom rim, as the top rim of the next layer lies in the same
        // place.
        if (k == LAYERNO) {
            const std::array<int, 5> bottomRim = {b + 5, b + 6, b + 7, b + 8, b + 5};
            W3dLine(bottomRim, 5);
        }

        newMaterial(MNUM, shownLayerColour(k));
        // The first wall joins the points at BBYMIN, the second those at BBXMIN; the two sides
        // opposite stay open.
        const std::array<int, 4> wallZ = {b + 7, b + 3, b + 2, b + 6}, wallX = {b + 6, b + 2, b + 1, b + 5};
        W3dFacet(wallZ, 4, std::nullopt, true);
        W3dFacet(wallX, 4, std::nullopt, true);
        ++MNUM;
    }
}

// Model components become scene components here: scene y takes -FZ and the level takes FY. A case
// with every symbol takes five materials and 22 + 3 * 29 + 16 = 125 vertices, the totals held by
// the kLoadCase constants, so a symbol that grows must raise those too.
void drawLoadCaseSymbols(int& MNUM, int k, float x, float y, float z) {
    const float FXFORCE = static_cast<float>(FX(k)), FYFORCE = static_cast<float>(-FZ(k)),
                FZFORCE = static_cast<float>(FY(k));
    const float MXFORCE = static_cast<float>(MX(k)), MZFORCE = static_cast<float>(MZ(k)),
                MYFORCE = static_cast<float>(MY(k));
    const float FXYZFORCE = std::sqrt(FXFORCE * FXFORCE + FYFORCE * FYFORCE + FZFORCE * FZFORCE);
    // The force arrow divides by this resultant and by the largest component, so a zero force must
    // not reach it.
    if (FXYZFORCE > 0) DRAWPOINTLOAD3DUNDEFORMEDMODEL(MNUM, x, y, z, FXFORCE, FYFORCE, FZFORCE);
    if (std::abs(MXFORCE) > 0) DRAWMX3DUNDEFORMEDMODEL(MNUM, x, y, z, MXFORCE);
    if (std::abs(MZFORCE) > 0) DRAWMZ3DUNDEFORMEDMODEL(MNUM, x, y, z, MZFORCE);
    if (std::abs(MYFORCE) > 0) DRAWMY3DUNDEFORMEDMODEL(MNUM, x, y, z, MYFORCE);
    DRAWLOADPOINTUNDEFORMEDMODEL(MNUM, x, y, z);
}

void DRAWPILEHEADPOINTUNDEFORMEDMODEL(int& MNUM, float x, float y, float z) {
    const float DD = 1.5f * unit(), RR = 0.1f * DD;
    newMaterial(MNUM, PILECOLOR3D, 2);
    box(x, y, z, RR);
}

// MNUM comes by value: no new material is taken, and the one named must already be defined.
void DRAWPILEHEADPOINTDEFORMEDMODEL(int MNUM, float x, float y, float z) {
    const float DD = 1.5f * unit(), RR = 0.1f * DD;
    W3dMaterialN(MNUM);
    box(x, y, z, RR);
}

void DRAWLOADPOINTUNDEFORMEDMODEL(int& MNUM, float x, float y, float z) {
    const float DD = 1.5f * unit(), RR = 0.05f * DD;
    newMaterial(MNUM, 8388863, 2);  // (255, 0, 128)
    box(x, y, z, RR);
}

// With an average diameter of 1, RR is 0.75 and the arc stands in the plane of scene y and the
// level, its ends RR / 2 above the point. The cone is RR / 2 long with its tip at z, so its base
// meets the arc's end. A negative moment puts it at y + RR, any other at y - RR.
void DRAWMX3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M) {
    const float DD = 1.5f * unit(), RR = 0.5f * DD;
    std::array<float, 9> ax{}, ay{}, az{};
    for (std::size_t k = 0; k < 9; ++k) {
        ax[k] = x;
        ay[k] = y + RR * kArcCos[k];
        az[k] = z + RR / 2 + RR * kArcSin[k];
    }
    const std::array<float, 3> tip = M < 0 ? std::array<float, 3>{x, y + RR, z} : std::array<float, 3>{x, y - RR, z};
    momentArc(MNUM, 16711935, ax, ay, az, tip, true, RR);  // (255, 0, 255)
}

void DRAWMZ3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M) {
    const float DD = 1.5f * unit(), RR = 0.5f * DD;
    std::array<float, 9> ax{}, ay{}, az{};
    for (std::size_t k = 0; k < 9; ++k) {
        ax[k] = x + RR * kArcCos[k];
        ay[k] = y;
        az[k] = z + RR / 2 + RR * kArcSin[k];
    }
    const std::array<float, 3> tip = M < 0 ? std::array<float, 3>{x + RR, y, z} : std::array<float, 3>{x - RR, y, z};
    momentArc(MNUM, 33023, ax, ay, az, tip, true, RR);  // (255, 128, 0)
}

// This arc lies flat, RR / 2 above the point, with both ends at y. The cone already points along
// -y, so it needs no turn: its tip at y - RR / 2 puts its base on the arc's end.
void DRAWMY3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float M) {
    const float DD = 1.5f * unit(), RR = 0.5f * DD;
    std::array<float, 9> ax{}, ay{}, az{};
    for (std::size_t k = 0; k < 9; ++k) {
        ax[k] = x + RR * kArcCos[k];
        ay[k] = y + RR * kArcSin[k];
        az[k] = z + RR / 2;
    }
    const std::array<float, 3> tip = M < 0 ? std::array<float, 3>{x + RR, y - RR / 2, z + RR / 2}
                                           : std::array<float, 3>{x - RR, y - RR / 2, z + RR / 2};
    momentArc(MNUM, kBlue, ax, ay, az, tip, false, RR);
}

void DRAWPOINTLOAD3DUNDEFORMEDMODEL(int& MNUM, float x, float y, float z, float fx, float fy, float fz) {
    const float D = unit();
    const float FXYZ = std::sqrt(fx * fx + fy * fy + fz * fz);
    const float FXZ = std::sqrt(fx * fx + fy * fy);
    // Where the squares underflow (a force of about 1e-22 kN) a ratio comes out just past 1;
    // its arcsine would turn the whole scene's transformation into NaN.
    const float ANGLEZ = std::asin(std::clamp(-fz / FXYZ, -1.0f, 1.0f)) * kDegrees;
    // A purely vertical force has no heading, so the angle stays 0 and the division by FXZ is
    // avoided.
    float ANGLEX = 0.0f;
    if (FXZ > 0) {
        const float t = std::asin(std::clamp(-fy / FXZ, -1.0f, 1.0f)) * kDegrees;
        // The arcsine covers only half a circle, so the sign of fx picks the half. The unturned
        // cone points along -y: a force along +x gives t = 0 and 90 degrees, one along -x gives
        // 270.
        ANGLEX = fx >= 0 ? 90.0f - t : 270.0f + t;
    }
    WDebugReal("AngleZ = ", ANGLEZ);
    WDebugReal("AngleX = ", ANGLEX);
    const float FMAX = std::max({std::abs(fx), std::abs(fy), std::abs(fz)});
    // Scales the largest component to three diameters, so the arrow shows direction and not size.
    // With D = 1, a force (300, 0, -400) has a ratio of 0.0075 and its tail lies at (-2.25, 0, 3)
    // from the point.
    const float FRATIO = 3.0f * D / FMAX;
    const float ARROWLENGTH0 = 0.5f * D;

    newMaterial(MNUM, 12287488, 2);  // (0, 126, 187)
    line(x, y, z, x - fx * FRATIO, y - fy * FRATIO, z - fz * FRATIO);
    W3dTranslate(x, y, z);
    // The heading about the vertical comes first, then the tilt about the x axis it has turned; in
    // the other order the cone would leave the line of the force.
    W3dRotate(ANGLEX, 3);
    W3dRotate(ANGLEZ, 1);
    arrowhead(ARROWLENGTH0);
    W3dRotate(-ANGLEZ, 1);
    W3dRotate(-ANGLEX, 3);
    W3dTranslate(-x, -y, -z);
}

void WRITEINTEGERIN3DMODELXDIR(float x, float y, float length, int n) {
    pileNumber(x, y, belowToe(length), n, TextPlane::AlongX);
}

void WRITEINTEGERIN3DMODELZDIR(float x, float y, float length, int n) {
    pileNumber(x, y, belowToe(length), n, TextPlane::AlongZ);
}

void WRITETEXTIN3DMODELXDIR(float x, float y, float depth, std::string_view text) {
    textAtDepth(x, y, depth, text, false);
}

void WRITETEXTIN3DMODELZDIR(float x, float y, float depth, std::string_view text) {
    textAtDepth(x, y, depth, text, true);
}

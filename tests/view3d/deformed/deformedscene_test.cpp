// What the deformed build puts into the 3D model: piles, diagrams, markers, cap, material
// numbering, loads and pile numbers, and the largest model.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/view3d/deformed/deformedfixture.h"
#include "tests/view3d/scenemodel.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"
#include "toolkit/graphics3d/text/w3dtextjustify.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/scenery3d.h"

using scene3d::kBlack;
using scene3d::kBlue;
using scene3d::kRed;

namespace {

constexpr float kP = 0.6f;  // the first dimension of pile 1's section

bool near(const Point& p, double x, double y, double z, double tol = 1e-4) {
    return std::abs(p.x - x) <= tol && std::abs(p.y - y) <= tol && std::abs(p.z - z) <= tol;
}

// The vertices of every facet of the colour, in model order.
std::vector<Point> facetPoints(int colour) {
    std::vector<Point> out;
    for (int f : facetsOfColour(colour))
        for (const Point& p : facetVertices(f)) out.push_back(p);
    return out;
}

// The vertices of every polyline and facet of the colour (3D text is either), in model order.
std::vector<Point> drawnPoints(int colour) {
    std::vector<Point> out = facetPoints(colour);
    for (int l : linesOfColour(colour))
        for (const Point& p : lineVertices(l)) out.push_back(p);
    return out;
}

// The middle of the box around the points.
Point middle(const std::vector<Point>& p) {
    Point lo = p.front(), hi = p.front();
    for (const Point& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    }
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
}

void expectSamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(near(a[k], b[k].x, b[k].y, b[k].z, 1e-4)) << k;
}

// What the strokes spell as a sign written upright at `origin` (x, y and the level), reading
// along scene x or scene y: "+" for a level bar crossed at its middle by an upright one, "-" for
// a level bar alone. Each stroke lies in the upright plane through the origin, begins at the
// origin or after it along the reading direction and stays within `letters` letters (a letter is
// one unit) of it, and stands on the level within one letter above it; anything else is told as
// it is.
std::string signAt(const std::vector<int>& strokes, const Point& origin, bool alongX, int letters = 1) {
    const auto along = [alongX](const Point& p) { return alongX ? p.x : p.y; };
    const auto across = [alongX](const Point& p) { return alongX ? p.y : p.x; };
    int bars = 0, uprights = 0;
    float barLevel = 0, barMiddle = 0, uprightAt = 0, uprightMiddle = 0;
    for (int l : strokes) {
        const std::vector<Point> e = lineVertices(l);
        if (e.size() != 2) return "a stroke of " + std::to_string(e.size()) + " points";
        for (const Point& p : e) {
            if (std::abs(across(p) - across(origin)) > 1e-4f) return "off the plane";
            if (along(p) < along(origin) - 0.05f || along(p) > along(origin) + static_cast<float>(letters))
                return "not after the origin";
            if (p.z < origin.z || p.z > origin.z + 1) return "not on the level";
        }
        if (std::abs(e[0].z - e[1].z) < 1e-4f) {
            ++bars;
            barLevel = e[0].z;
            barMiddle = (along(e[0]) + along(e[1])) / 2;
        } else if (std::abs(along(e[0]) - along(e[1])) < 1e-4f) {
            ++uprights;
            uprightAt = along(e[0]);
            uprightMiddle = (e[0].z + e[1].z) / 2;
        } else {
            return "a slanted stroke";
        }
    }
    if (bars == 1 && uprights == 0) return "-";
    if (bars == 1 && uprights == 1 && std::abs(barMiddle - uprightAt) < 0.01f && std::abs(barLevel - uprightMiddle) < 0.01f)
        return "+";
    return std::to_string(bars) + " bars and " + std::to_string(uprights) + " uprights";
}

// The stroke ends of a text in font 301 as the toolkit writes it in an unturned frame from its
// origin (x along the text, y up, z 0): the letters' own shapes, in a model of their own.
std::vector<Point> glyphs(std::string_view text) {
    W3dModelInit(5000, 5000, 10, std::nullopt, std::nullopt, std::nullopt, 1000);
    W3dTextJustify(0, 0);
    W3dTextFont(301);
    W3dText(text);
    std::vector<Point> out;
    for (int l = 1; l <= Model3D.LineCount; ++l)
        for (const Point& p : lineVertices(l)) out.push_back(p);
    return out;
}

// The letters stood up at the origin, reading along scene x or scene y.
std::vector<Point> placed(const std::vector<Point>& letters, const Point& origin, bool alongX) {
    std::vector<Point> out;
    for (const Point& p : letters)
        out.push_back(alongX ? Point{origin.x + p.x, origin.y, origin.z + p.y} : Point{origin.x, origin.y + p.x, origin.z + p.y});
    return out;
}

std::vector<Point> strokePoints(const std::vector<int>& lines) {
    std::vector<Point> out;
    for (int l : lines)
        for (const Point& p : lineVertices(l)) out.push_back(p);
    return out;
}

std::vector<int> strokes(const std::vector<int>& lines, std::size_t from, std::size_t count) {
    if (from + count > lines.size()) return {};
    return std::vector<int>(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + count));
}

// A model of its own holding what `draw` adds in the colour: the reference for texts.
template <class Draw>
std::vector<Point> reference(int colour, Draw draw) {
    W3dModelInit(5000, 5000, 10, std::nullopt, std::nullopt, std::nullopt, 1000);
    int MNUM = 0;
    scene3d::newMaterial(MNUM, colour, 1);
    draw();
    return drawnPoints(colour);
}

}  // namespace

TEST_F(Deformed, ShownPilesRunThroughTheirNodesThePickedOneInRed) {
    PILE3DSELECT(2) = 0;
    PICKEDPILE = 3;
    const DeformedWork& w = build(1);
    EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 2u);
    // The red pile is the one red line through all 51 nodes (the x axis is red too).
    std::vector<int> picked;
    for (int l : linesOfColour(kRed))
        if (lineVertices(l).size() == 51) picked.push_back(l);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(lineWidth(picked[0]), 2);
    // The picked pile's head box keeps the pile colour.
    EXPECT_EQ(facetsOfColour(PILECOLOR3D).size(), 3u * 6);

    EXPECT_EQ(w.DISPLAYARROWFROM(1, 1), 1);
    for (int i : {1, 3, 4})
        for (int k = 1; k <= 51; ++k) {
            EXPECT_EQ(w.DISPLAYARROWFROM(i, k), w.DISPLAYARROWFROM(i, 1) + k - 1);
            EXPECT_TRUE(near(vertexAt(w.DISPLAYARROWFROM(i, k)), w.NODE3DX(i, k), w.NODE3DY(i, k), w.NODE3DZ(i, k)));
        }
    for (int k = 1; k <= 51; ++k) EXPECT_EQ(w.DISPLAYARROWFROM(2, k), 0);
    EXPECT_EQ(lineVertices(picked[0]).front().x, vertexAt(w.DISPLAYARROWFROM(3, 1)).x);
}

TEST_F(Deformed, DeformedShapeMagnifiesThePileDisplacements) {
    // Pile 1 sways 10 mm in its w plane (global +x) and settles 2 mm at its head.
    for (int k = 1; k <= 51; ++k) DISPUW(1, k) = 0.01;
    DISPPILEGC(1, 1) = 0.002;
    const DeformedWork& w = build(10);
    EXPECT_DOUBLE_EQ(MAXABSDISPY0, 0.002);
    for (int k : {1, 26, 51}) {
        SCOPED_TRACE(k);
        // Plan: FACTOR x unit; level: FACTOR x (-u) x unit / max(0.01, 0.002).
        const double settle = 6.25 * -0.002 * (1 - (k - 1) / 50.0) * 1.8 / 0.01;
        EXPECT_TRUE(near(vertexAt(w.DISPLAYARROWFROM(1, k)), w.NODE3DX(1, k) + 11.25, w.NODE3DY(1, k),
                         w.NODE3DZ(1, k) + settle, 1e-3));
        // A pile without results stays on its undeformed line.
        EXPECT_TRUE(near(vertexAt(w.DISPLAYARROWFROM(2, k)), w.NODE3DX(2, k), w.NODE3DY(2, k), w.NODE3DZ(2, k)));
    }
    EXPECT_TRUE(linesOfColour(kBlue).empty());
    EXPECT_TRUE(linesOfColour(kLightRed).empty());
    // Pile 1's head box sits on its displaced head.
    const auto boxes = facetsOfColour(PILECOLOR3D);
    ASSERT_EQ(boxes.size(), 4u * scene3d::kBoxFacets);
    std::vector<Point> box;
    for (std::size_t f = 0; f < scene3d::kBoxFacets; ++f)
        for (const Point& p : facetVertices(boxes[f])) box.push_back(p);
    EXPECT_TRUE(near(middle(box), w.NODE3DX(1, 1) + 11.25, w.NODE3DY(1, 1), w.NODE3DZ(1, 1) - 2.25, 1e-3));

    // A settlement of 50 mm, larger than the sway, is the divisor itself: the head goes down by
    // FACTOR x unit, as far as it sways.
    DISPPILEGC(1, 1) = 0.05;
    const DeformedWork& settled = build(10);
    EXPECT_DOUBLE_EQ(MAXABSDISPY0, 0.05);
    for (int k : {1, 26, 51}) {
        const double settle = 6.25 * -0.05 * (1 - (k - 1) / 50.0) * 1.8 / 0.05;
        EXPECT_TRUE(near(vertexAt(settled.DISPLAYARROWFROM(1, k)), settled.NODE3DX(1, k) + 11.25,
                         settled.NODE3DY(1, k), settled.NODE3DZ(1, k) + settle, 1e-3))
            << k;
    }
}

TEST_F(Deformed, DiagramSegmentsTakeTheSignOfTheirUpperNode) {
    for (int i = 2; i <= 4; ++i) PILE3DSELECT(i) = 0;
    for (int k = 1; k <= 51; ++k) BMUV(1, k) = k <= 10 ? 1.0 : -1.0;
    BMUV(1, 5) = 0.0;  // no ordinate line; its segment is blue
    const DeformedWork& w = build(4);
    const auto count = [](int colour, int width) {
        const auto l = linesOfColour(colour);
        return std::count_if(l.begin(), l.end(), [width](int line) { return lineWidth(line) == width; });
    };
    EXPECT_EQ(count(kBlue, 1), 10);
    EXPECT_EQ(count(kLightRed, 1), 40);
    EXPECT_EQ(count(kBlue, 2), 9);
    EXPECT_EQ(count(kLightRed, 2), 41);
    // The curve passes through the pile node where the ordinate vanishes.
    EXPECT_TRUE(near(vertexAt(w.DISPLAYARROWTO(1, 5)), w.NODE3DX(1, 5), w.NODE3DY(1, 5), w.NODE3DZ(1, 5)));

    // The resultant deflection is blue throughout.
    for (int k = 1; k <= 51; ++k) DISPUV(1, k) = -0.01;
    build(1);
    EXPECT_EQ(count(kBlue, 1), 50);
    EXPECT_EQ(count(kBlue, 2), 51);
    EXPECT_TRUE(linesOfColour(kLightRed).empty());
}

TEST_F(Deformed, PairsShareTheirScaleAndTheScalingFactorStretchesOrdinatesOnly) {
    BMUV(1, 3) = 100;   // Mx: v plane, global -z, scene +y
    BMUW(2, 7) = -200;  // Mz: w plane, global +x
    const auto longest = [](const DeformedWork& w) {
        double m = 0;
        for (int i = 1; i <= 4; ++i)
            for (int k = 1; k <= 51; ++k) m = std::max(m, w.PLOTDL(i, k));
        return m;
    };
    const DeformedWork& mx = build(4);
    EXPECT_NEAR(longest(mx), kUnit / 2, 1e-6);
    EXPECT_NEAR(vertexAt(mx.DISPLAYARROWTO(1, 3)).y - mx.NODE3DY(1, 3), kFactor * kUnit / 2, 1e-4);
    const DeformedWork& mz = build(5);
    EXPECT_NEAR(longest(mz), kUnit, 1e-6);
    EXPECT_NEAR(vertexAt(mz.DISPLAYARROWTO(2, 7)).x - mz.NODE3DX(2, 7), -kFactor * kUnit, 1e-4);

    VIEW3DSTATE.options.SCALINGFACTOR = 10;
    const DeformedWork& twice = build(4);
    EXPECT_NEAR(vertexAt(twice.DISPLAYARROWTO(1, 3)).y - twice.NODE3DY(1, 3), 2 * kFactor * kUnit / 2, 1e-4);
    EXPECT_TRUE(near(vertexAt(twice.DISPLAYARROWFROM(1, 3)), twice.NODE3DX(1, 3), twice.NODE3DY(1, 3),
                     twice.NODE3DZ(1, 3)));
}

// The two text procedures by hand: a text of 256 characters, "-+" and blanks, written at (2, 3)
// 4 below the pile-top level 10 stands on the level 6, the "-" first from the point, the "+"
// after it, reading along scene x or scene y; the transformation is as it was.
TEST_F(Deformed, TextProceduresWriteUprightFromTheirPointAlongTheirAxis) {
    const std::vector<Point> letters = glyphs("-+");
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "along x" : "along z");
        W3dModelInit(5000, 5000, 10, std::nullopt, std::nullopt, std::nullopt, 1000);
        int MNUM = 0;
        scene3d::newMaterial(MNUM, kRed, 1);
        const std::string text = "-+" + std::string(254, ' ');
        if (alongX) WRITETEXTIN3DMODELXDIR(2, 3, 4, text);
        else WRITETEXTIN3DMODELZDIR(2, 3, 4, text);
        const std::vector<int> lines = linesOfColour(kRed);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(signAt(strokes(lines, 0, 1), {2, 3, 6}, alongX), "-");
        EXPECT_EQ(signAt(strokes(lines, 1, 2), {2, 3, 6}, alongX, 2), "+");
        const float minusEnd = alongX ? lineVertices(lines[0])[1].x : lineVertices(lines[0])[1].y;
        for (int l : {lines[1], lines[2]})
            for (const Point& p : lineVertices(l)) EXPECT_GT(alongX ? p.x : p.y, minusEnd);
        expectSamePoints(strokePoints(lines), placed(letters, {2, 3, 6}, alongX));
        Matrix4 m{};
        W3dTransformGet(m);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0f : 0.0f) << k;
    }
}

TEST_F(Deformed, MarkersStandBeyondTheOrdinatesAtTheExtremes) {
    struct Case {
        const char* name;
        int q;
        int maxPile, maxNode, minPile, minNode;
        double maxValue, minValue;
    };
    // Ux along x (its largest on a hidden pile), Mx along scene y, and a result zero everywhere.
    const Case cases[] = {{"Ux", 2, 1, 1, 4, 51, 0.01, -0.005},
                          {"Mx", 4, 2, 26, 3, 1, 50.0, -25.0},
                          {"zero SRz", 9, 1, 1, 1, 1, 0.0, 0.0}};
    const std::vector<Point> plus = glyphs("+"), minus = glyphs("-");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        PILE3DSELECT(1) = 0;
        auto& table = c.q == 2 ? DISPUW : BMUV;
        if (c.maxValue != 0) {
            table(c.maxPile, c.maxNode) = c.maxValue;
            table(c.minPile, c.minNode) = c.minValue;
        }
        const DeformedWork& w = build(c.q);
        EXPECT_EQ(w.MAXPILENUM, c.maxPile);
        EXPECT_EQ(w.MINPILENODE, c.minNode);
        Matrix4 m{};
        W3dTransformGet(m);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0f : 0.0f) << k;

        // By hand: the ordinate's end, then P (1.5 P) further along its direction, at the level
        // of the node. Ux's ordinate runs along scene x; Mx's along scene y, the negated global z,
        // where a zero ordinate counts as pointing to global +z.
        const auto origin = [&](int p, int n, double value, float offset) {
            const double ordinate = kFactor * kUnit * (c.maxValue == 0 ? 0 : value / c.maxValue);
            Point o{static_cast<float>(w.NODE3DX(p, n)), static_cast<float>(w.NODE3DY(p, n)),
                    static_cast<float>(w.NODE3DZ(p, n))};
            if (c.q == 2) o.x += static_cast<float>(ordinate) + (ordinate >= 0 ? offset : -offset);
            else o.y += static_cast<float>(ordinate) + (ordinate > 0 ? offset : -offset);
            return o;
        };
        const std::vector<int> lines = linesOfColour(kRed);
        ASSERT_EQ(lines.size(), 3u);
        const Point high = origin(c.maxPile, c.maxNode, c.maxValue, kP);
        const Point low = origin(c.minPile, c.minNode, c.minValue, 1.5f * kP);
        EXPECT_EQ(signAt(strokes(lines, 0, 2), high, c.q == 2), "+");
        EXPECT_EQ(signAt(strokes(lines, 2, 1), low, c.q == 2), "-");
        std::vector<Point> both = placed(plus, high, c.q == 2);
        for (const Point& p : placed(minus, low, c.q == 2)) both.push_back(p);
        expectSamePoints(strokePoints(lines), both);
        EXPECT_TRUE(facetsOfColour(kRed).empty());
    }
}

// The local axes of piles of four batters, then of four without a z batter (the vertical pile
// among them), stand at the undeformed heads whatever the result, each one metre long: u green
// towards the toe, v blue and w red across the pile, as the batters give them by hand.
TEST_F(Deformed, LocalAxesOfBatteredPilesPointAsTheirBattersSay) {
    VIEW3DSTATE.options.SHOWLOCALAXES = 1;
    DISPTPILECAPGC(1) = 0.01;
    for (const auto& batters : kLocalAxesBatterSets) {
        for (int i = 1; i <= 4; ++i) {
            PILEXBG(i) = batters[i - 1][0], PILEZBG(i) = batters[i - 1][1];
            PILEALPHAG(i) = batterAngle(PILEXBG(i)), PILEBETAG(i) = batterAngle(PILEZBG(i));
            DISPUW(i, 1) = 0.01;
        }
        build(10);
        expectLocalAxesAtTheHeads(batters, 10);
    }
}

TEST_F(Deformed, MaterialNumbersByStageAndOption) {
    struct Case {
        const char* name;
        int q;
        void (*set)();
        int MNUM;
    };
    // Piles 3, local axes 3 always; diagrams 4 and markers 1 where drawn.
    const Case cases[] = {
        {"deformed shape", 10, [] {}, 6},
        {"resultant deflection", 1, [] {}, 10},
        {"moment", 4, [] {}, 11},
        {"soil, two layers", 10, [] { VIEW3DSTATE.options.CONTOUROPTION = 2; }, 11},
        {"soil, no layer", 10, [] { VIEW3DSTATE.options.CONTOUROPTION = 1; LAYERNO = 0; }, 7},
        {"cap", 10, [] { VIEW3DSTATE.options.SHOWPILECAP = 1; }, 8},
        {"global axes", 10, [] { VIEW3DSTATE.options.SHOWGLOBALAXES = 1; }, 12},
        {"local axes shown", 10, [] { VIEW3DSTATE.options.SHOWLOCALAXES = 1; }, 6},
        {"force and its block", 10, [] { VIEW3DSTATE.options.SHOWPILELOADS = 1; }, 8},
        {"an all-zero load case: its block", 10,
         [] {
             VIEW3DSTATE.options.SHOWPILELOADS = 1;
             FX(1) = FZ(1) = 0;
         },
         7},
        {"pile numbers", 10, [] { VIEW3DSTATE.options.SHOWPILENUMBERS = 1; }, 7},
    };
    for (const Case& c : cases) {
        resetModel();
        c.set();
        EXPECT_EQ(build(c.q).MNUM, c.MNUM) << c.name;
        EXPECT_FALSE(hasErrorLine(debugLines())) << c.name;
    }
}

TEST_F(Deformed, CapCoversThePilesAndMovesWithTheDeformedShape) {
    VIEW3DSTATE.options.SHOWPILECAP = 1;
    VIEW3DSTATE.options.SHOWPILELOADS = 1;
    // One pile at the origin: a square of side 4 P at the pile-top level.
    PILEN = 1;
    PILEXG(1) = PILEZG(1) = 0;
    build(4);
    auto corners = facetPoints(CAPCOLOR3D);
    ASSERT_FALSE(corners.empty());
    for (const Point& p : corners) {
        EXPECT_NEAR(std::abs(p.x), 2 * kP, 1e-5);
        EXPECT_NEAR(std::abs(p.y), 2 * kP, 1e-5);
        EXPECT_EQ(p.z, 10.0f);
    }

    // The four piles under a cap that moved 10 mm along x and 4 mm down: corners and load
    // point shift FACTOR x unit in x and FACTOR x unit x 0.4 down.
    resetModel();
    VIEW3DSTATE.options.SHOWPILECAP = 1;
    VIEW3DSTATE.options.SHOWPILELOADS = 1;
    DISPTPILECAPGC(1) = 0.01;
    DISPTPILECAPGC(2) = -0.004;
    DISPUW(1, 1) = 0.01;
    for (int i = 1; i <= 4; ++i) DISPPILEGC(i, 1) = 0.004;
    const auto loadCentre = [] {
        Point c;
        const auto p = facetPoints(IGrRGB(255, 0, 128));
        for (const Point& q : p) {
            c.x += q.x / static_cast<float>(p.size());
            c.y += q.y / static_cast<float>(p.size());
            c.z += q.z / static_cast<float>(p.size());
        }
        return c;
    };
    build(10);
    corners = facetPoints(CAPCOLOR3D);
    ASSERT_FALSE(corners.empty());
    for (const Point& p : corners) {
        EXPECT_NEAR(std::abs(p.x - 11.25f), 3.0f, 1e-4);
        EXPECT_NEAR(std::abs(p.y), 3.0f, 1e-4);
        EXPECT_NEAR(p.z, 10.0f - 4.5f, 1e-4);
    }
    EXPECT_TRUE(near(loadCentre(), 11.25, 0, 5.5, 1e-4));
    // Any other quantity leaves cap and loads in place.
    build(4);
    for (const Point& p : facetPoints(CAPCOLOR3D)) EXPECT_NEAR(std::abs(p.x), 3.0f, 1e-4);
    EXPECT_TRUE(near(loadCentre(), 0, 0, 10, 1e-4));
}

// Pile 1's section number names no section (the reader does not check it): the cap, the soil
// boxes and the extreme markers take the first dimension of the nearest section of the table
// and read nothing past it.
TEST_F(Deformed, APileOneSectionOutsideTheTableTakesTheNearestSectionsDimension) {
    VIEW3DSTATE.options.SHOWPILECAP = 1;
    VIEW3DSTATE.options.CONTOUROPTION = 2;
    PILEN = 1;
    PILEXG(1) = PILEZG(1) = 0;
    P1SECTION(MAXSECTIONS) = 0.9;
    for (const auto& [section, P] : {std::pair{0, kP}, {MAXSECTIONS + 1, 0.9f}}) {
        PILETYPEG(1) = section;
        build(4);  // a moment: its extremes are marked
        const auto cap = facetPoints(CAPCOLOR3D);
        ASSERT_FALSE(cap.empty()) << section;
        for (const Point& p : cap) EXPECT_NEAR(std::abs(p.x), 2 * P, 1e-5) << section;
        float leftmost = 0;
        for (const Point& p : facetPoints(LAYERCOLOR(1))) leftmost = std::min(leftmost, p.x);
        EXPECT_NEAR(leftmost, -8 * P, 1e-5) << section;
    }
}

TEST_F(Deformed, DownwardForceArrowIsLoggedWithItsAngles) {
    VIEW3DSTATE.options.SHOWPILELOADS = 1;
    FX(1) = FZ(1) = 0;
    FY(1) = -100;
    build(10);
    const auto lines = debugLines();
    const auto angle = [&lines](const std::string& label) {
        for (auto l = lines.rbegin(); l != lines.rend(); ++l)
            if (l->rfind(label + " ==", 0) == 0) return std::stod(l->substr(label.size() + 3));
        ADD_FAILURE() << label;
        return -1.0;
    };
    EXPECT_NEAR(angle("AngleZ"), 90.0, 1e-4);
    EXPECT_NEAR(angle("AngleX"), 0.0, 1e-4);
}

// The numbers stand in the plane of the quantity's diagrams, whatever the view: along x for Ux,
// Mz, Qx and SRx, along z for the rest.
TEST_F(Deformed, PileNumbersReadAlongThePlaneOfTheirQuantityInEveryView) {
    VIEW3DSTATE.options.SHOWPILENUMBERS = 1;
    for (int i = 1; i <= 3; ++i) PILE3DSELECT(i) = 0;
    for (const int preset : {0, 1, 2, 3}) {
        VIEW3DSTATE.View3DPreset = preset;
        for (int q = 1; q <= 11; ++q) {
            SCOPED_TRACE(std::to_string(preset) + " " + std::to_string(q));
            const DeformedWork& w = build(q);
            const std::vector<Point> numbers = drawnPoints(kBlack);
            const float x = static_cast<float>(w.NODE3DX(4, 51)), y = static_cast<float>(w.NODE3DY(4, 51));
            const bool alongX = q == 2 || q == 5 || q == 6 || q == 8;
            expectSamePoints(numbers, reference(kBlack, [&] {
                                 if (alongX)
                                     WRITEINTEGERIN3DMODELXDIR(x, y, 25, 4);
                                 else
                                     WRITEINTEGERIN3DMODELZDIR(x, y, 25, 4);
                             }));
        }
    }
    VIEW3DSTATE.View3DPreset = 0;
}

// Every shown pile keeps its number below its toe, in number order, also where the view looks
// along rows of piles and one number prints over a nearer pile's: piles 1 and 3 (scene y 1.8), 2
// and 4 (-1.8) stand behind each other seen from the front (from +x); 1 and 2 (x -1.8), 3 and 4
// seen from the left (from -y).
TEST_F(Deformed, EveryShownPileKeepsItsNumberInEveryView) {
    struct Case {
        const char* name;
        int q, preset;
        double length1;
        std::vector<int> written;
        double z1 = -1.8;  // pile 1's head
        int hidden = 0;    // a pile not shown
    };
    const Case cases[] = {
        {"Mx from the front", 4, 3, 25, {1, 2, 3, 4}},
        {"Ux from the front", 2, 3, 25, {1, 2, 3, 4}},
        {"Ux from the left", 2, 2, 25, {1, 2, 3, 4}},
        {"Mx from the left", 4, 2, 25, {1, 2, 3, 4}},
        {"Ux in perspective", 2, 0, 25, {1, 2, 3, 4}},
        {"pile 1 a metre behind pile 2 in perspective", 2, 0, 25, {1, 2, 3, 4}, 0.8},
        {"a shorter pile 1 from the front", 4, 3, 20, {1, 2, 3, 4}},
        {"pile 3 not shown, from the left", 4, 2, 25, {1, 2, 4}, -1.8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        VIEW3DSTATE.options.SHOWPILENUMBERS = 1;
        VIEW3DSTATE.View3DPreset = c.preset;
        PILELG(1) = c.length1;
        PILEZG(1) = c.z1;
        if (c.hidden) PILE3DSELECT(c.hidden) = 0;
        const DeformedWork& w = build(c.q);
        const std::vector<Point> numbers = drawnPoints(kBlack);
        expectSamePoints(numbers, reference(kBlack, [&] {
                             for (int i : c.written) {
                                 const float x = static_cast<float>(w.NODE3DX(i, 51));
                                 const float y = static_cast<float>(w.NODE3DY(i, 51));
                                 const float length = static_cast<float>(PILELG(i));
                                 if (c.q == 2)
                                     WRITEINTEGERIN3DMODELXDIR(x, y, length, i);
                                 else
                                     WRITEINTEGERIN3DMODELZDIR(x, y, length, i);
                             }
                         }));
    }
    VIEW3DSTATE.View3DPreset = 0;
}

TEST_F(Deformed, LargestModelIsDrawnWhole) {
    makeLargestModel();
    for (int i = 1; i <= 500; ++i) {
        DISPPILEGC(i, 1) = 0.001;
        for (int k = 1; k <= 101; ++k) {
            BMUV(i, k) = std::sin(0.1 * k + i);
            DISPUW(i, k) = 0.001 * std::cos(0.1 * k);
        }
    }
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = o.SHOWPILELOADS = 1;
    o.CONTOUROPTION = 1;
    for (int q : {4, 10}) {
        SCOPED_TRACE(q);
        const DeformedWork& w = build(q);
        EXPECT_FALSE(hasErrorLine(debugLines()));
        EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 500u);
        EXPECT_EQ(facetsOfColour(PILECOLOR3D).size(), 500u * 6);
        EXPECT_EQ(facetsOfColour(IGrRGB(255, 0, 128)).size(), 50u * 6);
        EXPECT_LE(w.MNUM, Model3D.MAXMATERIAL);
        if (q == 4) {
            // Every curve segment, and an ordinate at every node that has one.
            const auto blue = linesOfColour(kBlue).size(), red = linesOfColour(kLightRed).size();
            int ordinates = 0;
            for (int i = 1; i <= 500; ++i)
                for (int k = 1; k <= 101; ++k) ordinates += w.PLOTDL(i, k) >= 1e-5;
            // Blue also draws the cap outline, the z axis and its letter, the piles' v axes and the
            // moments about the vertical.
            const auto letterZ = static_cast<std::size_t>(textAdds("Z").lines);
            EXPECT_EQ(blue + red, 500u * 100 + static_cast<std::size_t>(ordinates) + 1 + 1 + letterZ + 500 + 50);
        }
    }
}

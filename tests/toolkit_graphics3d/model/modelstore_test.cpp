/*
 * Checks what the model store holds after facets, polylines, parts and materials are added, and
 * what is left when a call is refused. Vertices go in first and are named by numbers from 1;
 * facets and polylines then write their vertex numbers into one common list, whose fill is
 * ListUsed. The tests compare the stored items, that fill, the error code and the PartChanged
 * flag, because a refusal must leave them consistent. Model3D is one global, so a test begins by
 * initialising or resetting it, and the limits under test are set through the arguments of
 * W3dModelInit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "tests/toolkit_geometry/reportrecorder.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/yycornervertex.h"

namespace {

// Vertices of every facet case: a unit square (1-4), the L-shaped hexagon in z = 0 (5-10), three
// and four points on one line (11-14), a vertex with the coordinates of vertex 1 (15), squares
// of side 1e-12 (16-19) and 1e10 (20-23).
const std::vector<Point3> caseVertices = {
    {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
    {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0},
    {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1},
    {0, 0, 0},
    {0, 0, 0}, {1e-12f, 0, 0}, {1e-12f, 1e-12f, 0}, {0, 1e-12f, 0},
    {0, 0, 0}, {1e10f, 0, 0}, {1e10f, 1e10f, 0}, {0, 1e10f, 0},
};

// One facet as the store should hold it. Entry i of edgesVisible belongs to the edge from corner i
// to the next corner, the last one closing the polygon: corners 9, 10, 5 with 1, 1, 0 show 9-10
// and 10-5 and hide the diagonal 5-9.
struct Facet {
    std::vector<int> corners;
    std::vector<int> edgesVisible;
    int side;
};

// One call of W3dFacet and its outcome. An error of 0 goes with at least one stored facet; in the
// refused cases the facet list is empty, and the loop below then expects an empty store.
struct FacetCase {
    const char* name;
    std::vector<int> given;
    bool twoSided;
    int tag;
    std::vector<Facet> facets;
    int error;
};

TEST(ModelStore, FacetsAsStoredWithTheirEdgesAndErrors) {
    // The order of the corners is part of the expectation, since the back of a two-sided facet is
    // a second facet with the corners reversed and side 2. In the case of the repeat by
    // coordinates, vertex 1 closes a polygon that began with vertex 15 at the same place, so it is
    // dropped although the numbers differ.
    const std::vector<FacetCase> cases = {
        {"closing repeat dropped", {1, 2, 3, 4, 1}, false, 0, {{{1, 2, 3, 4}, {1, 1, 1, 1}, 1}}, 0},
        {"closing repeat by coordinates", {15, 2, 3, 4, 1}, false, 0, {{{15, 2, 3, 4}, {1, 1, 1, 1}, 1}}, 0},
        {"repeated corner", {1, 2, 2, 3}, false, 0, {{{1, 2, 3}, {1, 1, 1}, 1}}, 0},
        {"one corner left after the repeats", {4, 4, 4, 5}, false, 0, {}, 1112},
        {"two corners", {1, 2}, false, 0, {}, 1112},
        {"three collinear vertices make a triangle", {11, 12, 13}, false, 0, {{{11, 12, 13}, {1, 1, 1}, 1}}, 0},
        {"four collinear vertices have no plane", {11, 12, 13, 14}, false, 0, {}, 1112},
        {"vertex number above the count", {1, 2, 24}, false, 0, {}, 1103},
        // Normals of length 1e-24 and 1e20, whose squares single precision cannot hold.
        {"a square of side 1e-12", {16, 17, 18, 19}, false, 0, {{{16, 17, 18, 19}, {1, 1, 1, 1}, 1}}, 0},
        {"a square of side 1e10", {20, 21, 22, 23}, false, 0, {{{20, 21, 22, 23}, {1, 1, 1, 1}, 1}}, 0},
        // Split from the top corner, the diagonals hidden.
        {"L-shaped hexagon", {5, 6, 7, 8, 9, 10}, false, 0,
         {{{9, 10, 5}, {1, 1, 0}, 1}, {{5, 6, 7}, {1, 1, 0}, 1}, {{5, 7, 8}, {0, 1, 0}, 1}, {{5, 8, 9}, {0, 1, 0}, 1}},
         0},
        {"two-sided square", {1, 2, 3, 4}, true, 7, {{{1, 2, 3, 4}, {1, 1, 1, 1}, 1}, {{4, 3, 2, 1}, {1, 1, 1, 1}, 2}}, 0},
    };
    for (const FacetCase& c : cases) {
        SCOPED_TRACE(c.name);
        W3dModelInit();
        addVertices(caseVertices);
        // Cleared after the vertices are in, so that the check at the end of the loop sees the
        // effect of W3dFacet alone.
        Model3D.PartChanged(1) = false;
        ReportRecorder recorder;
        W3dFacet(c.given, static_cast<int>(c.given.size()), c.tag, c.twoSided);
        EXPECT_EQ(WInfoError(1), c.error);
        // An assertion, not an expectation: with a differing count the index into c.facets below
        // could run past its end.
        ASSERT_EQ(Model3D.FacetCount, static_cast<int>(c.facets.size()));
        int entries = 0;
        for (int f = 1; f <= Model3D.FacetCount; ++f) {
            const Facet& e = c.facets[static_cast<std::size_t>(f - 1)];
            EXPECT_EQ(facetCorners(f), e.corners) << "facet " << f;
            EXPECT_EQ(facetEdgesVisible(f), e.edgesVisible) << "facet " << f;
            EXPECT_EQ(Model3D.FacetSide(f), e.side);
            EXPECT_EQ(Model3D.FacetTag(f), c.tag);
            EXPECT_EQ(Model3D.FacetMaterial(f), 1);
            entries += static_cast<int>(e.corners.size());
        }
        // The list takes one entry per corner of each stored facet, so the two-sided square uses 8
        // and a refused facet 0.
        EXPECT_EQ(Model3D.ListUsed, entries);
        // A refused facet must leave the flag down, since the part's geometry is as it was.
        EXPECT_EQ(Model3D.PartChanged(1), c.error == 0);
    }
}

TEST(ModelStore, FacetsReportUnderTheirOwnNameAndTheSplitUnderThePublicOne) {
    W3dModelInit();
    // A bow-tie in the plane y = 0 cannot be split: its first triangle is kept.
    const int first = addVertices({{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}});
    ReportRecorder recorder;
    // Taken in this order the sides cross: in x and z the path runs (0, 0), (1, 1), (1, 0), (0,
    // 1). A full split would give 4 - 2 = 2 triangles and 6 list entries; one triangle with 3
    // entries is stored.
    const std::vector<int> bowTie = {first, first + 1, first + 2, first + 3};
    W3dFacet(bowTie, 4);
    EXPECT_EQ(Model3D.FacetCount, 1);
    EXPECT_EQ(Model3D.ListUsed, 3);
    const std::vector<int> tooFew = {1, 2};
    W3dFacet(tooFew, 2);
    const std::vector<RecordedReport> expected = {{28, "W3dFacet"}, {1112, "W3dFacet"}};
    EXPECT_EQ(recorder.reports, expected);
}

// Before the first model the store has no arrays: a facet is refused as naming no vertex of a
// part, a polyline as one the store has no room for, and nothing is read or stored.
TEST(ModelStore, GeometryBeforeTheFirstModelIsRefused) {
    // Puts the store back to its state before the first W3dModelInit, which earlier tests in the
    // same process have already called.
    resetModel3DStart();
    ReportRecorder recorder;
    const std::vector<int> corners = {1, 2, 3};
    W3dFacet(corners, 3);
    W3dLine(corners, 3);
    const std::vector<RecordedReport> expected = {{1103, "W3dFacet"}, {1128, "W3dLine"}};
    EXPECT_EQ(recorder.reports, expected);
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_EQ(Model3D.LineCount, 0);
    // Leaves the shared store initialised for whatever runs next.
    W3dModelInit();
}

// Points at equal angles in the plane z = 0, starting on +x and turning towards +y. For a star the
// points of odd index move in to radius 0.5, which makes the polygon concave there; n has to be
// even for the alternation to hold where the last point meets the first.
std::vector<Point3> circle(int n, bool star) {
    std::vector<Point3> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double r = star && i % 2 == 1 ? 0.5 : 1.0;
        points.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), 0.0f});
    }
    return points;
}

// Turns the first number returned by addVertices into the run of numbers of that batch: 61 and 60
// give 61 to 120.
std::vector<int> numbersFrom(int first, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return v;
}

// The limit of 50 corners applies to a facet as it is stored. The convex 60-gon would be stored
// whole and is refused; the star is cut into 60 - 2 = 58 triangles of three corners, so its own
// size does not count.
TEST(ModelStore, LargePolygonsAreSplitWhenNotConvexAndRefusedWhenConvex) {
    W3dModelInit();
    ReportRecorder recorder;
    const std::vector<int> round = numbersFrom(addVertices(circle(60, false)), 60);
    W3dFacet(round, 60);
    EXPECT_EQ(WInfoError(1), 1089);
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_EQ(Model3D.ListUsed, 0);

    const std::vector<int> star = numbersFrom(addVertices(circle(60, true)), 60);
    W3dFacet(star, 60);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(Model3D.FacetCount, 58);
    EXPECT_EQ(Model3D.ListUsed, 3 * 58);
}

TEST(ModelStore, CapacitiesAreCheckedBeforeAnythingIsStored) {
    ReportRecorder recorder;
    // List capacity 5 x 6 = 30: 20 entries taken by polylines leave room for the hexagon's six
    // corners but not for the twelve entries of its four triangles.
    W3dModelInit(6, 2);
    ASSERT_EQ(Model3D.ListCapacity, 30);
    const std::vector<int> hexagon = numbersFrom(addVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), 6);
    // Three polylines of 6 points and one of 2 make the 20 entries. The four triangles would also
    // exceed the limit of 2 facets, yet the code reported is 1073, the one for the list.
    for (int i = 0; i < 3; ++i) W3dLine(hexagon, 6);
    const std::vector<int> pair = {1, 2};
    W3dLine(pair, 2);
    ASSERT_EQ(Model3D.ListUsed, 20);
    W3dFacet(hexagon, 6);
    EXPECT_EQ(WInfoError(1), 1073);
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_EQ(Model3D.ListUsed, 20);

    // No room for facets at all.
    W3dModelInit(std::nullopt, -5);
    EXPECT_EQ(Model3D.MAXFACET, 0);
    const std::vector<int> triangle = numbersFrom(addVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 3);
    W3dFacet(triangle, 3);
    EXPECT_EQ(WInfoError(1), 1074);
    EXPECT_EQ(Model3D.FacetCount, 0);

    // Room for one side of a two-sided facet: the first side stays and the part is marked.
    W3dModelInit(std::nullopt, 1);
    addVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    Model3D.PartChanged(1) = false;
    // The numbers in triangle come from the previous model. Numbering restarts at 1 with
    // W3dModelInit, so 1, 2, 3 name the new vertices as well.
    W3dFacet(triangle, 3, 0, true);
    EXPECT_EQ(WInfoError(1), 1074);
    EXPECT_EQ(Model3D.FacetCount, 1);
    EXPECT_EQ(Model3D.PartChanged(1), true);

    // One vertex too many.
    W3dModelInit(4);
    addVertices({{0, 0, 0}, {1, 0, 0}});
    // A batch goes in whole or not at all: 2 + 3 = 5 exceeds 4, and none of the three is stored
    // though two would fit.
    addVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(WInfoError(1), 1073);
    EXPECT_EQ(Model3D.VertexCount, 2);
    // An empty batch and a negative count add nothing and are no error.
    addVertices({});
    W3dVertices({}, {}, {}, -3);
    EXPECT_EQ(Model3D.VertexCount, 2);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST(ModelStore, PolylinesDropRepeatsAndNeedTwoPoints) {
    // The seventh argument is the limit on polylines, here 2.
    W3dModelInit(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    addVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ReportRecorder recorder;
    // Vertex 3 has the coordinates of vertex 2, so both 3s fall away and 1, 2, 4, 1 remain.
    // Neighbours are compared by place, not by number.
    const std::vector<int> repeats = {1, 2, 3, 3, 4, 1};
    W3dLine(repeats, 6);
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(Model3D.LineCount, 1);
    EXPECT_EQ(linePoints(1), (std::vector<int>{1, 2, 4, 1}));  // open: the last point stays
    const std::vector<int> onePoint = {3, 3, 3};
    W3dLine(onePoint, 3);
    EXPECT_EQ(WInfoError(1), 1129);
    const std::vector<int> outside = {1, 5};
    W3dLine(outside, 2);
    EXPECT_EQ(WInfoError(1), 1103);
    // The count decides how much is read: 2 takes just the points 1 and 2 of the longer array.
    // This polyline fills the second place, so the next one is refused; the list then holds 4 + 2
    // = 6 entries.
    W3dLine(repeats, 2);
    W3dLine(repeats, 2);
    EXPECT_EQ(WInfoError(1), 1128);
    EXPECT_EQ(Model3D.LineCount, 2);
    EXPECT_EQ(Model3D.ListUsed, 6);
    // A polyline whose points would overflow the vertex-number list adds nothing.
    W3dModelInit(2, 2, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5);
    ASSERT_EQ(Model3D.ListCapacity, 10);
    addVertices({{0, 0, 0}, {1, 0, 0}});
    // A return to an earlier point is no repeat as long as the neighbours differ, so the six
    // entries stay. Five more would make 11 of 10.
    const std::vector<int> zigzag = {1, 2, 1, 2, 1, 2};
    W3dLine(zigzag, 6);
    W3dLine(zigzag, 5);
    EXPECT_EQ(WInfoError(1), 1073);
    EXPECT_EQ(Model3D.LineCount, 1);
    EXPECT_EQ(Model3D.ListUsed, 6);
}

TEST(ModelStore, PartsCloseTheirVerticesAndMaterialsMarkOnlyTheirUsers) {
    W3dModelInit(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    ReportRecorder recorder;
    const std::vector<int> first = numbersFrom(addVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 3);
    W3dFacet(first, 3);
    // Starts at a value that is no part number, so that the check shows W3dPartNew wrote it. A
    // refused part gives 0.
    int part = -1;
    W3dPartNew(part);
    EXPECT_EQ(part, 2);
    // A new part closes the earlier one: its vertices are still stored, but facets can no longer
    // name them.
    W3dFacet(first, 3);  // vertices of the earlier part
    EXPECT_EQ(WInfoError(1), 1103);
    EXPECT_EQ(Model3D.FacetCount, 1);
    W3dPartNew(part);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(WInfoError(1), 1101);
    EXPECT_EQ(Model3D.PartCount, 2);

    W3dMaterial(2, 255);
    // Facets take the material that is current when they are added, so the second triangle, in
    // part 2, gets material 2 while the first keeps material 1.
    W3dMaterialN(2);
    const std::vector<int> second = numbersFrom(addVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}), 3);
    W3dFacet(second, 3);
    EXPECT_EQ(Model3D.FacetMaterial(2), 2);
    Model3D.PartChanged(1) = false;
    Model3D.PartChanged(2) = false;
    // An argument left out keeps its value, here the colour 255. Part 2 alone has a facet of this
    // material, so its flag alone goes up.
    W3dMaterial(2, std::nullopt, 0.5f);
    EXPECT_EQ(Model3D.MaterialColour(2), 255);
    EXPECT_EQ(Model3D.MaterialSpecular(2), 0.5f);
    EXPECT_FALSE(Model3D.PartChanged(1));
    EXPECT_TRUE(Model3D.PartChanged(2));

    W3dMaterial(0, 1);
    EXPECT_EQ(WInfoError(1), 1075);
    W3dMaterial(Model3D.MAXMATERIAL + 1, 1);
    EXPECT_EQ(WInfoError(1), 1075);
    // A number outside 1 to MAXMATERIAL is refused and leaves the current material as it was,
    // unlike the undefined material 3 below.
    W3dMaterialN(11);
    EXPECT_EQ(WInfoError(1), 1075);
    EXPECT_EQ(Model3D.CurrentMaterial, 2);
    // An undefined material becomes current all the same.
    W3dMaterialN(3);
    EXPECT_EQ(WInfoError(1), 1138);
    EXPECT_EQ(Model3D.CurrentMaterial, 3);
}

TEST(ModelStore, InitialisationSetsLimitsAndDefaultsAndKeepsTheTextSettings) {
    W3dModelInit();
    // A reference, not a copy: the checks after the later W3dModelInit calls read the new state
    // through it.
    const Model3DType& m = Model3D;
    EXPECT_EQ(m.MAXVERTEX, 5000);
    EXPECT_EQ(m.MAXFACET, 5000);
    EXPECT_EQ(m.MAXMATERIAL, 10);
    EXPECT_EQ(m.MAXWORK, 50000);
    EXPECT_EQ(m.MAXFACETVERTEX, 50);
    EXPECT_EQ(m.MAXPART, 1);
    EXPECT_EQ(m.MAXLINE, 100);
    EXPECT_EQ(m.ListCapacity, 25000);
    EXPECT_EQ(m.PartCount, 1);
    EXPECT_EQ(m.CurrentMaterial, 1);
    EXPECT_EQ(m.MaterialColour(1), 8421504);
    // A colour of -1 marks a material that has not been defined.
    EXPECT_EQ(m.MaterialColour(2), -1);
    EXPECT_EQ(m.EyePoint, (std::array<float, 3>{0, 0, 1}));
    EXPECT_EQ(m.ViewDirection, (std::array<float, 3>{0, 0, -1}));
    EXPECT_EQ(m.ProjectionKind, 1);
    EXPECT_EQ(m.ProjectionHalfWidth, 1.0f);
    EXPECT_EQ(m.LightCount, 1);
    EXPECT_EQ(m.LightColour(1), (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(m.StyleLineWidth, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m.ViewportWidth, -1);
    // W3dModelInit does not touch the text settings, so these defaults hold as long as nothing
    // earlier in the process has changed them.
    EXPECT_EQ(m.TextFont, 1);
    EXPECT_EQ(m.TextNumberJustify, 2);
    EXPECT_EQ(m.TextDepth, 0.1f);
    // Codes 32 to 127 fill the indices 0 to 95. The second block starts at index 96 with code 255
    // - 94 = 161, so the codes 128 to 160 have no entry.
    EXPECT_EQ(m.TextWidth[0], 0.70f);     // the space
    EXPECT_EQ(m.TextWidth[95], 0.74f);    // position 127
    EXPECT_EQ(m.TextWidth[96 + 94], 0.83f);  // code 255

    // Limits come from separate arguments: the first sets the vertices and with them the list, 5
    // entries per vertex, the third the materials and the fifth the corners of a facet, where 2 is
    // raised to 3, the least a facet can have.
    W3dModelInit(75000, std::nullopt, 500, std::nullopt, 2, std::nullopt, 10000);
    EXPECT_EQ(m.ListCapacity, 5 * 75000);
    EXPECT_EQ(m.MAXFACETVERTEX, 3);
    EXPECT_EQ(m.MAXMATERIAL, 500);

    // A second model loses the geometry and materials but keeps the text settings.
    addVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const std::vector<int> triangle = {1, 2, 3};
    W3dFacet(triangle, 3);
    W3dMaterial(4, 65280);
    Model3D.TextDepth = 0.05f;
    Model3D.TextFont = 201;
    Model3D.TextWidth[0] = 2.0f;
    W3dModelInit();
    EXPECT_EQ(m.VertexCount, 0);
    EXPECT_EQ(m.FacetCount, 0);
    EXPECT_EQ(m.ListUsed, 0);
    EXPECT_EQ(m.MaterialColour(4), -1);
    EXPECT_EQ(m.TextDepth, 0.05f);
    EXPECT_EQ(m.TextFont, 201);
    EXPECT_EQ(m.TextWidth[0], 2.0f);
}

TEST(ModelStore, CornerVertexOfStoredItemsOnly) {
    W3dModelInit();
    addVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const std::vector<int> square = {1, 2, 3, 4};
    W3dFacet(square, 4);
    const std::vector<int> line = {4, 2};
    W3dLine(line, 2);
    EXPECT_EQ(YYCornerVertex(2, 1), 2);
    // A third argument of 2 asks for a polyline instead of a facet; the arguments before it are
    // the corner and the item.
    EXPECT_EQ(YYCornerVertex(1, 1, 2), 4);
    EXPECT_EQ(YYCornerVertex(2, 1, 2), 2);
    EXPECT_EQ(YYCornerVertex(1, 0), 0);
    EXPECT_EQ(YYCornerVertex(1, 2), 0);
    // The list holds 1, 2, 3, 4 for the facet and then 4, 2 for the polyline. Without the check
    // against the facet's own count, corner 5 would give the polyline's first point.
    EXPECT_EQ(YYCornerVertex(5, 1), 0);  // beyond the facet's corners
    EXPECT_EQ(YYCornerVertex(3, 1, 2), 0);
}

}  // namespace

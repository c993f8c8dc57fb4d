/*
 * Checks the vertices and facets that W3dRevolve and W3dExtrudePolygon add to the shared Model3D
 * store. A table of cases pairs a call with the model it must give, and expectModel compares the
 * two in stored order, so a change in numbering or in the turn of the corners fails even if the
 * shape looks the same. The remaining tests set small limits through W3dModelInit and check how
 * much of a solid stays when it does not fit: a revolution is undone by the pass, while an
 * extrusion is checked as a whole before anything is written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "tests/toolkit_geometry/reportrecorder.h"
#include "toolkit/graphics3d/model/w3dextrudepolygon.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3drevolve.h"

namespace {

// An expected facet, its corners being vertex numbers from 1 in the order that gives its facing.
struct SolidFacet {
    std::vector<int> corners;
    int side;
    std::vector<int> edgesVisible;  // empty: every edge visible
};

// The call is kept as a function because it must run after W3dModelInit has emptied the store, not
// while the table is built.
struct SolidCase {
    const char* name;
    std::function<void()> build;
    std::vector<Point3> vertices;
    std::vector<SolidFacet> facets;
};

// The ring of four steps at radius 1 and the given height: angles 0, 90, 180 and 270 degrees,
// turning from +x towards -z.
std::vector<Point3> ring4(float y) { return {{1, y, 0}, {0, y, -1}, {-1, y, 0}, {0, y, 1}}; }
// The ring of three steps at radius 1.
std::vector<Point3> ring3(float y) { return {{1, y, 0}, {-0.5f, y, -0.8660254f}, {-0.5f, y, 0.8660254f}}; }
// The points of a sharp profile on the axis: one copy per step at the same place, where a smooth
// profile has a single vertex.
std::vector<Point3> repeated(const Point3& p, int n) { return std::vector<Point3>(static_cast<std::size_t>(n), p); }

std::vector<Point3> join(std::initializer_list<std::vector<Point3>> parts) {
    std::vector<Point3> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<float> squareX = {0, 1, 1, 0}, squareY = {0, 0, 1, 1};
// The square's points at height z, in the point order given.
std::vector<Point3> squareAt(float z, std::vector<int> order = {1, 2, 3, 4}) {
    // The order holds point numbers from 1. The order 4, 3, 2, 1 gives the cap facing the other
    // way, whose facet can then list its vertices in rising order.
    std::vector<Point3> v;
    for (const int i : order) v.push_back({squareX[static_cast<std::size_t>(i - 1)], squareY[static_cast<std::size_t>(i - 1)], z});
    return v;
}
// Side-wall pairs (zA, zB) for each point, twice for sharp points.
std::vector<Point3> wallPairs(const std::vector<float>& x, const std::vector<float>& y, float zA, float zB, int copies) {
    // Each point gives its pair at zA and zB, and a sharp point gives it twice: one pair ends the
    // wall before it and the other starts the wall after it. The square thus has 4 * 2 = 8 wall
    // vertices when smooth and 16 when sharp.
    std::vector<Point3> v;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (int c = 0; c < copies; ++c) {
            v.push_back({x[i], y[i], zA});
            v.push_back({x[i], y[i], zB});
        }
    return v;
}

const std::vector<float> lX = {0, 2, 2, 1, 1, 0}, lY = {0, 0, 1, 1, 2, 2};

// The flags add up bits: 1 two-sided, 2 the higher cap, 4 the lower cap, 8 smooth. So 14 is both
// caps and smooth, and 11 is two-sided with the higher cap and smooth. Left out, they give an
// extrusion both caps and sharp points, and a revolution one side and sharp points.
const std::vector<SolidCase>& solidCases() {
    static const std::vector<SolidCase> cases = {
        {"revolution, two-sided and smooth",
         [] {
             // The profile runs up the side and in to the axis. A pass makes 4 + 4 + 1 = 9
             // vertices, with four quads and then four triangles meeting in vertex 9. The second
             // pass repeats this as vertices 10 to 18 with the corners turned round and side 2.
             const float r[] = {1, 1, 0}, h[] = {0, 2, 2};
             W3dRevolve(r, h, 3, 4, 9);
         },
         join({ring4(0), ring4(2), {{0, 2, 0}}, ring4(0), ring4(2), {{0, 2, 0}}}),
         {{{2, 6, 5, 1}, 1, {}}, {{3, 7, 6, 2}, 1, {}}, {{4, 8, 7, 3}, 1, {}}, {{1, 5, 8, 4}, 1, {}},
          {{6, 9, 5}, 1, {}}, {{7, 9, 6}, 1, {}}, {{8, 9, 7}, 1, {}}, {{5, 9, 8}, 1, {}},
          {{10, 14, 15, 11}, 2, {}}, {{11, 15, 16, 12}, 2, {}}, {{12, 16, 17, 13}, 2, {}}, {{13, 17, 14, 10}, 2, {}},
          {{14, 18, 15}, 2, {}}, {{15, 18, 16}, 2, {}}, {{16, 18, 17}, 2, {}}, {{17, 18, 14}, 2, {}}}},
        {"four-point profile, smooth",
         [] {
             // Both ends lie on the axis, so the first and last bands are triangles and the middle
             // one quads: 1 + 3 + 3 + 1 = 8 vertices and 3 * 3 = 9 facets.
             const float r[] = {0, 1, 1, 0}, h[] = {0, 0, 1, 1};
             W3dRevolve(r, h, 4, 3, 8);
         },
         join({{{0, 0, 0}}, ring3(0), ring3(1), {{0, 1, 0}}}),
         {{{3, 2, 1}, 1, {}}, {{4, 3, 1}, 1, {}}, {{2, 4, 1}, 1, {}},
          {{3, 6, 5, 2}, 1, {}}, {{4, 7, 6, 3}, 1, {}}, {{2, 5, 7, 4}, 1, {}},
          {{6, 8, 5}, 1, {}}, {{7, 8, 6}, 1, {}}, {{5, 8, 7}, 1, {}}}},
        {"four-point profile, every point sharp",
         [] {
             // Sharp, the same profile doubles its inner rings, so neighbouring bands share no
             // vertex: 1 to 6, 7 to 12 and 13 to 18. At the axis a triangle has a vertex of its
             // own, such as 1, 2 and 3 in the first band.
             const float r[] = {0, 1, 1, 0}, h[] = {0, 0, 1, 1};
             W3dRevolve(r, h, 4, 3);
         },
         join({repeated({0, 0, 0}, 3), ring3(0), ring3(0), ring3(1), ring3(1), repeated({0, 1, 0}, 3)}),
         {{{5, 4, 1}, 1, {}}, {{6, 5, 2}, 1, {}}, {{4, 6, 3}, 1, {}},
          {{8, 11, 10, 7}, 1, {}}, {{9, 12, 11, 8}, 1, {}}, {{7, 10, 12, 9}, 1, {}},
          {{14, 16, 13}, 1, {}}, {{15, 17, 14}, 1, {}}, {{13, 18, 15}, 1, {}}}},
        {"square, both caps and smooth: the two-sided bit has no effect",
         [] { W3dExtrudePolygon(squareX, squareY, 4, 2, 15); },
         join({squareAt(2), squareAt(0, {4, 3, 2, 1}), wallPairs(squareX, squareY, 2, 0, 1)}),
         {{{1, 2, 3, 4}, 1, {}}, {{5, 6, 7, 8}, 1, {}},
          {{9, 10, 12, 11}, 1, {}}, {{11, 12, 14, 13}, 1, {}}, {{13, 14, 16, 15}, 1, {}}, {{15, 16, 10, 9}, 1, {}}}},
        {"square without flags",
         [] { W3dExtrudePolygon(squareX, squareY, 4, 2); },
         join({squareAt(2), squareAt(0, {4, 3, 2, 1}), wallPairs(squareX, squareY, 2, 0, 2)}),
         {{{1, 2, 3, 4}, 1, {}}, {{5, 6, 7, 8}, 1, {}},
          {{11, 12, 14, 13}, 1, {}}, {{15, 16, 18, 17}, 1, {}}, {{19, 20, 22, 21}, 1, {}}, {{23, 24, 10, 9}, 1, {}}}},
        {"square downwards",
         [] { W3dExtrudePolygon(squareX, squareY, 4, -2, 14); },
         join({squareAt(-2, {4, 3, 2, 1}), squareAt(0), wallPairs(squareX, squareY, 0, -2, 1)}),
         {{{1, 2, 3, 4}, 1, {}}, {{5, 6, 7, 8}, 1, {}},
          {{9, 10, 12, 11}, 1, {}}, {{11, 12, 14, 13}, 1, {}}, {{13, 14, 16, 15}, 1, {}}, {{15, 16, 10, 9}, 1, {}}}},
        {"square, two-sided with the higher cap",
         [] { W3dExtrudePolygon(squareX, squareY, 4, 1, 11); },
         join({squareAt(1), squareAt(1, {4, 3, 2, 1}), wallPairs(squareX, squareY, 1, 0, 1), wallPairs(squareX, squareY, 0, 1, 1)}),
         {{{1, 2, 3, 4}, 1, {}}, {{5, 6, 7, 8}, 2, {}},
          {{9, 10, 12, 11}, 1, {}}, {{11, 12, 14, 13}, 1, {}}, {{13, 14, 16, 15}, 1, {}}, {{15, 16, 10, 9}, 1, {}},
          {{17, 18, 20, 19}, 2, {}}, {{19, 20, 22, 21}, 2, {}}, {{21, 22, 24, 23}, 2, {}}, {{23, 24, 18, 17}, 2, {}}}},
        {"L-shape with split caps",
         [] { W3dExtrudePolygon(lX, lY, 6, 1, 14); },
         join({{{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}},
               {{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}},
               wallPairs(lX, lY, 1, 0, 1)}),
         {{{5, 6, 1}, 1, {1, 1, 0}}, {{1, 2, 3}, 1, {1, 1, 0}}, {{1, 3, 4}, 1, {0, 1, 0}}, {{1, 4, 5}, 1, {0, 1, 0}},
          {{12, 7, 8}, 1, {1, 1, 0}}, {{10, 11, 12}, 1, {1, 1, 0}}, {{9, 10, 12}, 1, {1, 0, 0}}, {{8, 9, 12}, 1, {1, 0, 0}},
          {{13, 14, 16, 15}, 1, {}}, {{15, 16, 18, 17}, 1, {}}, {{17, 18, 20, 19}, 1, {}}, {{19, 20, 22, 21}, 1, {}},
          {{21, 22, 24, 23}, 1, {}}, {{23, 24, 14, 13}, 1, {}}}},
    };
    return cases;
}

void expectModel(const std::vector<Point3>& vertices, const std::vector<SolidFacet>& facets) {
    // The assertions on the counts come before the loops, which index the expected lists by the
    // store's numbers. A failed one leaves this function but not the test that called it.
    ASSERT_EQ(Model3D.VertexCount, static_cast<int>(vertices.size()));
    for (int v = 1; v <= Model3D.VertexCount; ++v) {
        const Point3& e = vertices[static_cast<std::size_t>(v - 1)];
        EXPECT_NEAR(Model3D.VertexX(v), e.x, 1e-6f) << "vertex " << v;
        EXPECT_NEAR(Model3D.VertexY(v), e.y, 1e-6f) << "vertex " << v;
        EXPECT_NEAR(Model3D.VertexZ(v), e.z, 1e-6f) << "vertex " << v;
    }
    ASSERT_EQ(Model3D.FacetCount, static_cast<int>(facets.size()));
    int entries = 0;
    for (int f = 1; f <= Model3D.FacetCount; ++f) {
        const SolidFacet& e = facets[static_cast<std::size_t>(f - 1)];
        EXPECT_EQ(facetCorners(f), e.corners) << "facet " << f;
        EXPECT_EQ(Model3D.FacetSide(f), e.side) << "facet " << f;
        EXPECT_EQ(Model3D.FacetTag(f), 0);
        // An empty list stands for a 1 per corner, as for facets that no split has cut.
        const std::vector<int> visible = e.edgesVisible.empty() ? std::vector<int>(e.corners.size(), 1) : e.edgesVisible;
        EXPECT_EQ(facetEdgesVisible(f), visible) << "facet " << f;
        entries += static_cast<int>(e.corners.size());
    }
    EXPECT_EQ(Model3D.ListUsed, entries);
}

TEST(Solids, VerticesAndFacetsInTheirOrder) {
    for (const SolidCase& c : solidCases()) {
        SCOPED_TRACE(c.name);
        W3dModelInit();
        // Lowered first, so that the check after the build shows the solid itself marked the part.
        Model3D.PartChanged(1) = false;
        ReportRecorder recorder;
        c.build();
        EXPECT_EQ(WInfoError(1), 0);
        expectModel(c.vertices, c.facets);
        EXPECT_TRUE(Model3D.PartChanged(1));
    }
}

TEST(Solids, ARevolutionThatFailsAddsNothingOfItsPass) {
    ReportRecorder recorder;
    const float r[] = {0, 1, 1, 0}, h[] = {0, 0, 1, 1};
    // The second pass needs vertices 9 to 16 of 12.
    W3dModelInit(12);
    Model3D.PartChanged(1) = false;
    // The first pass fits with 1 + 3 + 3 + 1 = 8 vertices and stays whole: 9 facets with 9 + 12 +
    // 9 = 30 list entries. Because it stays, the part is marked in spite of the error.
    W3dRevolve(r, h, 4, 3, 9);
    EXPECT_EQ(recorder.reports, (std::vector<RecordedReport>{{1073, "W3dRevolve"}}));
    EXPECT_EQ(Model3D.VertexCount, 8);
    EXPECT_EQ(Model3D.FacetCount, 9);
    EXPECT_EQ(Model3D.ListUsed, 30);
    EXPECT_TRUE(Model3D.PartChanged(1));

    // The second band overflows five facets: the model is as before.
    W3dModelInit(std::nullopt, 5);
    Model3D.PartChanged(1) = false;
    // The first band takes 3 facets and the second would bring them to 6. The failure lies inside
    // the first pass, so its vertices and the finished band go as well, and the flag stays down.
    W3dRevolve(r, h, 4, 3, 8);
    EXPECT_EQ(WInfoError(1), 1074);
    EXPECT_EQ(Model3D.VertexCount, 0);
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_EQ(Model3D.ListUsed, 0);
    EXPECT_FALSE(Model3D.PartChanged(1));

    // One point: a ring and no facet; points on the axis, smooth: a vertex each.
    W3dModelInit();
    // Skipping the first entry makes the single profile point radius 1 at height 0. With no second
    // point there is no band, just the ring of 5.
    W3dRevolve(std::span<const float>(r).subspan(1), std::span<const float>(h).subspan(1), 1, 5, 8);
    EXPECT_EQ(Model3D.VertexCount, 5);
    const float axis[] = {0, 0, 0};
    // Added to the same model: 5 + 3 = 8 vertices. A band between two points on the axis has no
    // area and gives no facets.
    W3dRevolve(axis, h, 3, 5, 8);
    EXPECT_EQ(Model3D.VertexCount, 8);
    EXPECT_EQ(Model3D.FacetCount, 0);

    // No profile point or no step: no ring to make (nor a profile to read, nor an angle 2 pi / 0).
    const std::size_t reports = recorder.reports.size();
    // Both calls return without a report, so the number of reports is compared instead of an error
    // code.
    W3dRevolve({}, {}, 0, 5, 8);
    W3dRevolve(r, h, 4, 0, 8);
    EXPECT_EQ(Model3D.VertexCount, 8);
    EXPECT_EQ(Model3D.FacetCount, 0);
    EXPECT_EQ(recorder.reports.size(), reports);
}

TEST(Solids, ExtrusionFailures) {
    ReportRecorder recorder;
    // The bow-tie's caps hold the one triangle found; the side walls are whole.
    W3dModelInit();
    const float bx[] = {0, 1, 1, 0}, by[] = {0, 1, 0, 1};
    // The split fails for the outline, yet it is reported once and not per cap.
    W3dExtrudePolygon(bx, by, 4, 1, 14);
    EXPECT_EQ(recorder.reports, (std::vector<RecordedReport>{{28, "W3dExtrudePolygon"}}));
    EXPECT_EQ(Model3D.FacetCount, 1 + 1 + 4);
    EXPECT_EQ(Model3D.VertexCount, 4 + 4 + 8);
    EXPECT_EQ(facetCorners(1), (std::vector<int>{2, 3, 4}));
    // Vertices 5 to 8 are the points 4, 3, 2, 1, so 5, 6, 7 is the triangle of points 2, 3, 4
    // again, turned round for the lower cap.
    EXPECT_EQ(facetCorners(2), (std::vector<int>{5, 6, 7}));

    // A convex cap over MAXFACETVERTEX is refused before the vertex limit is looked at.
    W3dModelInit(5, std::nullopt, std::nullopt, std::nullopt, 3);
    W3dExtrudePolygon(squareX, squareY, 4, 1, 14);
    EXPECT_EQ(WInfoError(1), 1089);
    EXPECT_EQ(Model3D.VertexCount, 0);
    EXPECT_EQ(Model3D.FacetCount, 0);
    // With the caps gone the corner limit no longer stands in the way, and the 8 wall vertices
    // meet the limit of 5.
    W3dExtrudePolygon(squareX, squareY, 4, 1, 8);
    EXPECT_EQ(WInfoError(1), 1073);
    // Without caps the polygon's size does not matter.
    W3dModelInit(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 3);
    // The wall quads have four corners and are stored under a limit of 3: that limit is applied to
    // the caps, not to the walls.
    W3dExtrudePolygon(squareX, squareY, 4, 1, 8);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(Model3D.FacetCount, 4);

    // Facets checked with everything else before anything is written.
    W3dModelInit(std::nullopt, 5);
    // Two caps and four walls need 6 facets. Unlike a revolution, nothing of the solid is kept,
    // not even the five facets that would fit.
    W3dExtrudePolygon(squareX, squareY, 4, 1);
    EXPECT_EQ(WInfoError(1), 1074);
    EXPECT_EQ(Model3D.VertexCount, 0);
    EXPECT_EQ(Model3D.ListUsed, 0);

    W3dModelInit();
    // Two points enclose no area: nothing is added and no error is set.
    W3dExtrudePolygon(squareX, squareY, 2, 1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(Model3D.VertexCount, 0);
}

TEST(Solids, PerPointSmoothnessDecidesAlone) {
    W3dModelInit();
    // Only point 2 sharp, though the flags ask for smooth points.
    const bool smooth[] = {true, false, true, true};
    // The flags 10 ask for the higher cap and smooth points, but the array replaces the smooth
    // bit. The walls have 2 + 4 + 2 + 2 = 10 vertices, numbered from 5 after the cap: point 2
    // holds 7 to 10, point 3 holds 11 and 12.
    W3dExtrudePolygon(squareX, squareY, 4, 1, 10, std::span<const bool>(smooth));
    EXPECT_EQ(Model3D.VertexCount, 4 + 10);
    // Quads: point 1 (5,6)->(7,8); point 2 last pair (9,10)->(11,12); point 4 (13,14)->(5,6).
    EXPECT_EQ(facetCorners(2), (std::vector<int>{5, 6, 8, 7}));
    // Facet 1 is the cap, so the wall starting at point n is facet n + 1. This one leaves point 2
    // by its second pair, while the wall before it arrived at 7 and 8.
    EXPECT_EQ(facetCorners(3), (std::vector<int>{9, 10, 12, 11}));
    EXPECT_EQ(facetCorners(5), (std::vector<int>{13, 14, 6, 5}));
}

}  // namespace

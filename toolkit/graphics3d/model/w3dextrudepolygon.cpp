/*
 * Works out how many vertices, list entries and facets a prism needs, refuses it if they do not
 * fit, and only then writes. One Extrusion carries the polygon, the transform and the split
 * through the call. Its cap and walls methods place vertices just past VertexCount and move it on,
 * so each call continues where the last one stopped. Passes 1 and 2 write the same surfaces with
 * opposite corner orders.
 */
#include "toolkit/graphics3d/model/w3dextrudepolygon.h"

#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/geometry/polygonconvex.h"
#include "toolkit/geometry/triangulatepolygon.h"
#include "toolkit/graphics3d/model/facetstore.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/solidpoints.h"

namespace {

constexpr const char* kName = "W3dExtrudePolygon";

struct Extrusion {
    std::span<const float> x, y;
    int n;
    float depth;
    std::array<float, 16> transform;
    bool twoPasses;
    std::vector<bool> sharp;
    bool convex;
    std::vector<int> triangles;
    int count;  // triangles of a split cap

    // A single pass is stored as side 1 even when it is pass 2, which runs alone for a negative
    // depth.
    int sideOf(int pass) const { return twoPasses ? pass : 1; }
    std::size_t at(int i) const { return static_cast<std::size_t>(i - 1); }

    // The cap of end e at height z, written by pass p: in the polygon's order when p = e,
    // reversed otherwise.
    void cap(int e, int p, float z) {
        Model3DType& m = Model3D;
        const int s = m.VertexCount;
        const bool forward = p == e;
        std::vector<int> corners(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            // Polygon corner i takes the i-th new vertex, or the i-th from the end when reversed:
            // with s = 10 and n = 4, corner 1 becomes vertex 11 or 14.
            const int v = forward ? s + i : s + n + 1 - i;
            vl::placeVertex(transform, v, x[at(i)], y[at(i)], z);
            corners[at(i)] = v;
        }
        if (convex) {
            // The vertices were already placed in the order wanted, so counting up from s + 1
            // gives the reversed outline as well.
            std::vector<int> inOrder(static_cast<std::size_t>(n));
            for (int i = 1; i <= n; ++i) inOrder[at(i)] = s + i;
            vl::storeWholeFacet(inOrder, sideOf(p), 0);
        } else if (forward) {
            vl::storeSplitFacets(corners, triangles, count, sideOf(p), 0);
        } else {
            // The triangles name polygon corners, which the corners list maps to vertices in
            // either direction, so the turn has to be made here: swapping first and third makes 1
            // 2 3 into 3 2 1.
            std::vector<int> reversed(triangles.begin(), triangles.begin() + 3 * count);
            for (int t = 0; t < count; ++t) std::swap(reversed[static_cast<std::size_t>(3 * t)], reversed[static_cast<std::size_t>(3 * t + 2)]);
            vl::storeSplitFacets(corners, reversed, count, sideOf(p), 0);
        }
        m.VertexCount = s + n;
    }

    // The side walls of pass p: a pair of vertices (zA, zB) per point, twice at a sharp point, and
    // the quad from each point's last pair to the next point's first pair.
    void walls(int p) {
        Model3DType& m = Model3D;
        // Exchanging the two heights reverses each quad, so pass 2 faces the other way while still
        // walking the polygon forwards.
        const float zA = p == 1 ? depth : 0.0f, zB = p == 1 ? 0.0f : depth;
        const int firstPair = m.VertexCount + 1;
        int v = m.VertexCount;
        for (int i = 1; i <= n; ++i) {
            const int copies = sharp[at(i)] ? 2 : 1;
            for (int c = 0; c < copies; ++c) {
                vl::placeVertex(transform, ++v, x[at(i)], y[at(i)], zA);
                vl::placeVertex(transform, ++v, x[at(i)], y[at(i)], zB);
            }
            const int a = v - 1, b = v;
            // The next point's vertices are not placed yet, but their numbers are known; the last
            // point closes to the first pair. With three sharp points and an empty model, the
            // first quad is 3 4 6 5 and the last 11 12 2 1.
            const int nextA = i < n ? v + 1 : firstPair, nextB = nextA + 1;
            const int quad[4] = {a, b, nextB, nextA};
            vl::storeWholeFacet(quad, sideOf(p), 0);
        }
        m.VertexCount = v;
    }
};

}  // namespace

void W3dExtrudePolygon(std::span<const float> x, std::span<const float> y, int n, float depth,
                       std::optional<int> flags, std::optional<std::span<const bool>> smooth) {
    Model3DType& m = Model3D;
    if (n < 3) return;
    const bool capHigh = !flags || (*flags & 2) != 0;
    const bool capLow = !flags || (*flags & 4) != 0;
    const bool twoSided = flags && (*flags & 1) != 0 && !(capHigh && capLow);
    // End 1 lies at z = depth, end 2 at z = 0; the pass that always runs makes the facets of a
    // counter-clockwise polygon face outward for either sign of the depth.
    const bool upward = depth >= 0.0f;
    // The cap flags speak of higher and lower ends, so a negative depth, which puts end 1 below
    // end 2, exchanges them.
    const bool capAt[3] = {false, upward ? capHigh : capLow, upward ? capLow : capHigh};
    const bool passRuns[3] = {false, upward || twoSided, !upward || twoSided};

    Extrusion e{x, y, n, depth, m.CurrentTransform, passRuns[1] && passRuns[2],
                vl::sharpPoints(n, flags, smooth), true, {}, 0};
    YYPolygonConvex(x, y, n, e.convex);

    const int passes = (passRuns[1] ? 1 : 0) + (passRuns[2] ? 1 : 0);
    const int caps = (capAt[1] ? 1 : 0) + (capAt[2] ? 1 : 0);
    int sharpCount = 0;
    for (const bool s : e.sharp) sharpCount += s ? 1 : 0;
    // Per pass: two vertices for each point, two more for each sharp one, and n for each cap. A
    // split cap is counted at its full n - 2 triangles, since the split has not run yet. A square
    // with both caps and sharp points needs 24 vertices, 24 entries and 6 facets.
    const long vertices = passes * (2L * n + 2L * sharpCount + long(n) * caps);
    const long entries = passes * (4L * n + caps * (e.convex ? n : 3L * (n - 2)));
    const long facets = passes * (long(n) + caps * (e.convex ? 1 : n - 2));
    if (caps > 0 && e.convex && n > m.MAXFACETVERTEX) {
        YYErrorReport(ToolkitError::FacetTooLarge, kName);
        return;
    }
    if (m.VertexCount + vertices > m.MAXVERTEX || m.ListUsed + entries > m.ListCapacity) {
        YYErrorReport(ToolkitError::VertexLimit, kName);
        return;
    }
    if (m.FacetCount + facets > m.MAXFACET) {
        YYErrorReport(ToolkitError::FacetLimit, kName);
        return;
    }

    if (caps > 0 && !e.convex) {
        CurrentRoutineName = kName;
        e.triangles.resize(static_cast<std::size_t>(3 * n - 6));
        YYTriangulatePolygon(x, y, n, e.triangles, e.count);
    }
    // Without any triangles the caps are left out together with their vertices; the walls are
    // still made.
    const bool capsMade = e.convex || e.count > 0;
    for (int end = 1; end <= 2; ++end)
        for (int p = 1; p <= 2; ++p)
            if (capAt[end] && passRuns[p] && capsMade) e.cap(end, p, end == 1 ? depth : 0.0f);
    for (int p = 1; p <= 2; ++p)
        if (passRuns[p]) e.walls(p);
    m.PartChanged(m.PartCount) = true;
}

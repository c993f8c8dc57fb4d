#include "toolkit/graphics3d/model/w3dfacet.h"

#include <cmath>
#include <vector>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/geometry/polygonconvex.h"
#include "toolkit/geometry/triangulatepolygon.h"
#include "toolkit/graphics3d/model/cornerlist.h"
#include "toolkit/graphics3d/model/facetstore.h"
#include "toolkit/graphics3d/model/model3d.h"

namespace {

constexpr const char* kName = "W3dFacet";

// The normal and the plane axes in double: the squared length of a normal of any two edges
// between single-precision corners stays in range, so that only a polygon without a plane is
// refused as one.
struct Vec {
    double x, y, z;
};
Vec cornerPoint(int v) { return {Model3D.VertexX(v), Model3D.VertexY(v), Model3D.VertexZ(v)}; }
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Vec a) { return std::sqrt(dot(a, a)); }
Vec scaled(Vec a, double f) { return {a.x * f, a.y * f, a.z * f}; }

// The unit normal from the first corner triple that is not straight; false when all are.
bool facetNormal(const std::vector<int>& corners, Vec& normal) {
    const std::size_t k = corners.size();
    for (std::size_t i = 0; i < k; ++i) {
        const Vec a = cornerPoint(corners[i]), b = cornerPoint(corners[(i + 1) % k]), c = cornerPoint(corners[(i + 2) % k]);
        const Vec n = cross(sub(b, a), sub(c, b));
        const double len = length(n);
        if (len >= 1.1754944e-38) {
            normal = scaled(n, 1.0 / len);
            return true;
        }
    }
    return false;
}

// Corners in the facet's plane, on axes u and v with u x v = -normal.
void planePoints(const std::vector<int>& corners, Vec nrm, std::vector<float>& pu, std::vector<float>& pv) {
    Vec u{-(nrm.y * nrm.y + nrm.z * nrm.z), nrm.x * (nrm.y + nrm.z), nrm.x * (nrm.z - nrm.y)};
    const double lu = length(u);
    u = lu > 0 ? scaled(u, 1.0 / lu) : Vec{nrm.y, nrm.z, nrm.x};
    Vec v = cross(u, nrm);
    v = scaled(v, 1.0 / length(v));
    for (const int corner : corners) {
        const Vec p = cornerPoint(corner);
        pu.push_back(static_cast<float>(dot(u, p)));
        pv.push_back(static_cast<float>(dot(v, p)));
    }
}

// One side of the facet; false after a reported error.
bool storeSide(const std::vector<int>& given, int side, int tag) {
    Model3DType& m = Model3D;
    const std::vector<int> corners = vl::withoutRepeatedCorners(given, true);
    const int k = static_cast<int>(corners.size());
    if (k <= 2) {
        YYErrorReport(ToolkitError::BadFacet, kName);
        return false;
    }
    bool whole = true;
    std::vector<int> triangles;
    int count = 0;
    if (k >= 4) {
        Vec normal{};
        if (!facetNormal(corners, normal)) {
            YYErrorReport(ToolkitError::BadFacet, kName);
            return false;
        }
        std::vector<float> pu, pv;
        planePoints(corners, normal, pu, pv);
        bool convex = true;
        YYPolygonConvex(pu, pv, k, convex);
        if (!convex) {
            whole = false;
            CurrentRoutineName = kName;
            triangles.resize(static_cast<std::size_t>(3 * k - 6));
            YYTriangulatePolygon(pu, pv, k, triangles, count);
            if (count == 0) return true;
        }
    }
    const int entries = whole ? k : 3 * count;
    const int facets = whole ? 1 : count;
    if (m.ListUsed + entries > m.ListCapacity) {
        YYErrorReport(ToolkitError::VertexLimit, kName);
        return false;
    }
    if (m.FacetCount + facets > m.MAXFACET) {
        YYErrorReport(ToolkitError::FacetLimit, kName);
        return false;
    }
    if (whole && k > m.MAXFACETVERTEX) {
        YYErrorReport(ToolkitError::FacetTooLarge, kName);
        return false;
    }
    if (whole)
        vl::storeWholeFacet(corners, side, tag);
    else
        vl::storeSplitFacets(corners, triangles, count, side, tag);
    return true;
}

}  // namespace

void W3dFacet(std::span<const int> v, int n, std::optional<int> tag, std::optional<bool> twoSided) {
    Model3DType& m = Model3D;
    if (n < 3) {
        YYErrorReport(ToolkitError::BadFacet, kName);
        return;
    }
    const std::span<const int> given = v.first(static_cast<std::size_t>(n));
    if (!vl::verticesInCurrentPart(given)) {
        YYErrorReport(ToolkitError::VertexNotInPart, kName);
        return;
    }
    const int sides = twoSided.value_or(false) ? 2 : 1;
    std::vector<int> corners(given.begin(), given.end());
    for (int side = 1; side <= sides; ++side) {
        if (side == 2) corners.assign(given.rbegin(), given.rend());
        if (!storeSide(corners, side, tag.value_or(0))) {
            // The first side is stored and must reach the display list.
            if (side == 2) m.PartChanged(m.PartCount) = true;
            return;
        }
    }
    m.PartChanged(m.PartCount) = true;
}

/*
 * Checks a polyline and appends it to the current part, changing nothing until every test has
 * passed. Its points go into the list that also holds facet corners.
 */
#include "toolkit/graphics3d/model/w3dline.h"

#include <vector>

#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/cornerlist.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dLine(std::span<const int> v, int n) {
    Model3DType& m = Model3D;
    constexpr const char* name = "W3dLine";
    if (n < 2) {
        YYErrorReport(ToolkitError::BadPolyline, name);
        return;
    }
    if (m.LineCount + 1 > m.MAXLINE) {
        YYErrorReport(ToolkitError::PolylineLimit, name);
        return;
    }
    // The caller must supply at least n entries in v.
    const std::span<const int> given = v.first(static_cast<std::size_t>(n));
    if (!vl::verticesInCurrentPart(given)) {
        YYErrorReport(ToolkitError::VertexNotInPart, name);
        return;
    }
    // An open list keeps an end equal to its start, so 1 2 3 1 stays four points and draws a
    // closed line.
    const std::vector<int> points = vl::withoutRepeatedCorners(given, false);
    const int k = static_cast<int>(points.size());
    if (k < 2) {
        YYErrorReport(ToolkitError::BadPolyline, name);
        return;
    }
    // Only the points kept take space: 5 5 6 needs two entries.
    if (m.ListUsed + k > m.ListCapacity) {
        YYErrorReport(ToolkitError::VertexLimit, name);
        return;
    }
    for (int j = 1; j <= k; ++j) m.VertexList(m.ListUsed + j) = points[static_cast<std::size_t>(j - 1)];
    const int l = ++m.LineCount;
    m.LineStart(l) = m.ListUsed;
    m.LineSize(l) = k;
    m.LineMaterial(l) = m.CurrentMaterial;
    m.ListUsed += k;
    m.PartChanged(m.PartCount) = true;
}

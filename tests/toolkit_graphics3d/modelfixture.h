#pragma once
// Reads facets and polylines back out of the 3D model, and adds vertices from point lists.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dvertices.h"

struct Point3 {
    float x, y, z;
};

// Adds the points as vertices and returns the number of the first.
inline int addVertices(const std::vector<Point3>& points) {
    std::vector<float> x, y, z;
    for (const Point3& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
        z.push_back(p.z);
    }
    const int first = W3dInfo(1) + 1;
    W3dVertices(x, y, z, static_cast<int>(points.size()));
    return first;
}

inline std::vector<int> facetCorners(int f) {
    std::vector<int> v;
    for (int j = 1; j <= Model3D.FacetSize(f); ++j) v.push_back(Model3D.VertexList(Model3D.FacetStart(f) + j));
    return v;
}

inline std::vector<int> facetEdgesVisible(int f) {
    std::vector<int> v;
    for (int j = 1; j <= Model3D.FacetSize(f); ++j) v.push_back(Model3D.EdgeVisible(Model3D.FacetStart(f) + j));
    return v;
}

inline std::vector<int> linePoints(int l) {
    std::vector<int> v;
    for (int j = 1; j <= Model3D.LineSize(l); ++j) v.push_back(Model3D.VertexList(Model3D.LineStart(l) + j));
    return v;
}

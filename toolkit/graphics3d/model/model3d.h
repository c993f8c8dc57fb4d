#pragma once
// The toolkit's one 3D model: vertices, facets (plane polygons) and polylines grouped into parts
// and coloured by materials, with the current transformation, camera, projection, lights,
// rendering settings and 3D text settings. W3dModelInit sizes every array once from the caller's
// limits; adding geometry only advances counters, never enlarges an array. Arrays are numbered
// from 1. Coordinates and factors are single precision.
#include <array>
#include <cstdint>

#include "toolkit/base/fixedtext.h"
#include "toolkit/base/heaparray.h"
#include "toolkit/base/textwidths.h"

struct Model3DType {
    // Limits, as W3dModelInit raised them to their bounds.
    int MAXVERTEX = 0;
    int MAXFACET = 0;
    int MAXMATERIAL = 0;
    int MAXWORK = 0;  // kept and reported only: no storage is sized by it
    int MAXFACETVERTEX = 0;
    int MAXPART = 0;
    int MAXLINE = 0;
    int ListCapacity = 0;  // entries of VertexList and EdgeVisible

    int VertexCount = 0;
    int FacetCount = 0;
    int LineCount = 0;
    int ListUsed = 0;
    int PartCount = 0;  // also the number of the current part
    int CurrentMaterial = 0;
    // 4 x 4 in column order: position 4(c - 1) + r holds row r, column c; 13 to 15 the translation.
    std::array<float, 16> CurrentTransform{};

    vl::HeapArray1<float> VertexX, VertexY, VertexZ;

    // Vertex numbers of facet corners and polyline points; EdgeVisible is 0 for the edge from a
    // corner to the next where a split made it a diagonal.
    vl::HeapArray1<int> VertexList;
    vl::HeapArray1<std::uint8_t> EdgeVisible;

    vl::HeapArray1<int> FacetStart;  // list entries before the facet's first corner
    vl::HeapArray1<int> FacetSize;
    vl::HeapArray1<int> FacetSide;  // 1 as given, 2 the reversed copy of a two-sided facet
    vl::HeapArray1<int> FacetTag;
    vl::HeapArray1<int> FacetMaterial;

    vl::HeapArray1<int> MaterialColour;  // RGB, red in bits 0 to 7; -1 undefined
    vl::HeapArray1<float> MaterialShininess;
    vl::HeapArray1<float> MaterialSpecular;
    vl::HeapArray1<int> MaterialLineWidth;

    vl::HeapArray1<int> PartFirstFacet, PartFirstVertex, PartFirstLine;
    vl::HeapArray1<int> PartVisible;
    vl::HeapArray1<int> PartPointMaterial;
    vl::HeapArray1<vl::FixedText<32>> PartName;
    // The renderer must rebuild the part's display list before drawing it.
    vl::HeapArray1<bool> PartChanged;

    vl::HeapArray1<int> LineStart, LineSize, LineMaterial;

    // Camera, projection and lights.
    std::array<float, 3> EyePoint{};
    std::array<float, 3> ViewDirection{};  // the point looked at minus EyePoint
    std::array<float, 3> UpVector{};       // kept by W3dModelInit
    int ProjectionKind = 0;                // 1 perspective
    float ProjectionHalfWidth = 0.0f;      // also scales the tolerance of the convexity test
    int LightCount = 0;
    vl::HeapArray1<float> LightX, LightY, LightZ;
    vl::HeapArray1<std::array<float, 3>> LightColour;  // red, green, blue fractions per light

    // Rendering settings, one entry per rendering style 0 to 6.
    std::array<int, 7> StyleLineColour{};
    std::array<int, 7> StyleLineWidth{};
    int ViewportX = 0, ViewportY = 0;
    int ViewportWidth = 0, ViewportHeight = 0;

    // 3D text settings: set by the first W3dModelInit of the process only.
    float TextSlant = 0.0f;
    int TextFontProportional = 0;
    int TextProportional = 0;
    int TextAsLines = 0;
    int TextFont = 0;
    int TextFlags = 0;
    int TextJustify = 0;
    int TextNumberJustify = 0;
    float TextDepth = 0.0f;
    std::array<float, kTextWidthEntries> TextWidth{};
};

extern Model3DType Model3D;

namespace vl {
// The view half-width, with the tolerance of the convexity test that follows it.
void setProjectionHalfWidth(float halfWidth);
// The last facet and polyline of part p of a model (a number below its first for an empty part).
int partLastFacet(int p, const Model3DType& m = Model3D);
int partLastLine(int p, const Model3DType& m = Model3D);
// Stores vertex v as t x (x, y, z, 1); the fourth row of t is not used: no division.
void placeVertex(const std::array<float, 16>& t, int v, float x, float y, float z);
}  // namespace vl

#pragma once
// Queries of the 3D model by code, with an optional item for per-item values: an item that is
// absent or out of range falls back to item 1 (the current material for material codes). Unknown
// codes, and per-item codes on an empty set, give 0. Nothing is ever reported.
#include <optional>

// The integer codes: counts, limits, per-item numbers and colours; CornerVertex + k gives the
// vertex of corner k of a facet.
namespace Info3d {
enum Code : int {
    VertexCount = 1, FacetCount = 2, MaxVertex = 3, MaxFacet = 4, MaterialsDefined = 5, MaxWork = 6,
    MaxFacetVertex = 7, MaxMaterial = 8, MaterialColour = 9, ProjectionKind = 10, LightCount = 11,
    LightColour = 12, FacetSize = 13, FacetMaterial = 14, MaxPart = 15, PartCount = 16, FacetPart = 17,
    PartFirstFacet = 18, PartLastFacet = 19, LineCount = 20, MaxLine = 21, LineSize = 22,
    LineMaterial = 23, LinePart = 24, PartFirstLine = 25, PartLastLine = 26, PartPointMaterial = 27,
    CornerVertex = 1000,
};
}  // namespace Info3d
// The real codes: the extents of the model, material factors, camera, lights and vertex
// coordinates.
namespace Info3dReal {
enum Code : int {
    MinX = 1, MinY = 2, MinZ = 3, MaxX = 4, MaxY = 5, MaxZ = 6, Specular = 7, Shininess = 8,
    HalfWidth = 9, EyeX = 10, EyeY = 11, EyeZ = 12, TargetX = 13, TargetY = 14, TargetZ = 15,
    UpX = 16, UpY = 17, UpZ = 18, LightX = 19, LightY = 20, LightZ = 21, VertexX = 22, VertexY = 23,
    VertexZ = 24,
};
}  // namespace Info3dReal
int W3dInfo(int code, std::optional<int> item = {});
float W3dInfoReal(int code, std::optional<int> item = {});

#pragma once
// Shaded polygons: polygons whose vertices carry their own colours, filled with colours
// interpolated linearly inside each triangle. Every back end that draws them calls the fill with
// its own pixel handler, and a device that fills shaded triangles itself with a triangle handler.
#include <functional>
#include <vector>

// The vertices of the shaded polygon being emitted: the drawable-unit coordinates are the points
// of PolygonWork, these the same vertices in the calling back end's integer device space (the
// back end fills them before the call) with each vertex's packed colour
// (red + 256 green + 65536 blue). Entries count from 0 here; vertex i is entry i - 1.
struct ShadedPolygonType {
    int ShadedPointCount = 0;
    std::vector<int> PointsIX, PointsIY, PointsColour;
    // Room for n vertices; keeps the capacity between elements.
    void allocate(int n);
};
extern ShadedPolygonType ShadedPolygon;

// One pixel: device x, y and packed colour.
using ShadedPixelHandler = std::function<void(int x, int y, int colour)>;
// The whole triangle list (three 1-based vertex numbers per triangle) of the current vertices;
// done := 0 when it drew them all, anything else and the fill scans them pixel by pixel.
using ShadedTriangleHandler =
    std::function<void(const std::vector<int>& triangles, int vertexCount, int triangleCount, int& done)>;

// Merges repeated vertices (the survivor takes the run's mean colour; ShadedPointCount and the
// arrays shrink), splits the polygon into triangles and fills them: through the triangle handler
// when the device flag is 2, otherwise (or when it declines) row by row through the pixel
// handler, inside the inclusive clip rectangle. Degenerate polygons draw nothing.
void YYShadedPolygonFill(int device, int xmin, int ymin, int xmax, int ymax, const ShadedPixelHandler& pixel,
                         const ShadedTriangleHandler& triangles);
// Scans one triangle (three 1-based vertex numbers) row by row, Gouraud-shaded.
void YYShadedTriangleScan(const int* triangle, int xmin, int ymin, int xmax, int ymax, const ShadedPixelHandler& pixel);

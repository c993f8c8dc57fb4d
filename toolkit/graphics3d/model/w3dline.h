#pragma once
// Adds a polyline through n vertices of the current part, repeated points dropped. Errors:
// BadPolyline fewer than two distinct points, PolylineLimit more than MAXLINE polylines,
// VertexNotInPart a vertex outside the current part, VertexLimit vertex list full.
#include <span>

void W3dLine(std::span<const int> v, int n);

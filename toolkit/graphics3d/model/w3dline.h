#pragma once
// Adds a polyline through n vertices of the current part, repeated points dropped. Errors: 1129
// fewer than two distinct points, 1128 more than MAXLINE polylines, 1103 a vertex outside the
// current part, 1073 vertex list full.
#include <span>

void W3dLine(std::span<const int> v, int n);

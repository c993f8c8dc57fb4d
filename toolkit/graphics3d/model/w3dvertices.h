#pragma once
// Adds n vertices to the 3D model, each stored as CurrentTransform x (x(i), y(i), z(i), 1); the new
// vertices are numbered from VertexCount + 1. Beyond MAXVERTEX: error VertexLimit and nothing is
// stored. A count of 0 or less adds nothing.
#include <span>

void W3dVertices(std::span<const float> x, std::span<const float> y, std::span<const float> z, int n);

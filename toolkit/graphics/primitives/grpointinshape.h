#pragma once
// Whether a point in user units lies inside a shape: a polygon (closed implicitly, edges and
// vertices count as inside) or an ellipse about a centre.

bool IGrPointInPolygon(const float* x, const float* y, int n, float px, float py);
// The ellipse of half-axes r along x and r x aspect along y, as IGrCircle draws it.
bool IGrInsideEllipse(float xc, float yc, float r, float px, float py);
bool YYInsideEllipse(float xc, float yc, float r, float ratio, float px, float py);

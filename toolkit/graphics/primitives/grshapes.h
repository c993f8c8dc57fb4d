#pragma once
// Drawing primitives in user units: the current point, lines, points, polylines, simple
// polygons, circles, ellipses, arcs, rectangles, triangles and plot markers. Each honours the
// current colour, line and fill state and reaches the screen and an open hardcopy driver as
// graphics elements.
#include <optional>

void IGrMoveTo(float x, float y);
void IGrLineTo(float x, float y);
void IGrLineToRel(float dx, float dy);
void IGrLine(float x1, float y1, float x2, float y2);
void IGrPoint(float x, float y);
// The open polyline through n points.
void IGrPolygon(const float* x, const float* y, int n);
// Fills a simple polygon of n points by triangles in the current fill style and draws its
// closed outline; error 28 for crossing borders.
void IGrPolygonSimple(const float* x, const float* y, int n);
// Fills any polygon of n points (the outline fill of markers and stroke text); mode 0 user
// units (the current point becomes the first vertex), otherwise device coordinates.
void YYGrPolygonComplex(const float* x, const float* y, int n, int mode);
void IGrPolygonComplex(const float* x, const float* y, int n);

// Radius r along user x; error 20 for r <= 0 (ratio <= 0, sweep 0).
void IGrCircle(float x, float y, float r);
// ratio = height / width; angle = tilt in degrees.
void IGrEllipse(float x, float y, float r, float ratio, std::optional<float> angle = std::nullopt);
// start and sweep in degrees; closure 0 open arc, 1 sector, 2 chord.
void IGrArc(float x, float y, float r, float start, float sweep, std::optional<float> ratio = std::nullopt,
            std::optional<float> angle = std::nullopt, std::optional<int> closure = std::nullopt);
// Error 22 for a zero width or height.
void IGrRectangle(float x1, float y1, float x2, float y2);
void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
// Corners: the current point and the current point plus each offset.
void IGrTriangleRel(float dx1, float dy1, float dx2, float dy2);
// Marker shape 1..48 (others draw 1) centred on (x, y); width and height in user units, by
// default from the character size.
void IGrMarkerShape(float x, float y, int type, std::optional<float> width = std::nullopt,
                    std::optional<float> height = std::nullopt);

// The number of outline points per half turn of an ellipse whose device x radius is rx on a
// drawable `width` pixels across.
int YYGrCurvePoints(float rx, int width);

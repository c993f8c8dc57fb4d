#pragma once
// The graphics area of the current drawable, its user units, the transform between user units
// and device coordinates (pixels, x right and y up from the bottom edge), the clipping of lines
// and polylines to the area, and the geometric helpers of picking.
#include <optional>

// Fractions of the drawable, x from the left and y from the bottom edge: 0 <= x1 < x2 <= 1
// (error 44 and 0..1 for an axis that is not).
void IGrArea(float x1, float y1, float x2, float y2);
// User units at the area's edges; an axis whose maximum is not above its minimum gets 0..1
// (error 16).
void IGrUnits(float xmin, float ymin, float xmax, float ymax);
// User units to whole pixels (not clipped); fromtop non-zero counts rows from the top edge.
void IGrUnitsToPixels(float x, float y, int& ix, int& iy, std::optional<int> fromtop = std::nullopt);
void IGrAreaBorder();
void IGrAreaClear();

void YYGrDeviceArea(float left, float bottom, float right, float top);
void YYDeviceViewport();
// The screen viewport of the current area fractions over a drawable of that size.
void screenViewportOver(int width, int height);
void YYGrAreaAspect();
void YYGrToDevice(float x, float y, float& dx, float& dy);
void YYGrScreenToUnits(float dx, float dy, float& x, float& y);
// Device coordinates of the current output's area back to user units.
void YYGrDeviceToUnits(float dx, float dy, float& x, float& y);
bool YYGrInsideClip(float dx, float dy);
// Cuts a device segment to the area in place; visible false when nothing of it is inside.
void YYGrClipLine(float& x1, float& y1, float& x2, float& y2, bool& visible);
// mode 0: user units; otherwise device coordinates.
void YYGrLineOut(float x1, float y1, float x2, float y2, int mode);
// The open polyline through n points; outputs bit 0 the screen, bit 1 the hardcopy driver.
void YYGrPolygonOut(int outputs, const float* x, const float* y, int n, int mode);
// Distance of P from the segment A-B (from its line when unbounded); -1 when A = B.
float YYGrPointSegmentDistance(float x1, float y1, float x2, float y2, float px, float py, bool unbounded);
// Intersection of the lines through segments A (1-2) and B (3-4): code 0 the same line, 1
// parallel, otherwise 2, plus 1 when the point lies on A, plus 2 when it lies on B.
void YYGrSegmentClip(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& xi,
                     float& yi, int& code);

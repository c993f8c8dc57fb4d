#pragma once
// Filling closed device polygons: by parallel lines that go out as line elements (hatching,
// and solid and half-tone fills on back ends that ask for it), or as one filled-polygon element.
// Output 1 is the screen, 2 the hardcopy driver.

// The step between neighbouring fill lines of the current pattern, in x (FH, IH) and y (FV,
// IV); alternate is true where lines are drawn back and forth (hatching on the hardcopy).
void YYGrFillSpacing(int output, int density, float& FH, float& FV, int& IH, int& IV, bool& alternate);
// Covers the polygon of n points (the last joins the first), extent xmin..xmax, ymin..ymax,
// with the current fill style 1..4, density and angle, in the current colour.
void YYGrFillPolygon(int output, const float* x, const float* y, float xmin, float ymin, float xmax, float ymax, int n);
// Sorts key[lo..hi] ascending, moving other[] along.
void YYGrSortCrossings(float* key, float* other, int lo, int hi);
// The n points as one filled polygon (element 15).
void YYGrPolygonElement(int output, const float* x, const float* y, int n);

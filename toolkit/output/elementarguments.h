#pragma once
// The element argument block as the drivers read it: the names the drivers use for the graphics
// state's element cells. Points and indices count from 1.
#include "toolkit/base/fixedarray.h"
#include "toolkit/graphics/graphicsstate.h"

// Points in drawable units: (x1, y1), (x2, y2) of lines and rectangles, centre and radii of
// ellipses and arcs, the ends of a text; x3, y3 an arc's start and end angle in radians, x4 its
// start angle and y4 its sweep in degrees.
inline float& ElementX(int i) { vl::checkIndex(i, 1, 4); return ElementCells.fx[static_cast<std::size_t>(i - 1)]; }
inline float& ElementY(int i) { vl::checkIndex(i, 1, 4); return ElementCells.fy[static_cast<std::size_t>(i - 1)]; }
// Rotation of an ellipse or arc in degrees (0 axis-aligned), the same in radians, and its
// height/width ratio (1 circular).
inline float& ElementAngle() { return ElementCells.fx[4]; }
inline float& ElementEllipseRotation() { return ElementCells.fy[4]; }
inline float& ElementRatio() { return ElementCells.fx[5]; }
// Integer copies for the screen; ElementIX(1) is also the text length of element 22, the RGB
// value of element 28 and the title flag of element 18.
inline int& ElementIX(int i) { vl::checkIndex(i, 1, 4); return ElementCells.x[static_cast<std::size_t>(i - 1)]; }
inline int& ElementIY(int i) { vl::checkIndex(i, 1, 4); return ElementCells.y[static_cast<std::size_t>(i - 1)]; }
// In: element 18 1 open and begin, -1 new drawable size; element 1 -998 keep the page settings;
// element 20 non-zero when a page follows; element 25 the text length. Out: 2 the driver cannot
// draw the element.
inline int& ElementReply() { return ElementCells.countA; }
// Points of elements 7, 11, 15 and 32; arc closure of 13 and 34; slot of 28; element 1: -999 asks
// for the device number only.
inline int& ElementCount() { return ElementCells.countB; }
inline int& ElementShapeKind() { return ElementCells.shapeKind; }
inline int& ElementFillReply() { return ElementCells.shapeAnswer; }
inline int& ElementFillSpans() { return ElementCells.hatch; }
inline std::string& ElementText() { return ElementCells.text; }
inline float& PointsX(int i) {
    vl::checkIndex(i, 1, static_cast<long>(PolygonWork.x.size()));
    return PolygonWork.x[static_cast<std::size_t>(i - 1)];
}
inline float& PointsY(int i) {
    vl::checkIndex(i, 1, static_cast<long>(PolygonWork.y.size()));
    return PolygonWork.y[static_cast<std::size_t>(i - 1)];
}

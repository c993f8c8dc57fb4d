#pragma once
// The element argument block as the drivers read it: the names the drivers use for the graphics
// state's element cells. Points and indices count from 1.
#include "toolkit/base/fixedarray.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"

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

// The text values a driver reads with a text element, by the names the drivers use.
// Family 1 fixed, 2 swiss, 3 roman, 4 symbol (0 the named face; others none of these).
inline int TextFamily() { return TextState.deviceVariant; }
// Bit 0 bold, 1 italic, 2 underline, 3 opaque background.
inline int TextStyle() { return TextState.style; }
// The reference point at the text's start 0, middle 1 or end 2.
inline int TextJustify() { return TextState.alignment; }
// 0 fixed pitch, 1 placed character by character by the toolkit (the driver then neither
// aligns nor spaces), 2 proportional, spaced by the device.
inline int FontState() { return TextState.pitchState; }
// 0 along the line; otherwise characters stacked, each sent alone.
inline int TextFontSetting() { return TextState.direction; }
// The text angle with the drawable's turn, degrees in [0, 360).
inline float TextAngle() { return TextState.effectiveAngle; }
// One character height across the text, towards the next line: a driver moves a text's
// reference point from its mid-height line to its baseline by x + f X, y - f Y.
inline float TextOffsetX() { return TextState.downX; }
inline float TextOffsetY() { return -TextState.downY; }

// The colour entry of the current colour model of the current colour and of the one before it.
inline int ColourEntry() { return colourEntryOf(GrState.colours.current); }
inline int PreviousColourEntry() { return colourEntryOf(GrState.colours.previous); }

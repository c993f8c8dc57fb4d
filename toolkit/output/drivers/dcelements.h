#pragma once
// The element handling the printer and metafile drivers share: drawable units to device units
// and the elements both carry out the same way on their instance of the drawing layer.
#include <array>

#include "toolkit/output/drivers/dcdrawlayer.h"

using DcRgb = std::array<int, 3>;

// Rounded half away from zero.
int dcRound(float v);
// Drawable units (y up) to device units (y down from the picture's top) by the device scales.
int dcX(float x);
int dcY(float y);

// Elements 2, 4, 5, 9, 13, 29, 34, 36 and 37; false for any other element.
bool dcCommonElement(DcDrawState& dc, int element);
// The colour entry's red, green and blue with the colour change of the options.
DcRgb dcChangedColour(int entry);
// The first n element points into the shared point buffer in device units.
void dcStorePoints(int n, int first = 1);
// Element 21/33: the device font of the text state; the printer's cell height and ascent out.
void dcFontElement(DcDrawState& dc, int& height, int* ascent);
// Element 22 with its points moved by (+dx, -dy) drawable units.
void dcTextElement(DcDrawState& dc, float dx, float dy);
// Element 25: the text's width in drawable units, answered.
void dcTextWidthElement(DcDrawState& dc);
// Element 38: the image file into the graphics area of the drawing target 10 or 11.
void dcImageElement(DcDrawState& dc, int target);
// Element 40 with the device flag (2: the device fills whole triangles itself).
void dcShadedElement(DcDrawState& dc, int deviceFlag);
// Element 41: hands back the shapes the driver does not fill itself; when `fills`, the fill
// colour of the shape (the mean of the two colours for half-tone) is made current.
void dcShapeBegin(DcDrawState& dc, bool fills, DcRgb& fill);
// Element 42: after a shape filled in its own colour, the colour before and the current colour
// go to the layer again (its previous colour is the background of opaque text).
void dcShapeEnd(DcDrawState& dc, bool filled, const DcRgb& saved, const DcRgb& current);

#pragma once
// The inner routines of the presentation graphics: the frame and symbol of a set's markers, one
// marker, polar points, the text of an axis number, fitting text into its room, and the layout
// of the oblique 3D box.
#include <span>

// The kind of a data set's marker, the absolute value of its style B: a point, the marker number
// as text, a letter (1..26 "A".."Z", 27..52 "a".."z"), a marker shape, a character of the marker
// symbol font. Kinds above 4 draw nothing.
enum MarkerKind : int { MarkerPoint = 0, MarkerNumber = 1, MarkerLetter = 2, MarkerShape = 3, MarkerSymbol = 4 };
constexpr int kPgMarkerText = 11;

// Begin (true): with marker clipping on, the plot area becomes the graphics area (the units
// follow, so user coordinates keep their places) and the whole of the plot area; the drawing
// settings are kept. End (false): everything back. Pairs do not nest.
void YYPgMarkerFrame(bool begin);
// The largest marker number of the kind; 0 for a kind that has none.
int YYPgMarkerLimit(int kind);
// Begin: the text settings and sizes of the current set's markers (kind 1 writes the number into
// the text); end: the font and sizes back.
void YYPgMarkerSymbol(bool begin, int kind, int number = 0, std::span<char> text = {});
// False only for the missing value while that option is on.
bool YYPgValuePresent(float value);
// Angle in degrees and radius in data units to graphics units.
void YYPgPolarToGraphics(float angle, float radius, float& x, float& y);
// One marker at (x, y), graphics units, in the current colour.
void YYPgMarkerAt(int kind, float x, float y, int number, std::span<const char> text);

// Writes the axis number into PgState.numberText and gives the positions (from 1) of its first
// and last character. exponent is the power of ten of the axis range; extra asks for one more
// decimal under automatic decimals.
void YYPgAxisNumberText(float value, int exponent, bool extra, int& first, int& last);
// which 0 keeps the character width at most size, otherwise the height; the cell keeps its
// proportions and never grows.
void YYPgLimitTextSize(float size, int which);
// Shrinks the character cell, keeping its proportions, until it fits width by height.
void YYPgFitTextSize(float width, float height);
// The oblique 3D box in presentation units: o1, o4 the step along x per interval, o2, -o3 the
// step along the depth per interval, o5 the z scale, (o6, o7) the front base corner.
void YYPgObliqueLayout(float& o1, float& o2, float& o3, float& o4, float& o5, float& o6, float& o7);

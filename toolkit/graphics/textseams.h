#pragma once
// What the text routines take from the colour, fill and width-table routines of the graphics
// layer, gathered in one place: each is the least the text needs, to be bound to the full
// routine when that lands (the polygon filler, the colour selection, the line type, the
// proportional width tables).
namespace vl {

// Fills the closed device polygon of n points solid in the current colour, as one filled-polygon
// element to each open output; nothing when fewer than 3 points or when it lies wholly outside
// the clip window.
void textPolygonFill(const float* x, const float* y, int n);
// Fills the closed device polygon of n points solid in the background colour (the previous
// colour), leaving the colours and the fill style as they were.
void textBackgroundFill(const float* x, const float* y, int n);
// Sets the line type and tells both outputs when it changes.
void textLineType(int type);
// The width of a character code in cells, from the proportional width table (codes 32 to 128 and
// 161 to 255); every other code counts as a blank.
float proportionalWidth(int code);

}  // namespace vl

#pragma once
// The text size and angle worked out from the requested size, the size mode and the area,
// without telling the outputs: the graphics start-up and an area change call them; the public
// routines call them and then send the text elements.
namespace vl {
// Sets the size in effect and as requested; a value of 0 or less gives its default (1/75, 1/30).
void storeTextSize(float width, float height);
void computeTextSize();
void computeTextAngle(float angle);
// Both again for the current area (after it moved or turned).
void recomputeTextForArea();
}  // namespace vl

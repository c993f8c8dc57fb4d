#pragma once
// The text size and angle worked out from the requested size, the size mode and the area,
// without telling the outputs: the graphics start-up and an area change call them; the public
// routines call them and then send the text elements.
namespace vl {
void computeTextSize();
void computeTextAngle(float angle);
// Both again for the current area (after it moved or turned).
void recomputeTextForArea();
}  // namespace vl

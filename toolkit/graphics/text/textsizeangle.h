#pragma once
// The text size and angle worked out from the requested size, the size mode and the area,
// without telling the outputs: the graphics start-up and an area change call them; the public
// routines call them and then send the text elements.
namespace vl {
void computeTextSize();
void computeTextAngle(float angle);
// The aspect factor that makes text angles true on the area: 1 for an unturned area.
float textAspect();
// Both again for the current area (after it moved or turned).
void recomputeTextForArea();
}  // namespace vl

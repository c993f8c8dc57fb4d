#pragma once
// The sign of a value with a small tolerance, for the convexity test of polygon outlines: edges
// that are almost in line count as straight. The tolerance is 1e-7 times a scale that follows the
// 3D model's view half-width (1.0 until the model sets it).

// 1 when v > 1e-7 x scale, -1 when v < -1e-7 x scale, 0 otherwise (also for a NaN).
int YYGrSign(float v);

namespace vl {
void setGrSignScale(float scale);
float grSignScale();
}  // namespace vl

#pragma once
// Points of rotated ellipses and the angles of arcs. Angles in radians except where stated.

// The point of the ellipse about (cx, cy) with semi-axes a and b, its first axis at phi to the
// x axis, that lies in direction theta from the centre (measured from the first axis).
void YYGrEllipsePoint(float cx, float cy, float theta, float phi, float a, float b, float& x, float& y);
// The parameter angle of that point: tan u = (a / b) tan theta, in the quadrant of theta. Not
// reduced to one turn.
float YYGrAngleMod(float theta, float a, float b);
// Start and start + sweep (degrees) reduced modulo 360 with the sign of the dividend, in radians.
void YYGrArcAngles(float start, float sweep, float& angle1, float& angle2);
void YYGrSwapValues(float& p, float& q);

#pragma once
// The current transformation of the 3D model, a 4 x 4 matrix of 16 single-precision values in
// column order (position 4(c - 1) + r holds row r, column c; 13 to 15 the translation). Translations
// and rotations multiply it on the right, so the call made last acts first on new vertices and each
// call works in the frame the earlier ones set up. Angles are degrees here, positive by the
// right-hand rule about axis 1 (x), 2 (y) or 3 (z).
#include <array>

using Matrix4 = std::array<float, 16>;

// The matrix, or the identity when none is given; copied without any check.
void W3dTransformSet(const Matrix4* matrix = nullptr);
void W3dTransformGet(Matrix4& matrix);
void W3dTranslate(float dx, float dy, float dz);
// An axis other than 1, 2 or 3 leaves the transformation as it is.
void W3dRotate(float angle, int axis);

void YYTranslationMatrix(float x, float y, float z, Matrix4& m);
// The rotation by a radians about axis 1, 2 or 3; any other axis writes nothing.
void YYRotationMatrix(float a, int axis, Matrix4& m);

/*
 * Keeps the model's current transformation and changes it by building a translation or rotation
 * matrix and multiplying that in. The two matrix builders only fill the matrix handed to them and
 * leave the model alone.
 */
#include "toolkit/graphics3d/model/w3dtransform.h"

#include <cmath>

#include "toolkit/graphics3d/model/model3d.h"

namespace {

constexpr Matrix4 identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// CurrentTransform = CurrentTransform x m, each element summed in single precision.
void multiplyOnRight(const Matrix4& m) {
    Matrix4& t = Model3D.CurrentTransform;
    // Gathered apart from t, because each column of the product still needs the old columns of t.
    Matrix4 r{};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            float sum = 0.0f;
            for (int j = 0; j < 4; ++j) sum += t[4 * j + i] * m[4 * k + j];
            r[4 * k + i] = sum;
        }
    t = r;
}

}  // namespace

void W3dTransformSet(const Matrix4* matrix) { Model3D.CurrentTransform = matrix ? *matrix : identity; }

void W3dTransformGet(Matrix4& matrix) { matrix = Model3D.CurrentTransform; }

void W3dTranslate(float dx, float dy, float dz) {
    Matrix4 m;
    YYTranslationMatrix(dx, dy, dz, m);
    multiplyOnRight(m);
}

void W3dRotate(float angle, int axis) {
    // YYRotationMatrix would write nothing for such an axis, and the multiplication would then
    // read an unset matrix.
    if (axis < 1 || axis > 3) return;
    const float radians = angle * 0.017453292f;
    Matrix4 m;
    YYRotationMatrix(radians, axis, m);
    multiplyOnRight(m);
}

void YYTranslationMatrix(float x, float y, float z, Matrix4& m) {
    m = identity;
    m[12] = x;
    m[13] = y;
    m[14] = z;
}

void YYRotationMatrix(float a, int axis, Matrix4& m) {
    if (axis < 1 || axis > 3) return;
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    m = Matrix4{};
    m[15] = 1;
    // About axis 3 by 90 degrees, c is about 0 and s is 1, so the first column becomes (0, 1, 0):
    // the x direction turns into y.
    switch (axis) {
        case 1: m[0] = 1; m[5] = c; m[6] = s; m[9] = -s; m[10] = c; break;
        case 2: m[0] = c; m[2] = -s; m[5] = 1; m[8] = s; m[10] = c; break;
        default: m[0] = c; m[1] = s; m[4] = -s; m[5] = c; m[10] = 1; break;
    }
}

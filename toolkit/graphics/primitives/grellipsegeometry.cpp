#include "toolkit/graphics/primitives/grellipsegeometry.h"

#include <cmath>
#include <utility>

namespace {
// The constants as single-precision values.
constexpr float kTwoPi = 6.2831855f, kPi = 3.1415927f, kHalfPi = 1.5707964f, kThreeHalfPi = 4.712389f;
constexpr float kDegree = 0.017453292f;
constexpr float kSmallest = 1.1754944e-38f;
}  // namespace

float YYGrAngleMod(float theta, float a, float b) {
    const double r = std::fabs(std::fmod(static_cast<double>(theta), static_cast<double>(kTwoPi)));
    // Straight up or down the tangent has no value: the direction is its own parameter.
    if (std::fabs(r - kHalfPi) <= kSmallest) return theta;
    const float u0 = std::atan(std::tan(theta) * a / b);
    if (r >= kThreeHalfPi) return u0 + kTwoPi;
    if (r > kHalfPi) return u0 + kPi;
    return u0;
}

void YYGrEllipsePoint(float cx, float cy, float theta, float phi, float a, float b, float& x, float& y) {
    const double u = YYGrAngleMod(theta, a, b);
    const double cu = std::cos(u), su = std::sin(u), cp = std::cos(static_cast<double>(phi)), sp = std::sin(static_cast<double>(phi));
    x = static_cast<float>(cx + a * cu * cp - b * su * sp);
    y = static_cast<float>(cy + a * cu * sp + b * su * cp);
}

void YYGrArcAngles(float start, float sweep, float& angle1, float& angle2) {
    // In double, so that the end of a small sweep from a large start is not lost in the sum.
    const double s = start;
    angle1 = static_cast<float>(std::fmod(s, 360.0) * kDegree);
    angle2 = static_cast<float>(std::fmod(s + sweep, 360.0) * kDegree);
}

void YYGrSwapValues(float& p, float& q) { std::swap(p, q); }

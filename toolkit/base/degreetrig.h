#pragma once
// Trigonometric functions in degrees. Multiples of 90 degrees give exact values, so that a
// vertical pile or an axis-aligned direction yields exact zeros and ones.
#include <cmath>
#include <numbers>

namespace vl {

inline double degToRad(double deg) { return deg * (std::numbers::pi / 180.0); }
inline double radToDeg(double rad) { return rad * (180.0 / std::numbers::pi); }

inline double sind(double deg) {
    const double r = std::fmod(deg, 360.0);
    if (r == 0.0 || r == 180.0 || r == -180.0) return 0.0;
    if (r == 90.0 || r == -270.0) return 1.0;
    if (r == -90.0 || r == 270.0) return -1.0;
    return std::sin(degToRad(r));
}

inline double cosd(double deg) {
    const double r = std::fmod(deg, 360.0);
    if (r == 90.0 || r == -90.0 || r == 270.0 || r == -270.0) return 0.0;
    if (r == 0.0) return 1.0;
    if (r == 180.0 || r == -180.0) return -1.0;
    return std::cos(degToRad(r));
}

inline double tand(double deg) { return sind(deg) / cosd(deg); }
inline double atand(double x) { return radToDeg(std::atan(x)); }

}  // namespace vl

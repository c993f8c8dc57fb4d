/*
 * Sorts a value into positive, negative or zero, using one tolerance scale shared by all callers.
 */
#include "toolkit/geometry/grsign.h"

namespace {
float signScale = 1.0f;
}

namespace vl {
void setGrSignScale(float scale) { signScale = scale; }
float grSignScale() { return signScale; }
}  // namespace vl

int YYGrSign(float v) {
    const double t = 1e-7 * signScale;
    if (v > t) return 1;
    if (v < -t) return -1;
    return 0;
}

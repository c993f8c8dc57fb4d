#pragma once
// The text settings the scales and titles change for a while: direction, alignment, angle and
// the size asked for, put back when the saver goes (the angle and size only when they changed).
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace vl {

class PgTextSave {
public:
    PgTextSave()
        : direction_(TextState.direction), alignment_(TextState.alignment), angle_(TextState.userAngle),
          width_(TextState.requestedWidth), height_(TextState.requestedHeight) {}
    ~PgTextSave() {
        TextState.direction = direction_;
        TextState.alignment = alignment_;
        if (TextState.userAngle != angle_) YYGrTextAngle(angle_);
        if (TextState.requestedWidth != width_ || TextState.requestedHeight != height_) YYGrTextSize(width_, height_);
    }
    PgTextSave(const PgTextSave&) = delete;
    PgTextSave& operator=(const PgTextSave&) = delete;

private:
    int direction_, alignment_;
    float angle_, width_, height_;
};

}  // namespace vl

#include "toolkit/graphics/text/textsizeangle.h"

#include <cmath>
#include <numbers>

#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"

namespace vl {

void computeTextSize() {
    TextStateType& t = TextState;
    const float W = GrState.area.textAreaWidth, H = GrState.area.textAreaHeight;
    const float w = t.requestedWidth, h = t.requestedHeight, r = t.sizeRatio;
    t.charWidth = w;
    t.charHeight = h;
    if (W > 0 && H > 0 && r > 0) {
        const bool heightFollows = t.sizeMode == 1 || (t.sizeMode == 3 && w * W <= h * H / r);
        const bool widthFollows = t.sizeMode == 2 || (t.sizeMode == 3 && !heightFollows);
        if (heightFollows) t.charHeight = r * w * W / H;
        if (widthFollows) t.charWidth = h * H / (r * W);
    }
    t.fallbackFamily = t.deviceVariant != 0 ? t.deviceVariant : (t.pitchState == 0 ? 1 : 2);
    // The cells of the size in effect, not of the size asked for: a width measured in pixels
    // and turned into cells through them must come back as long at the width in effect. A
    // screen back end that makes the device font puts in those of the font it obtained; the
    // font's own cell stays that of the last font made.
    const float cw = t.charWidth * W, ch = t.charHeight * H;
    if (cw > 0 && ch > 0) {
        t.cellsX = GrState.area.textFrameWidth / cw;
        t.cellsY = GrState.area.textFrameHeight / ch;
    }
}

float textAspect() {
    const GrAreaGroup& area = GrState.area;
    const float pw = static_cast<float>(CurrentDrawable.width), ph = static_cast<float>(CurrentDrawable.height);
    const bool straight = area.rotation % 180 == 0;
    float k = 1;
    if (pw > 0 && ph > 0 && area.height > 0 && DeviceArea.width > 0) {
        const float q = straight ? pw / ph : ph / pw;
        k = (area.width / area.height) * q * (DeviceArea.height / DeviceArea.width);
        if (!(k > 0)) k = 1;
    }
    return k;
}

void computeTextAngle(float angle) {
    TextStateType& t = TextState;
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    t.userAngle = a;
    float e = std::fmod(a + static_cast<float>(GrState.area.rotation), 360.0f);
    if (e < 0) e += 360;
    t.effectiveAngle = e;

    const float k = textAspect();
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    const float cu = std::cos(a * toRadians), su = std::sin(a * toRadians);
    const float ce = std::cos(e * toRadians), se = std::sin(e * toRadians);
    t.userCos = cu, t.userSinK = su * k, t.userSinByK = su / k;
    t.cos = ce, t.sinK = se * k, t.sinByK = se / k;
}

void recomputeTextForArea() {
    computeTextAngle(TextState.userAngle);
    computeTextSize();
}

}  // namespace vl

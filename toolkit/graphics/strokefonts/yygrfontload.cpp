// The family installers: each takes the bold or the normal font of its family by the bold bit of the style.
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {
void loadFamily(void (*normal)(), void (*bold)()) {
    const int weight = TextState.style & TextStyleBit::Bold;
    (weight != 0 ? bold : normal)();
    StrokeFont.installedWeight = weight;
}
}  // namespace

void YYGrFontFixedLoad() { loadFamily(YYFontFixed, YYFontFixedBold); }
void YYGrFontSwissLoad() { loadFamily(YYFontSwiss, YYFontSwissBold); }
void YYGrFontRomanLoad() { loadFamily(YYFontRoman, YYFontRomanBold); }

void YYGrFallbackFontLoad(int family) {
    switch (family) {
        case 1: YYGrFontFixedLoad(); break;
        case 3: YYGrFontRomanLoad(); break;
        case 4: YYFontSymbol(); break;
        default: YYGrFontSwissLoad(); break;  // 2 and the system fonts 101 to 103
    }
}

#include "toolkit/graphics/strokefonts/yygrfontsave.h"

#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/text/textstate.h"

namespace {
StrokeFontType savedFont;
int savedStrokeOn = 0;
}  // namespace

void YYGrFontSave(int mode) {
    if (mode % 2 != 0) {
        savedFont = StrokeFont;
        savedStrokeOn = TextState.strokeOn;
    } else {
        StrokeFont = savedFont;
        TextState.strokeOn = savedStrokeOn;
    }
}

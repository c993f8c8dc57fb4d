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
        // The weight a family was installed in is no part of the save: it stays that of the font
        // installed last.
        const int weight = StrokeFont.installedWeight;
        StrokeFont = savedFont;
        StrokeFont.installedWeight = weight;
        TextState.strokeOn = savedStrokeOn;
    }
}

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
        // installed last. The code-128 flag comes back with the glyph tables it describes: left
        // as a font of 95 glyphs had it, the euro sign of the font put back would draw as a blank.
        const int weight = StrokeFont.installedWeight;
        StrokeFont = savedFont;
        StrokeFont.installedWeight = weight;
        TextState.strokeOn = savedStrokeOn;
    }
}

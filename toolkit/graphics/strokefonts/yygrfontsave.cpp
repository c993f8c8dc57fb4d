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
        // The whole font comes back: the code-128 flag with the glyph tables it describes, and
        // the weight with the glyphs drawn in it, so that a later change of the bold bit is
        // measured against the font in place.
        StrokeFont = savedFont;
        TextState.strokeOn = savedStrokeOn;
    }
}

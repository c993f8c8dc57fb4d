/*
 * Puts the marker symbols in place of the stroke font and takes them out again, through the single
 * save slot of YYGrFontSave.
 */
#include "toolkit/graphics/strokefonts/yygrsymbolfont.h"

#include "toolkit/base/fixedtext.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics/strokefonts/strokefonttables.h"
#include "toolkit/graphics/strokefonts/yygrfontsave.h"
#include "toolkit/graphics/text/textstate.h"

namespace {
bool fontSaved = false;
int rememberedPitch = 0;
}  // namespace

void YYGrSymbolFont(int mode) {
    if (mode == 1) {
        // The name alone is not enough: with device text chosen, strokeOn also has to be saved for
        // the closing call to restore.
        if (StrokeFont.name == vl::FixedText<260>("symbols.chr") && TextState.strokeOn == 1) {
            fontSaved = false;
        } else {
            fontSaved = true;
            YYGrFontSave(1);
            YYFontSymbols();
            TextState.strokeOn = 1;
        }
        rememberedPitch = TextState.pitchState;
        TextState.pitchState = 0;
        return;
    }
    if (fontSaved) YYGrFontSave(0);
    TextState.pitchState = rememberedPitch;
}

/*
 * Switches stroke text to the symbol font in mode 1 and back in any other mode. Calls must come in
 * pairs and not nest, because one flag and one pitch hold what the closing call restores.
 */
#include "toolkit/graphics/yygrsymbolfont.h"

#include "toolkit/base/fixedtext.h"
#include "toolkit/graphics/strokefont.h"
#include "toolkit/graphics/strokefonttables.h"
#include "toolkit/graphics/textstate.h"
#include "toolkit/graphics/yygrfontsave.h"

namespace {
bool fontSaved = false;
int rememberedPitch = 0;
}  // namespace

void YYGrSymbolFont(int mode) {
    if (mode == 1) {
        if (StrokeFont.name == vl::FixedText<260>("symbols.chr") && TextState.strokeOn == 1) {
            // With the symbols already in use nothing is saved, so the closing call must not
            // restore a font.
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

/*
 * Translates the caller's font codes and style into the model's text settings, which W3dText reads
 * when it draws.
 */
#include "toolkit/graphics3d/text/w3dtextfont.h"

#include <cmath>
#include <limits>

#include "toolkit/core/textstylebit.h"
#include "toolkit/graphics3d/model/model3d.h"

void W3dTextFont(std::optional<int> font, std::optional<int> flags, std::optional<float> depth,
                 std::optional<int> spacing) {
    Model3DType& m = Model3D;
    if (font) {
        if (*font == 101) {
            m.TextFont = 1, m.TextAsLines = 0, m.TextFontProportional = 0;
        } else if (*font >= 102 && *font <= 104) {
            m.TextFont = *font - 100, m.TextAsLines = 0, m.TextFontProportional = 1;
        } else if (*font == 301) {
            m.TextFont = 201, m.TextAsLines = 1, m.TextFontProportional = 1;
        }
        m.TextProportional = m.TextFontProportional;
    }
    if (flags) m.TextFlags = *flags;
    // Worked out from the stored flags, so it stays right when no flags are passed; 0.4663 is the
    // tangent of 25 degrees.
    m.TextSlant = (m.TextFlags & TextStyleBit::Italic) != 0 ? 0.4663f : 0.0f;
    // Denormal values count as zero; negative depths are accepted.
    if (depth && std::fabs(*depth) >= std::numeric_limits<float>::min()) m.TextDepth = *depth;
    // Handled after the font, so a spacing given in the same call overrides the font's own.
    if (spacing) {
        if (*spacing == 0) m.TextProportional = m.TextFontProportional;
        else if (*spacing == 1) m.TextProportional = 0;
        else if (*spacing == 2) m.TextProportional = 1;
    }
}

/*
 * Measures a text without drawing it, which lets W3dText find its starting position.
 */
#include "toolkit/graphics3d/text/yy3dstringwidth.h"

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/text/w3dtextwidth.h"

float YY3dStringWidth(std::string_view text) {
    if (Model3D.TextProportional == 0) return static_cast<float>(text.size());
    float width = 0.0f;
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        // Codes 0 to 31 and 127 to 160 fall back to the blank.
        const bool own = (c >= 32 && c <= 126) || c >= 161;
        width += Model3D.TextWidth[static_cast<std::size_t>(vl::textWidthEntry(own ? c : 32))];
    }
    return width;
}

/*
 * Recolours a copy of the field's image palette and mirrors the field; the old copy is emptied
 * first, so without a usable image the palette stays empty and nothing is mirrored.
 */
#include "toolkit/dialogs/view/yybitmapfacebackground.h"

#include "platform/desktop/desktop.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// Platform colours are red + 256 green + 65536 blue; image palettes are 0xAARRGGBB.
std::uint32_t argbOf(plat::SystemColour role) {
    const int c = plat::systemColour(role);
    // Red and blue trade places and green stays: 0x0000ff, a platform red, becomes 0xffff0000.
    return 0xff000000u | (static_cast<std::uint32_t>(c & 0xff) << 16) | (static_cast<std::uint32_t>(c & 0xff00)) |
           ((c >> 16) & 0xff);
}

}  // namespace

void YYBitmapFaceBackground(Dialog& d, Field& f, bool systemGreys) {
    f.facePalette.clear();
    const res::Image* image = fieldImage(f);
    if (!image || image->width <= 0 || image->height <= 0) return;
    const std::uint32_t background = image->pixel(0, 0);
    const std::uint32_t face = argbOf(plat::SystemColour::Button);
    struct Grey {
        std::uint32_t argb;
        plat::SystemColour role;
    };
    const Grey greys[] = {{0xff808080u, plat::SystemColour::Dark},
                          {0xffc0c0c0u, plat::SystemColour::Button},
                          {0xffdfdfdfu, plat::SystemColour::Midlight}};
    f.facePalette.assign(image->palette, image->palette + image->paletteSize);
    for (std::uint32_t& c : f.facePalette) {
        // Tested before the greys, so a 0xff808080 corner turns into the face colour, not the
        // shadow.
        if (c == background) {
            c = face;
            continue;
        }
        for (const Grey& g : greys)
            if (systemGreys && c == g.argb) {
                c = argbOf(g.role);
                break;
            }
    }
    f.facedImage = *image;
    // The copy must point at the field's own palette, and the pointer holds only while that vector
    // is not resized.
    f.facedImage.palette = f.facePalette.data();
    mirrorField(d, f);
}

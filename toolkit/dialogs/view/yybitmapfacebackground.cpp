#include "toolkit/dialogs/view/yybitmapfacebackground.h"

#include "platform/desktop.h"
#include "toolkit/dialogs/view/dialogview.h"

void YYBitmapFaceBackground(Dialog& d, Field& f) {
    f.facePalette.clear();
    const res::Image* image = fieldImage(f);
    if (!image || image->width <= 0 || image->height <= 0) return;
    const std::uint32_t background = image->pixel(0, 0);
    const int face = plat::systemColour(plat::SystemColour::Button);
    // Platform colours are red + 256 green + 65536 blue; image palettes are 0xAARRGGBB.
    const std::uint32_t faceArgb = 0xff000000u | (static_cast<std::uint32_t>(face & 0xff) << 16) |
                                   (static_cast<std::uint32_t>(face & 0xff00)) | ((face >> 16) & 0xff);
    f.facePalette.assign(image->palette, image->palette + image->paletteSize);
    for (std::uint32_t& c : f.facePalette)
        if (c == background) c = faceArgb;
    f.facedImage = *image;
    f.facedImage.palette = f.facePalette.data();
    mirrorField(d, f);
}

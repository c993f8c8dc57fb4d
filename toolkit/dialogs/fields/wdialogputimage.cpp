// WDialogPutImage: an image (bitmap, icon or picture) put into a field of the current dialog.
#include <algorithm>

#include "platform/desktop/desktop.h"
#include "resources/resources.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yybitmapfacebackground.h"

using res::Style;

namespace {

// A copy of the surface; nullptr when it has no pixels to copy.
std::shared_ptr<plat::Surface> copyOf(const plat::Surface& s) {
    auto copy = std::make_shared<plat::Surface>(s.width(), s.height());
    std::vector<int> pixels(static_cast<std::size_t>(s.width()) * static_cast<std::size_t>(s.height()));
    const plat::Rect all{0, 0, s.width(), s.height()};
    if (!s.readPixels(all, pixels) || !copy->writePixels(all, pixels)) return nullptr;
    return copy;
}

// The picture with the colour of its top-left pixel replaced by the button face.
void faceBackground(plat::Surface& s) {
    if (s.width() <= 0 || s.height() <= 0) return;
    std::vector<int> pixels(static_cast<std::size_t>(s.width()) * static_cast<std::size_t>(s.height()));
    const plat::Rect all{0, 0, s.width(), s.height()};
    if (!s.readPixels(all, pixels)) return;
    const int background = pixels[0], face = plat::systemColour(plat::SystemColour::Button);
    std::replace(pixels.begin(), pixels.end(), background, face);
    s.writePixels(all, pixels);
}

// The source of the image by kind, checked: 0, or the error.
int checkSource(int image, int kind) {
    switch (kind) {
        case 3:
            if (!memoryBitmap(image) || (CurrentDrawable.kind == DrawableBitmap && CurrentDrawable.number == image))
                return ToolkitError::BadBitmapHandle;
            return 0;
        case 4: {
            const bool inTable = image >= 1 && image <= GraphicsState.pictureCount;
            const int pictureKind = inTable ? outputHooks().pictureKind(image) : 0;
            if (pictureKind == 0 || (CurrentDrawable.kind == DrawablePicture && CurrentDrawable.number == image))
                return ToolkitError::BadMetafileHandle;
            return pictureKind == 3 ? 0 : ToolkitError::MetafileFormatUnsupported;
        }
        case 6: return ToolkitError::BadIconHandle;  // nothing fills memory icons
        default: return 0;
    }
}

}  // namespace

int YYDialogPutImage(int field, int image, int kind, int flags) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    if (const int e = checkSource(image, kind)) return e;
    // The image, made before the field is looked at: a resource or a copy.
    int imageKind = 0;
    std::shared_ptr<plat::Surface> picture;
    switch (kind) {
        case 1:
            if (!res::findBitmap(image)) return ToolkitError::BadImageId;
            imageKind = 2;
            break;
        case 2:
            if (!(image == 0 ? res::findIcon("icon1") : res::findIcon(image))) return ToolkitError::BadImageId;
            imageKind = 1;
            break;
        case 3: picture = copyOf(*memoryBitmap(image)); break;
        case 4: picture = outputHooks().playPicture(image); break;
        case 5: picture = outputHooks().playStoredPicture(image); break;
        default: return ToolkitError::BadImageId;
    }
    if (kind >= 3 && !picture) return ToolkitError::BadImageId;
    const bool metafile = kind == 4 || kind == 5, icon = imageKind == 1;
    if (f->cls != FieldClass::Static && (f->cls != FieldClass::Button || metafile)) return ToolkitError::BadField;
    for (Style s : {Style::Icon, Style::Bitmap, Style::Metafile}) f->style.remove(s);
    // A static's image type takes the place of its kind: a label or a frame it was is gone.
    if (f->cls == FieldClass::Static)
        for (Style s : {Style::Left, Style::Center, Style::Right, Style::LeftNoWrap, Style::BlackFrame, Style::GrayFrame,
                        Style::WhiteFrame, Style::EtchedFrame, Style::EtchedHorz, Style::EtchedVert})
            f->style.remove(s);
    f->style.add(icon ? Style::Icon : metafile ? Style::Metafile : Style::Bitmap);
    f->imageKind = picture ? 3 : imageKind;
    f->imageId = image;
    f->picture = picture;
    f->facePalette.clear();
    // A bitmap on a button takes the button face where it has its top-left pixel's colour.
    const bool blend = f->cls == FieldClass::Button && !icon && !(flags & 1);
    if (blend && picture) faceBackground(*picture);
    if (blend && !picture) YYBitmapFaceBackground(*d, *f);
    else mirrorField(*d, *f);
    return 0;
}

void WDialogPutImage(int field, int image, std::optional<int> kind, std::optional<int> flags) {
    runFieldRoutine("WDialogPutImage", [&] { return YYDialogPutImage(field, image, kind.value_or(1), flags.value_or(0)); });
}

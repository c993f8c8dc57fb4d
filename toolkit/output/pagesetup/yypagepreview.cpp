// The page preview of the page set-up dialogs: the paper in its orientation, its border and the
// margins as a dashed rectangle, drawn through the graphics layer into a memory bitmap that is
// then put into the preview field in one step.
#include <algorithm>

#include "platform/desktop/desktop.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grsettings.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/state/onlyoutput.h"
#include "toolkit/output/pagesetup/pagesetupdialogs.h"

using namespace pagesetup;

namespace {

constexpr int kProgramBitmaps = 50;  // the table the program's first bitmap would make

// What the preview changes of the graphics state, put back afterwards.
class SavedGraphics {
public:
    SavedGraphics()
        : kind_(CurrentDrawable.kind), number_(CurrentDrawable.number), dialogSlot_(GrState.target.dialogSlot),
          area_(GrState.area), model_(GrState.colours.model), width_(GrState.lines.screenWidth),
          plotMode_(GrState.lines.plotMode) {
        YYGrStateSaveRestore(0);
    }
    // The drawable the program had, selected again.
    void reselect() const {
        if (kind_ == DrawableField) {
            Dialog* holder = dialogAtSlot(dialogSlot_);
            if (!holder) return;
            Dialog* was = currentDialog();
            setCurrentDialog(holder);
            IGrSelect(kind_, number_);
            setCurrentDialog(was);
        } else if (kind_ != DrawableWindow || (WindowTable.frame(number_) && WindowTable.client(number_))) {
            IGrSelect(kind_, number_);
        }
    }
    void restore() const {
        IGrArea(area_.x1, area_.y1, area_.x2, area_.y2);
        IGrUnits(area_.xmin, area_.ymin, area_.xmax, area_.ymax);
        IGrColourMode(model_ == 2 ? 24 : 8);
        IGrLineWidth(width_);
        YYGrDeviceMode(plotMode_);
        YYGrStateSaveRestore(1);
    }

private:
    int kind_, number_, dialogSlot_;
    GrAreaGroup area_;
    int model_, width_, plotMode_;
};

}  // namespace

int pagePreviewBitmapCreate() {
    // The bitmap fills the preview's client area, inside its frame.
    const int width = WInfoDialogField(Preview, 3), height = WInfoDialogField(Preview, 4);
    if (width <= 0 || height <= 0) return 0;
    // One slot beyond the program's: its bitmaps keep every number they may use.
    if (GraphicsState.bitmapCount == 0) YYBitmapTableAllocate(kProgramBitmaps);
    GraphicsState.bitmapCount += 1;
    int number = 0;
    WBitmapCreate(number, width, height);
    if (number == 0) GraphicsState.bitmapCount -= 1;
    return number;
}

void pagePreviewBitmapDestroy(int bitmap) {
    if (bitmap <= 0) return;
    WBitmapDestroy(bitmap);
    GraphicsState.bitmapCount -= 1;
}

void YYPagePreview(int bitmap, int orientation, double width, double height) {
    const PageMargins m = YYPageMarginsGet();
    Dialog* dialog = currentDialog();
    if (!dialog) return;
    SavedGraphics saved;
    {
        const vl::OnlyOutput screenOnly(0);
        if (bitmap > 0) {
            IGrSelect(DrawableBitmap, bitmap);
        } else {
            WDialogClearField(Preview);
            IGrSelect(DrawableField, Preview);
        }
        if (!(CurrentDrawable.kind == (bitmap > 0 ? DrawableBitmap : DrawableField))) {
            saved.reselect();
            saved.restore();
            return;
        }
        IGrArea(0, 0, 1, 1);
        IGrUnits(0, 0, 1, 1);
        IGrColourMode(24);  // RGB values
        IGrFillPattern(4);
        IGrColourN(plat::systemColour(plat::SystemColour::Button));
        IGrRectangle(0, 0, 1, 1);
        // A drawable that is not square keeps the page's proportions with an inset.
        const double w = std::max(1, CurrentDrawable.width), h = std::max(1, CurrentDrawable.height);
        const double xi = h < w ? (w - h) / (2 * w) : 0, yi = w < h ? (h - w) / (2 * h) : 0;
        const double s = std::min(width, height), g = std::max(width, height);
        if (g <= 0) {
            saved.reselect();
            saved.restore();
            return;
        }
        double across = s, up = g;
        if (orientation != 1) {
            const double k = (0.5 - yi) * s / g;
            IGrArea(static_cast<float>(0.5 - k + xi), static_cast<float>(yi), static_cast<float>(0.5 + k - xi),
                    static_cast<float>(1 - yi));
        } else {
            const double k = (0.5 - xi) * s / g;
            IGrArea(static_cast<float>(xi), static_cast<float>(0.5 - k + yi), static_cast<float>(1 - xi),
                    static_cast<float>(0.5 + k - yi));
            std::swap(across, up);
        }
        IGrUnits(0, 0, static_cast<float>(across), static_cast<float>(up));
        IGrColourN(0xFFFFFF);
        IGrRectangle(0, 0, static_cast<float>(across), static_cast<float>(up));
        IGrColourN(0);
        IGrLineWidth(1);
        YYGrDeviceMode(0);
        IGrAreaBorder();
        // The margins' rectangle, y counted up from the bottom edge, while they leave a picture.
        if (m[0] + m[2] < across && m[1] + m[3] < up) {
            IGrLineType(1);
            IGrFillPattern(0);
            IGrRectangle(static_cast<float>(m[0]), static_cast<float>(m[3]), static_cast<float>(across - m[2]),
                         static_cast<float>(up - m[1]));
            IGrLineType(0);
        }
    }
    saved.reselect();
    setCurrentDialog(dialog);
    if (bitmap > 0) WDialogPutImage(Preview, bitmap, 3, 0);
    saved.restore();
}

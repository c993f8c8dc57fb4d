/*
 * Turns the stored view matrix into a camera, renders the current model into VIEW3DBITMAP and
 * shows it in the dialog. The steps depend on their order: the window gives the bitmap its size,
 * OpenGL drawing must end before the overlay text goes on, and the overlay must be complete before
 * the bitmap is copied to the picture field. The bitmap's handle stays in VIEW3DSTATE and is
 * replaced at the next call.
 */
#include "view3d/vellisont3dview.h"

#include <string>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

namespace {

constexpr int kDarkBlue = 12517376;  // (0, 0, 191)
constexpr int kBlue = 16711680;      // (0, 0, 255)

// Leading blanks moved to the end, then trailing blanks dropped.
std::string leftAdjusted(std::string_view text) {
    // For an empty or blank text the search gives npos, and substr would throw on that position,
    // so this case returns an empty string first.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(vl::trimmed(text.substr(first)));
}

}  // namespace

void VELLISONT3DVIEW() {
    VIEW3DSTATE_T& v = VIEW3DSTATE;
    // The matrix is stored column by column and addressed from 1: M(1, 4) reads element 12.
    const auto M = [&v](int row, int column) { return v.VIEWMATRIX[4 * (column - 1) + row - 1]; };
    const float D = v.EYEDISTANCE;
    // The eye sits D along the view's z axis from the point looked at; the view's y axis is up.
    float eye[3], target[3], up[3];
    for (int i = 1; i <= 3; ++i) {
        // Row i of the matrix times (0, 0, D, 1). The first two terms add nothing; column 3 gives
        // the viewing direction and column 4 the point looked at.
        eye[i - 1] = M(i, 1) * 0.0f + M(i, 2) * 0.0f + M(i, 3) * D + M(i, 4);
        target[i - 1] = M(i, 4);
        up[i - 1] = M(i, 2);
    }
    W3dViewPoint(eye[0], eye[1], eye[2], target[0], target[1], target[2], up[0], up[1], up[2]);
    // Presets 1 to 3 use a parallel projection, any other value perspective. The second argument
    // follows the eye distance in both cases.
    const bool parallel = v.View3DPreset >= 1 && v.View3DPreset <= 3;
    W3dProjection(parallel ? 0 : 1, D / 6.0f);

    IGrSelect(DrawableWindow, VIEW3DWINDOW);
    const int W = WInfoDrawable(4), H = WInfoDrawable(5);
    // The old bitmap goes before its handle is overwritten, as nothing else here would still refer
    // to it. A handle of 0 means there is none to destroy.
    if (v.VIEW3DBITMAP > 0) WBitmapDestroy(v.VIEW3DBITMAP);
    WBitmapCreate(v.VIEW3DBITMAP, W, H);

    WglSelect(2, v.VIEW3DBITMAP);
    W3dDraw(v.options.CONTOUROPTION == 1 ? 1 : 2);
    WglSelect(0);

    ADDTEXTTOVELLISONT3DVIEW();

    // The dialog is made current first because the field selected next belongs to it.
    WDialogSelect(view3d::Pane);
    IGrSelect(DrawableField, view3d::Picture);
    WBitmapPut(v.VIEW3DBITMAP, 0, 0);
}

void ADDTEXTTOVELLISONT3DVIEW() {
    WindowSelect(VIEW3DWINDOW);
    IGrSelect(DrawableBitmap, VIEW3DSTATE.VIEW3DBITMAP);
    // The area covers the whole bitmap and the units run from 0 to 1, so text positions are
    // fractions that hold at any pane size.
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrColourMode(24);
    IGrColourN(0);
    IGrLineWidth(1);
    IGrAreaBorder();
    IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);

    IGrTextOption(TextOption::SizeMode, 3);
    WGrTextFont(100, TextStyleBit::Bold, 0.011424f, 0.0217632f, "Arial");
    IGrTextAttributes(0, 0.0f);
    IGrColourN(0);
    IGrColourN(kDarkBlue);
    IGrTextOut(0.025f, 0.98f, leftAdjusted(PROGRAMLINE));

    WGrTextFont(100, TextStyleBit::Plain, 0.00952f, 0.018136f, "Arial");
    const std::string when = std::string(vl::trimmed(PROJECTTIME.view())) + " " + std::string(vl::trimmed(PROJECTDATE.view()));
    IGrTextOut(0.025f, 0.96f, when);
    if (RESULTSDISPLAY != 0)
        IGrTextBlock(0.025f, 0.85f, 0.3f, 0.90f, leftAdjusted(VIEW3DSTATE.VIEW3DCAPTION.view()), std::nullopt, 2);

    IGrColourMode(24);
    IGrTextOption(TextOption::SizeMode, 3);
    IGrTextAttributes(0);
    IGrColourN(kBlue);
    // On one line: a path too long for the picture is cut off at its right edge.
    IGrTextOut(0.025f, 0.05f, leftAdjusted(INPUTFILENAME.view()));
}

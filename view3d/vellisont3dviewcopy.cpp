/*
 * Renders the current model with a camera of its own and hands the picture to the clipboard, a
 * viewer window and a bitmap file. The camera takes its rotation from the stored view matrix but
 * aims by the pile extents and half the soil or pile depth. The same picture is then laid out on a
 * second bitmap beside a legend, whose heading and unit follow VIEW3DQUANTITY and whose values
 * come from the caption texts in VIEW3DSTATE.
 */
#include "view3d/vellisont3dviewcopy.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/desktop/clipboard.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglflip.h"
#include "toolkit/graphics3d/opengl/wglselect.h"
#include "view3d/vellisont3dview.h"

namespace {

constexpr int kWhite = 16777215;
constexpr int kLegendBlue = 10485760;  // (0, 0, 160)
constexpr int kViewerMenu = 30003;

void headingFont() { WGrTextFont(100, TextStyleBit::Bold, 0.011424f, 0.02267f, "Arial"); }
void bodyFont() { WGrTextFont(100, TextStyleBit::Plain, 0.00952f, 0.018136f, "Arial"); }

std::string stripped(int k) { return std::string(vl::stripped(VIEW3DSTATE.CAPTIONTEXT(k).view())); }

// Two text columns side by side: the labels' three lines must match the three lines of
// view3dCopyValueLines, or values would stand beside the wrong label.
void extremeBlocks(const char* name, int first, float y1, float y2, const char* unit) {
    IGrTextBlock(0.75f, y1, 0.8f, y2, std::string(name) + "\rPile No\rDepth", 1.2f, 2);
    IGrTextBlock(0.8f, y1, 0.95f, y2, view3dCopyValueLines(first, unit), 1.2f, 2);
}

}  // namespace

// Reads caption texts first, first + 1 and first + 3, so a start of 1 uses 1, 2 and 4, and a start
// of 6 uses 6, 7 and 9. The unit follows the value directly and must bring its own leading blank.
std::string view3dCopyValueLines(int first, const char* unit) {
    return " =  " + stripped(first) + unit + "\r =  " + stripped(first + 1) + "\r =  " + stripped(first + 3) + " m";
}

// The position in the table is the quantity number, so the order of the entries must not change.
View3DLegend view3dCopyLegend(int quantity) {
    static constexpr std::array<View3DLegend, 10> legends = {{
        {"Pile Group Geometry 3D", ""},
        {"Displacement,Uxz", " m"},
        {"Displacement,Ux", " m"},
        {"Displacement,Uz", " m"},
        {"Bending Moment,Mx", " kN.m"},
        {"Bending Moment,Mz", " kN.m"},
        {"Shear Force,Qx", " kN"},
        {"Shear Force,Qz", " kN"},
        {"Soil Reaction,SRx", " kN/m"},
        {"Soil Reaction,SRz", " kN/m"},
    }};
    // Tested before the cast, which would turn a negative number into a huge index.
    if (quantity < 0 || quantity > 9) return {"", ""};
    return legends[static_cast<std::size_t>(quantity)];
}

void VELLISONT3DVIEWCOPY() {
    VIEW3DSTATE_T& v = VIEW3DSTATE;

    // Extents of the pile heads with a margin of two diameters of pile 1's section.
    const int piles = std::clamp(PILEN, 0, MAXPILES);
    float XMIN = std::numeric_limits<float>::max(), XMAX = -XMIN, ZMIN = XMIN, ZMAX = -XMIN;
    for (int i = 1; i <= piles; ++i) {
        XMIN = std::min(XMIN, static_cast<float>(PILEXG(i)));
        XMAX = std::max(XMAX, static_cast<float>(PILEXG(i)));
        ZMIN = std::min(ZMIN, static_cast<float>(PILEZG(i)));
        ZMAX = std::max(ZMAX, static_cast<float>(PILEZG(i)));
    }
    const int section = PILETYPEG(1);
    // The section number is checked before it indexes the table; one out of range gives a margin
    // of 0 instead of a read outside it.
    const float m = section >= 1 && section <= MAXSECTIONS ? static_cast<float>(2.0 * P1SECTION(section)) : 0.0f;
    XMIN -= m;
    XMAX += m;
    ZMIN -= m;
    ZMAX += m;
    float DL = 0.0f;
    // Runs over all MAXPILES entries and not only the piles in use. The result matters for contour
    // option 4 alone.
    for (int i = 1; i <= MAXPILES; ++i) DL = std::max(DL, static_cast<float>(PILELG(i)));

    // The camera: the view matrix's rotation turns (XMAX, ZMIN, 2 D) into the eye and (0, 1, 0)
    // into the up direction.
    const auto R = [&v](int row, int column) { return v.VIEWMATRIX[4 * (column - 1) + row - 1]; };
    // Only the rotation part of the matrix is applied. Without any rotation, XMAX = 5, ZMIN = -3
    // and a distance of 10 put the eye at (5, -3, 20).
    const float XTMP = XMAX, YTMP = ZMIN, ZTMP = 2.0f * v.EYEDISTANCE;
    float eye[3], up[3];
    for (int i = 1; i <= 3; ++i) {
        eye[i - 1] = R(i, 1) * XTMP + R(i, 2) * YTMP + R(i, 3) * ZTMP;
        up[i - 1] = R(i, 2);
    }
    double soil = 0.0;
    for (int k = 1; k <= std::clamp(LAYERNO, 0, MAXLAYERS); ++k) soil += LAYERTHK(k);
    // Aims at half depth: with the pile top at 100, a soil stack of 20 gives level 90, while
    // option 4 with a longest pile of 30 gives 85.
    const float PTL = static_cast<float>(v.options.CONTOUROPTION == 4 ? PILETOPRL - 0.5 * DL : PILETOPRL - 0.5 * soil);
    W3dViewPoint(eye[0], eye[1], eye[2], XMAX + v.TARGETSHIFTX, ZMIN, PTL + v.TARGETSHIFTZ, up[0], up[1], up[2]);
    W3dProjection(1, 1.0f);
    const std::array<float, 3> lx = {XMIN, XMAX, 0.0f}, ly = {ZMIN, ZMAX, 0.0f}, lz = {0.0f, 0.0f, 0.0f};
    W3dLights(lx, ly, lz);

    WindowSelect(VIEW3DWINDOW);
    const int W = WInfoWindow(InfoWindow::DrawableWidth), H = WInfoWindow(InfoWindow::DrawableHeight);
    int picture = 0, sheet = 0;
    WBitmapCreate(picture, W, H);
    WBitmapClear(picture, 0, 0, W, H, kWhite);
    WBitmapCreate(sheet, W, H);

    WglSelect(2, picture, 2);
    W3dDraw(v.options.CONTOUROPTION == 1 ? 1 : 2);
    // The flip has to come while the OpenGL target is still selected; the next call releases it.
    WglFlip();
    WglSelect(0);

    WindowSelect(VIEW3DWINDOW);
    // WBitmapGet reads from the current drawable, so the window is selected first. The clipboard,
    // the viewer, the file and the sheet all use the picture as it stands after this read.
    IGrSelect(DrawableWindow, VIEW3DWINDOW);
    WBitmapGet(picture, 0);

    WClipboardPutBitmap(picture);
    int viewer = 0;
    WindowOpenChild(viewer, {.flags = 1, .menu = kViewerMenu, .title = "Bitmap viewer"});
    WBitmapView(picture, 0, 0, ViewerModeless);
    WClipboardPutBitmap(picture);
    // The name has no folder, so the file goes to the current directory.
    WBitmapSave(picture, "QOVA.BMP");

    // The sheet: the picture on the left three quarters, the legend on the right.
    IGrSelect(DrawableBitmap, sheet);
    // Narrowing the area confines the picture to the left part. It is widened again straight
    // after, so that the frame and the legend can use fractions of the full sheet.
    IGrArea(0.0f, 0.0f, 0.75f, 1.0f);
    WBitmapPut(picture, 2, 0);
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
    IGrColourMode(24);
    IGrColourN(0);
    // The picture is already on the sheet, so the frame is drawn as an outline and does not cover
    // it.
    IGrFillPattern(0);
    IGrLineWidth(1);
    IGrRectangle(0.0f, 0.0f, 1.0f, 1.0f);
    IGrLine(0.75f, 0.0f, 0.75f, 1.0f);
    IGrLine(0.75f, 0.825f, 1.0f, 0.825f);
    IGrTextOption(TextOption::SizeMode, 3);
    headingFont();
    IGrTextAttributes(0, 0.0f);
    IGrColourN(0);
    IGrTextOut(0.75f, 0.98f, "Vellisont");
    bodyFont();
    IGrTextOut(0.75f, 0.96f,
               std::string(vl::trimmed(PROJECTTIME.view())) + " " + std::string(vl::trimmed(PROJECTDATE.view())));
    bodyFont();
    IGrTextOut(0.01f, 0.01f, std::string(vl::stripped(INPUTFILENAME.view())));

    const View3DLegend legend = view3dCopyLegend(VIEW3DQUANTITY);
    // Looks at the first character, which is the terminator in an empty string; a quantity outside
    // the table thus writes neither heading nor values.
    if (*legend.title) {
        IGrColourN(kLegendBlue);
        headingFont();
        IGrTextOut(0.75f, 0.8f, legend.title);
    }
    if (*legend.unit) {
        IGrColourN(0);
        bodyFont();
        // The maximum's captions start at 1 and the minimum's at 6. The two blocks share the edge
        // at 0.7, so a change of one height affects the other.
        extremeBlocks("Max", 1, 0.7f, 0.78f, legend.unit);
        extremeBlocks("Min", 6, 0.62f, 0.7f, legend.unit);
    }

    // The viewer keeps the picture (the toolkit refuses to destroy a bitmap it shows).
    WBitmapDestroy(picture);
    WBitmapDestroy(sheet);
    // Leave a drawing target that exists for whoever draws next.
    WindowSelect(VIEW3DWINDOW);
    IGrSelect(DrawableWindow, VIEW3DWINDOW);
}

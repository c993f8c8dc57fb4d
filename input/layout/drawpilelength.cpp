#include "input/layout/drawpilelength.h"

#include "input/layout/drawpilelayout.h"
#include "input/layout/layoutids.h"
#include "toolkit/base/colour.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

using namespace pilelayout;

namespace {

// The sketch's units follow from one length: x -20..20, y -20..25 with y up.
constexpr float DL = 10, XMINGR = -2 * DL, XMAXGR = 2 * DL, YMINGR = -2 * DL, YMAXGR = 2.5f * DL;
constexpr float DX = (XMAXGR - XMINGR) / 80, DY = (YMAXGR - YMINGR) / 80;
constexpr float Y0 = 15 * DY;                          // the ground line
constexpr float PTOP = 30 * DY, PTOE = -25 * DY;       // the pile's top and toe
constexpr int lineGrey = 208, actionRed = 32;          // palette slots

void polygon(const float (&x)[4], const float (&y)[4]) { IGrPolygonComplex(x, y, 4); }

void closedOutline(const float (&x)[4], const float (&y)[4]) {
    IGrMoveTo(x[3], y[3]);
    for (int k = 0; k < 4; ++k) IGrLineTo(x[k], y[k]);
}

void palette(int slot) {
    IGrColourMode(8);
    IGrColourN(slot);
}

void dot(float x, float y) {
    IGrFillPattern(4);
    IGrCircle(x, y, 0.1f);
}

}  // namespace

void DRAWPILELENGTH() {
    const int soil = IGrRGB(236, 232, 156), pile = IGrRGB(170, 170, 255);
    const int bitmap = pilePictureBitmap();
    WDialogLoad(PileLayoutDialog);
    IGrSelect(DrawableBitmap, bitmap);
    layoutPlanPicture() = {};
    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    IGrUnits(XMINGR, YMINGR, XMAXGR, YMAXGR);

    const float sx[4] = {-35 * DX, -35 * DX, 35 * DX, 35 * DX}, sy[4] = {-32 * DY, Y0, Y0, -32 * DY};
    IGrColourMode(24);
    IGrColourN(soil);
    IGrFillPattern(4);
    polygon(sx, sy);
    palette(lineGrey);
    IGrLineWidth(1);
    IGrLineType(0);
    IGrFillPattern(0);
    closedOutline(sx, sy);

    const float fx[4] = {XMINGR, XMINGR, XMAXGR, XMAXGR}, fy[4] = {YMINGR, YMAXGR, YMAXGR, YMINGR};
    closedOutline(fx, fy);

    const float px[4] = {-DX, -DX, DX, DX}, py[4] = {PTOE, PTOP, PTOP, PTOE};
    IGrColourMode(24);
    IGrColourN(pile);
    IGrFillPattern(4);
    IGrRectangle(-DX, PTOE, DX, PTOP);
    palette(lineGrey);
    IGrLineWidth(1);
    IGrLineType(0);
    closedOutline(px, py);

    IGrLineType(3);
    IGrLine(0, PTOP, 0, PTOE);
    IGrLine(sx[0], Y0, sx[2], Y0);

    WGrTextFont(100, TextStyleBit::Plain, 0.0136f, 0.0850125f, "Arial");
    IGrTextAttributes(std::nullopt, 0.0f);
    // Lateral force: a shaft toward the pile top, its head pointing right.
    IGrLineType(0);
    IGrLine(-5 * DX, PTOP + DY, 4 * DX, PTOP + DY);
    palette(actionRed);
    IGrFillPattern(4);
    IGrTriangle(4 * DX, PTOP + 0.5f * DY, 4 * DX, PTOP + 1.5f * DY, 6 * DX, PTOP + DY);
    IGrTextOut(-16 * DX, PTOP + DY, "Lateral Force");
    // Axial force: down the pile axis onto the top.
    palette(lineGrey);
    IGrLine(0, Y0 + 27 * DY, 0, Y0 + 18 * DY);
    palette(actionRed);
    IGrTriangle(0.5f * DX, Y0 + 18 * DY, 0, Y0 + 16 * DY, -0.5f * DX, Y0 + 18 * DY);
    IGrTextOut(DX, Y0 + 27 * DY, "Axial Force");
    // Bending moment: an open arc about the top, its head at the start pointing down.
    IGrFillPattern(0, 3);
    IGrArc(0, PTOP, 6 * DY, 0, 145);
    IGrFillPattern(4);
    IGrTriangle(6 * DY - 0.5f * DX, PTOP, 6 * DY + 0.5f * DX, PTOP, 6 * DY, PTOP - 2 * DY);
    IGrTextOut(6 * DY, PTOP + 3 * DY, "Bending Moment");

    // The free length right of the pile, the pile length left of it.
    palette(lineGrey);
    IGrLineType(0);
    IGrLine(20 * DX, PTOP, 24 * DX, PTOP);
    IGrLine(22 * DX, PTOP, 22 * DX, Y0);
    dot(22 * DX, PTOP);
    dot(22 * DX, Y0);
    IGrLine(-20 * DX, PTOP, -24 * DX, PTOP);
    IGrLine(-22 * DX, PTOP, -22 * DX, PTOE);
    IGrLine(-20 * DX, PTOE, -24 * DX, PTOE);
    dot(-22 * DX, PTOP);
    dot(-22 * DX, PTOE);

    // The dimension texts in the grey of their lines.
    IGrTextAttributes(std::nullopt, 90.0f);
    IGrTextOut(-24 * DX, 0, "Pile Length, L");
    IGrTextAttributes(std::nullopt, 0.0f);
    IGrTextBlock(23 * DX, Y0 + 0.25f * (PTOP - Y0), 35 * DX, Y0 + 0.75f * (PTOP - Y0), "Free Length Zone (Null)",
                 std::nullopt, 2);

    showPilePicture();
}

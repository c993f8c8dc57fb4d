/*
 * Paints the pile picture straight from the model into the field of the distributed load dialog.
 * DRAWDISTRIBUTEDLOADS selects dialog and field, sets up one Frame in pile lengths with zero at
 * mid-pile, and passes it to the helpers. They paint in layers, so their order matters: soil bands
 * first, then pile and nodes, then the rows' loads, and last the displacement line. The scales for
 * arrows and displacements are worked out once, before drawing, from the largest absolute values
 * stored at the nodes.
 */
#include "input/load/drawdistributedloads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/load/distributedloads.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "model/shownlayercolour.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace d = distributed;

namespace {

constexpr int Outline = 208, PileColour = 160, NodeMarker = 30, LoadedNode = 85, DisplacementColour = 150;
// Enlarges the width and height of the labels together: 8 * 0.01 * 0.136 gives a width of 0.01088.
constexpr float RATIO = 8;

// PL0 is half the pile length and AH a quarter of an element, used as the gap beside labels and
// the half width of arrow heads. The GR limits are the outer frame. With a pile of 20 in 10
// elements PL0 is 10 and AH 0.5; y() puts node 1 at 10, node 6 at 0 and node 11 at -10. NE must be
// at least 1.
struct Frame {
    float PL0, AH, XMINGR, XMAXGR, YMINGR, YMAXGR;
    float y(int node) const { return PL0 - 2 * PL0 * (node - 1) / static_cast<float>(NE); }
};

// Sets the mode with the colour because bands() switches to mode 24 for its layer fills; a palette
// number set on its own would then be taken in the wrong mode.
void palette(int colour) {
    IGrColourMode(8);
    IGrColourN(colour);
}

void labelFont(int justification) {
    WGrTextFont(100, TextStyleBit::Plain, RATIO * 0.01f * 0.136f, RATIO * 0.01f * 0.2267f, "Arial");
    IGrTextAttributes(justification, 0.0f);
}

// The node written with "(I3)", its own leading blanks kept, after two more blanks below 10
// and one more below 100.
std::string nodeText(int j) {
    char text[3];
    IntegerToString(j, text, "(I3)");
    // Node 7 thus gets four blanks before its digit, node 42 two and node 120 none.
    return std::string(j < 10 ? 2 : j < 100 ? 1 : 0, ' ') + std::string(vl::trimmed({text, sizeof text}));
}

std::string number(double value) {
    char text[10];
    IDoubleToString(value, text, "(F10.1)");
    return std::string(vl::stripped({text, sizeof text}));
}

void bands(const Frame& f) {
    const float left = f.XMINGR + 0.025f * f.PL0, right = f.XMAXGR - 0.025f * f.PL0;
    double bottom = 0;
    // Depth adds up from the head. The first band starts and the last one ends 2.5% of PL0 beyond
    // the pile, whatever the last layer's thickness. With PL0 = 10 and layers of 3 and 40, the
    // bands run from 10.25 to 7 and from 7 to -10.25.
    for (int i = 1; i <= LAYERNO; ++i) {
        const float top = i == 1 ? 1.025f * f.PL0 : f.PL0 - static_cast<float>(bottom);
        bottom += LAYERTHK(i);
        const float low = i == LAYERNO ? -1.025f * f.PL0 : f.PL0 - static_cast<float>(bottom);
        IGrColourMode(24);
        IGrColourN(shownLayerColour(i));
        IGrLineWidth(1);
        IGrFillPattern(4, 4, 1);
        const float x[4] = {left, left, right, right}, y[4] = {top, low, low, top};
        IGrPolygonComplex(x, y, 4);
        // The outline follows the fill, which would otherwise cover it.
        palette(Outline);
        IGrLine(left, top, right, top);
        IGrLine(right, top, right, low);
        IGrLine(right, low, left, low);
        IGrLine(left, low, left, top);
    }
}

void pileAndNodes(const Frame& f) {
    palette(PileColour);
    IGrLineType(0);
    IGrLineWidth(3);
    IGrMoveTo(0, f.PL0);
    IGrLineToRel(0, -2 * f.PL0);
    IGrLineWidth(1);
    for (int j = 1; j <= d::nodeCount(); ++j) {
        palette(NodeMarker);
        IGrFillPattern(4);
        IGrCircle(0, f.y(j), 0.0035f * f.PL0);
        palette(Outline);
        labelFont(0);
        IGrTextAttributes(0, 0.0f, std::nullopt, 2);
        IGrTextOut(f.AH, f.y(j), nodeText(j));
    }
}

// A row's arrow from its tail to the pile and its label beyond the tail. A zero shear has no
// arrow; its label stands left of the pile.
void load(const Frame& f, double DEFOR, int n) {
    const double S = d::shear(n), M = d::moment(n);
    if (std::sqrt(S * S + M * M) <= 0.1) return;
    const float y = f.y(n);
    // The largest shear gets an arrow of 0.3 * PL0 and the others a proportional one. With PL0 =
    // 10, DEFOR = 50 and S = -25, DX is -1.5: the arrow runs from x = 1.5 to the pile, and its
    // label starts AH further right. A positive shear comes from the left.
    const float DX = S != 0 && DEFOR > 0 ? static_cast<float>(S / DEFOR) * 0.3f * f.PL0 : 0.0f;
    const float sign = DX < 0 ? -1.0f : 1.0f;
    if (DX != 0) {
        palette(PileColour);
        IGrLineWidth(1);
        IGrLineType(0);
        IGrLine(-DX, y, 0, y);
        const float h = -4 * f.AH * sign;
        IGrMoveTo(0, y);
        IGrLineToRel(h, f.AH);
        IGrMoveTo(0, y);
        IGrLineToRel(h, -f.AH);
    }
    palette(Outline);
    labelFont(S > 0 || DX == 0 ? 2 : 0);
    IGrTextOut(-sign * (std::fabs(DX) + f.AH), y, number(S) + " kN/" + number(M) + " kN.m");
    // Writes the node number again at the same place in another colour, so this must run after
    // pileAndNodes().
    palette(LoadedNode);
    labelFont(0);
    IGrTextOut(f.AH, y, nodeText(n));
}

// Joins the rows in table order and passes over rows without a node. The size is drawn without its
// sign, so the line stays right of the pile. DEF3 must be above zero, which the caller's test
// ensures.
void displacementLine(const Frame& f, double DEF3) {
    bool first = true;
    float px = 0, py = 0;
    for (int r = 1; r <= d::rowCount(); ++r) {
        const int n = d::nodeOfRow(r);
        if (!d::isNode(n)) continue;
        const float x = static_cast<float>(std::fabs(d::displacement(n)) / DEF3) * 0.3f * f.PL0, y = f.y(n);
        palette(DisplacementColour);
        IGrPoint(x, y);
        // The first point has no predecessor; without this test a line would start at (0, 0).
        if (!first) {
            IGrLineType(3);
            IGrLineWidth(1);
            IGrLine(px, py, x, y);
            IGrLineType(0);
        }
        first = false;
        px = x, py = y;
    }
}

}  // namespace

void DRAWDISTRIBUTEDLOADS() {
    WDialogSelect(loads::DistributedTable);
    // Not loaded: the selection has reported it, and drawing on would draw over whatever picture
    // is current.
    if (!findDialogById(loads::DistributedTable)) return;
    IGrSelect(DrawableField, loads::DistributedPicture);
    // NE divides both AH and the node spacing below.
    if (NE < 1) return;
    Frame f{};
    f.PL0 = static_cast<float>(PL / 2);
    f.AH = f.PL0 / (2 * NE);
    double DEFOR = 0, DEF3 = 0;
    // The scales cover the nodes up to MAXDISTRILOADROWS, not just those named by a row.
    for (int n = 1; n <= MAXDISTRILOADROWS; ++n) {
        DEFOR = std::max(DEFOR, std::fabs(d::shear(n)));
        DEF3 = std::max(DEF3, std::fabs(d::displacement(n)));
    }
    const float XMINPG = -f.PL0 / 2, XMAXPG = f.PL0 / 2, YMINPG = -f.PL0, YMAXPG = f.PL0;
    // Widens the pile's range so that it fills 90% of the frame's width and, below, 95% of its
    // height.
    f.XMINGR = XMINPG - (XMAXPG - XMINPG) / 0.9f * 0.05f;
    f.XMAXGR = XMAXPG + (XMAXPG - XMINPG) / 0.9f * 0.05f;
    f.YMINGR = YMINPG - (YMAXPG - YMINPG) / 0.95f * 0.025f;
    f.YMAXGR = YMAXPG + (YMAXPG - YMINPG) / 0.95f * 0.025f;

    IGrArea(0, 0, 1, 1);
    IGrColourDefine(0, IGrRGB(240, 240, 240));
    IGrAreaClear();
    IGrUnits(f.XMINGR, f.YMINGR, f.XMAXGR, f.YMAXGR);
    IPgArea(0.1f, 0.075f, 0.9f, 0.875f);
    IPgUnits(XMINPG, YMINPG, XMAXPG, YMAXPG);

    palette(Outline);
    IGrLineWidth(1);
    IGrLineType(0);
    IGrMoveTo(f.XMINGR, f.YMAXGR);
    IGrLineToRel(0, f.YMINGR - f.YMAXGR);
    IGrLineToRel(f.XMAXGR - f.XMINGR, 0);
    IGrLineToRel(0, f.YMAXGR - f.YMINGR);
    IGrLineToRel(f.XMINGR - f.XMAXGR, 0);

    bands(f);
    pileAndNodes(f);
    for (int r = 1; r <= d::rowCount(); ++r)
        if (const int n = d::nodeOfRow(r); d::isNode(n)) load(f, DEFOR, n);
    if (DEF3 > 0.01) displacementLine(f, DEF3);
}

/*
 * Draws the segments of the pile in a fixed system of user units, so that a pile of whatever
 * length fills the same column. The lengths are summed first to get the scale, then one pass over
 * the segments draws for each its filled box, outline, dimension line and two labels, and the
 * overall dimension follows from the first top and the last bottom. Colour mode and text angle are
 * state that stays set between calls, so each step sets what it needs before it draws.
 */
#include "input/section/drawpilesegment.h"

#include <algorithm>
#include <array>
#include <string>

#include "input/section/sectionids.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace {

constexpr int LineColour = 208;  // palette grey (60, 60, 60)

struct Rgb {
    int r, g, b;
};
// Entry 0 belongs to segment 1; the ten entries match the ten segments the picture can hold.
constexpr std::array<Rgb, 10> SegmentColours = {{{97, 245, 139},
                                                 {30, 228, 246},
                                                 {242, 187, 100},
                                                 {170, 170, 255},
                                                 {244, 112, 72},
                                                 {203, 203, 152},
                                                 {141, 90, 237},
                                                 {252, 90, 241},
                                                 {248, 238, 48},
                                                 {212, 212, 212}}};

// The number routines are given fixed buffers, which are turned into strings at full size; this
// drops the blanks or zero bytes left behind the digits.
std::string trimmedRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

std::string trimmed(std::string s) {
    s = trimmedRight(std::move(s));
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// A length as the picture labels it: "(F6.1)" with its leading blanks, then " m".
std::string lengthText(double metres) {
    // The format fills 6 of the 10 characters: 12.5 becomes "  12.5", and the leading blanks stay
    // in the label.
    char text[10];
    IRealToString(static_cast<float>(metres), text, "(F6.1)");
    return trimmedRight(std::string(text, sizeof text)) + " m";
}

// Both kinds of label; the text size mode in force when the picture is drawn applies.
void segmentFont() { WGrTextFont(100, TextStyleBit::Plain, 0.019890001f, 0.10966612f, "Arial"); }

void linePen() {
    IGrLineType(0);
    IGrLineWidth(1);
    IGrColourN(LineColour);
}

}  // namespace

std::string pileSegmentText(int j) {
    char number[10], value[128];
    IntegerToString(j, number, "(I2)");
    IDoubleToString(SECTIONYIELDMOMENT(j), value, "(F13.1)");
    const bool moment = NONLINEARPILE == 1;
    return "No " + trimmedRight(std::string(number, sizeof number)) + '\r' +
           (moment ? "Moment Capacity" : "Bending Stiffness") + '\r' +
           trimmed(std::string(value, sizeof value)) + (moment ? " (kN.m)" : " (kN.m^2)");
}

int pileSegmentColour(int segment) {
    // A number out of range takes the nearest colour instead of reading past the table: 0 gives
    // the first, 12 the tenth.
    const Rgb& c = SegmentColours[static_cast<std::size_t>(std::clamp(segment, 1, 10) - 1)];
    return IGrRGB(c.r, c.g, c.b);
}

void DRAWPILESEGMENT(int highlighted) {
    if (!findDialogById(section::BendingInputDialog)) return;
    WDialogSelect(section::BendingInputDialog);
    IGrSelect(DrawableField, section::SegmentPicture);

    // The count is trusted only within the segment table's capacity.
    const int NUM = std::clamp(PILESEGNUM, 0, 10);
    // The column is 2 * PL0 = 20 units high, from y = 10 at the head to y = -10 at the toe, and x
    // runs from -5 to 5.
    const float PL0 = 10.0f;
    double PL1 = 0;
    for (int j = 1; j <= NUM; ++j) PL1 += PILESEGLENGTH(j);
    const float XMINPG = -0.5f * PL0, XMAXPG = 0.5f * PL0, YMINPG = -PL0, YMAXPG = PL0;
    // The margins make the drawing 90 % of the width and 95 % of the height: x reaches about 5.56
    // either way and y about 10.53.
    const float XMINGR = XMINPG - (XMAXPG - XMINPG) / 0.9f * 0.05f;
    const float XMAXGR = XMAXPG + (XMAXPG - XMINPG) / 0.9f * 0.05f;
    const float YMINGR = YMINPG - (YMAXPG - YMINPG) / 0.95f * 0.025f;
    const float YMAXGR = YMAXPG + (YMAXPG - YMINPG) / 0.95f * 0.025f;

    IGrArea(0, 0, 1, 1);
    IGrColourDefine(0, IGrRGB(240, 240, 240));
    IGrAreaClear();
    IGrUnits(XMINGR, YMINGR, XMAXGR, YMAXGR);
    IGrColourMode(8);
    linePen();
    // The frame runs from the top left corner down, right, up and back.
    IGrMoveTo(XMINGR, YMAXGR);
    IGrLineToRel(0, YMINGR - YMAXGR);
    IGrLineToRel(XMAXGR - XMINGR, 0);
    IGrLineToRel(0, YMAXGR - YMINGR);
    IGrLineToRel(XMINGR - XMAXGR, 0);

    // Without a length there is no scale: the frame alone.
    if (NUM == 0 || !(PL1 > 0)) return;
    // Units per metre. Segments of 10 m and 15 m give 20 / 25 = 0.8, so the first box spans y = 10
    // to 2 and the second 2 to -10.
    const float RATIO = static_cast<float>((PL0 + PL0) / PL1);

    float YT1 = 0, YBNUM = 0;
    for (int J = 1; J <= NUM; ++J) {
        const double L = PILESEGLENGTH(J);
        double above = 0;
        for (int i = 1; i < J; ++i) above += PILESEGLENGTH(i);
        const float XT = -0.04f * PL0, XB = 0.04f * PL0;
        const float YT = static_cast<float>(0.5 * RATIO * PL1 - RATIO * above);
        const float YB = static_cast<float>(YT - RATIO * L);
        const float height = static_cast<float>(RATIO * L);
        // The top of the first box and the bottom of the last one drawn are kept for the overall
        // dimension line after the loop.
        if (J == 1) YT1 = YT;
        YBNUM = YB;

        // The fill colour is an RGB value, which needs mode 24; the lines use a palette number, so
        // mode 8 must be back before linePen.
        IGrColourMode(24);
        IGrColourN(pileSegmentColour(J));
        if (J == highlighted)
            IGrFillPattern(3, 5, 1);
        else
            IGrFillPattern(4);
        IGrRectangle(XT, YT, XB, YB);

        IGrColourMode(8);
        IGrMoveTo(XT, YT);
        linePen();
        IGrLineToRel(0.08f * PL0, 0);
        IGrLineToRel(0, -height);
        IGrLineToRel(-0.08f * PL0, 0);
        IGrLineToRel(0, height);

        // The segment's dimension line stands at x = 1.5, with ticks from 1 to 2 and a dot at
        // either end.
        IGrMoveTo(0.15f * PL0, YT);
        linePen();
        IGrLineToRel(0, -height);
        IGrMoveTo(0.1f * PL0, YT);
        IGrLineToRel(0.1f * PL0, 0);
        IGrMoveTo(0.1f * PL0, YB);
        IGrLineToRel(0.1f * PL0, 0);
        IGrFillPattern(4);
        IGrCircle(0.15f * PL0, YT, 0.004f * PL0);
        IGrCircle(0.15f * PL0, YB, 0.004f * PL0);

        segmentFont();
        IGrTextAttributes(1, 90.0f);
        IGrTextOut(0.1f * PL0, (YT + YB) / 2, lengthText(L));

        // The length was written upright at 90 degrees; the block beside it needs the angle back
        // at 0.
        IGrTextAttributes(0, 0.0f);
        const float middle = (YT + YB) / 2;
        // The block takes 80 % of the box's height, from 0.45 below its middle to 0.35 above it.
        IGrTextBlock(0.2f * PL0, middle - 0.45f * height, 0.5f * PL0, middle + 0.35f * height, pileSegmentText(J),
                     std::nullopt, 2);
    }

    // The overall dimension line stands left of the column at x = -2 and is PL1 * RATIO = 20 units
    // long.
    IGrMoveTo(-0.2f * PL0, YT1);
    linePen();
    IGrLineToRel(0, static_cast<float>(-PL1 * RATIO));
    IGrMoveTo(-0.25f * PL0, YT1);
    IGrLineToRel(0.1f * PL0, 0);
    IGrMoveTo(-0.25f * PL0, YBNUM);
    IGrLineToRel(0.1f * PL0, 0);
    IGrFillPattern(4);
    IGrCircle(-0.2f * PL0, YT1, 0.005f * PL0);
    IGrCircle(-0.2f * PL0, YBNUM, 0.005f * PL0);

    segmentFont();
    IGrTextAttributes(1, 90.0f);
    // The column is centred on y = 0, so the caption sits at its middle for every length.
    IGrTextOut(-0.25f * PL0, 0, "Pile Length,L=" + lengthText(PL1));
    IGrTextAttributes(1, 0.0f);
}

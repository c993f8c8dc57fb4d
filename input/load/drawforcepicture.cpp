/*
 * Draws a fixed picture of the cap, its axes and the positive load directions from constant
 * tables. The coordinates run from -20 to 20 both ways, and DRAWFORCEPICTURE sets these units
 * after selecting and clearing the field, before the tables are walked. The cap faces come first
 * so that axes, texts and arrows lie over them. The helpers share the graphics state: pen
 * position, colour mode and fill pattern carry over from one call to the next.
 */
#include "input/load/drawforcepicture.h"

#include "input/load/loadids.h"
#include "toolkit/base/colour.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace {

// Serves both as a position and as an offset from the pen; the drawing helpers decide which.
struct Point {
    float x, y;
};

struct Face {
    Point corner[4];
    Point closing;  // from corner 4 back to corner 1
};

struct Axis {
    int colour;
    Point end;
    const char* label;
    Point at;
};

// centre, tip and at are positions, head1 and head2 offsets from the tip. The tip must be placed
// on the ellipse by hand: for Mx, centre 12.5 plus radius 1.5 gives x = 14.
struct Moment {
    int colour;
    Point centre;
    float radius, ratio;
    Point tip, head1, head2;
    const char* label;
    Point at;
};

// start and at are positions, the others offsets. The head has no position of its own: it sits
// where the shaft ends, for Fx at (7.5 + 10, 1) = (17.5, 1).
struct Force {
    int colour;
    Point start, shaft, head1, head2;
    const char* label;
    Point at;
};

// These must stay above the tables that use them, since objects in one source file are initialised
// in the order of their definition.
const int Red = IGrRGB(255, 0, 0), Green = IGrRGB(0, 128, 0), Blue = IGrRGB(0, 0, 191);
const int Black = IGrRGB(0, 0, 0), CapGrey = IGrRGB(192, 192, 192);
constexpr int BorderPalette = 208;

// A changed corner 1 or 4 needs a new closing offset: for the first face 15 - (-5) = 20 across and
// 5 - 5 = 0 up.
constexpr Face Faces[] = {
    {{{15, 5}, {5, -5}, {-15, -5}, {-5, 5}}, {20, 0}},
    {{{-15, -5}, {5, -5}, {5, -7.5f}, {-15, -7.5f}}, {0, 2.5f}},
    {{{15, 5}, {15, 2.5f}, {5, -7.5f}, {5, -5}}, {10, 10}},
};

const Axis Axes[] = {
    {Red, {17.5f, 0}, "X (+)", {17.5f, -2}},
    {Green, {0, 17.5f}, "Y (+)", {2, 17.5f}},
    {Blue, {-12.5f, -12.5f}, "Z (+)", {-14.5f, -14.5f}},
};

const Moment Moments[] = {
    {Red, {12.5f, 0}, 1.5f, 1.75f, {14, 0}, {-0.8f, -1.5f}, {0.4f, -1.5f}, "Mx (+)", {12.5f, -5}},
    {Green, {0, 12.5f}, 3, 0.25f, {0, 11.5f}, {-1.5f, -0.5f}, {-1.5f, 0.5f}, "My (+)", {-6.5f, 12.5f}},
    {Blue, {-5, -5}, 1.5f, 1.75f, {-6.5f, -5}, {-0.4f, 1.75f}, {0.8f, 1.5f}, "Mz (+)", {-9.5f, -3}},
};

const Force Forces[] = {
    {Red, {7.5f, 1}, {10, 0}, {-1.5f, -0.5f}, {-1.5f, 0.5f}, "Fx (+)", {17.5f, 2}},
    {Green, {2, 3.5f}, {0, 11.5f}, {-0.5f, -1.5f}, {0.5f, -1.5f}, "Fy (+)", {5, 12.5f}},
    {Blue, {-1, -3.5f}, {-9.5f, -10}, {0.95f, 2.05f}, {2, 0.75f}, "Fz (+)", {-5.5f, -13}},
};

// Needed after border(), which leaves the palette mode set.
void rgb(int colour) {
    IGrColourMode(24);
    IGrColourN(colour);
}

void label(const char* text, Point at) {
    WGrTextFont(100, TextStyleBit::Plain, 0.024684f, 0.048627f, "Arial");
    IGrTextAttributes(1, 0.0f);
    IGrTextOut(at.x, at.y, text);
}

void border() {
    IGrColourMode(8);
    IGrColourN(BorderPalette);
    IGrLineType(0);
    IGrLineWidth(1);
    IGrMoveTo(-20, -20);
    IGrLineTo(-20, 20);
    IGrLineTo(20, 20);
    IGrLineTo(20, -20);
    IGrLineTo(-20, -20);
}

void face(const Face& f) {
    float x[4], y[4];
    for (int k = 0; k < 4; ++k) x[k] = f.corner[k].x, y[k] = f.corner[k].y;
    rgb(CapGrey);
    IGrFillPattern(4);
    IGrPolygonSimple(x, y, 4);
    // The mode is still 24 from rgb(), so the colour alone is enough.
    IGrColourN(Black);
    IGrPolygon(x, y, 4);
    // Relative to the pen, so it relies on the pen resting at corner 4 after the outline.
    IGrLineToRel(f.closing.x, f.closing.y);
}

void axis(const Axis& a) {
    IGrLineWidth(2);
    rgb(a.colour);
    IGrMoveTo(0, 0);
    IGrLineToRel(a.end.x, a.end.y);
    label(a.label, a.at);
}

void moment(const Moment& m) {
    rgb(m.colour);
    // Pattern 0 leaves the ellipse open; pattern 4 below fills the arrow head.
    IGrFillPattern(0);
    IGrLineWidth(1);
    IGrEllipse(m.centre.x, m.centre.y, m.radius, m.ratio);
    IGrFillPattern(4);
    IGrMoveTo(m.tip.x, m.tip.y);
    IGrTriangleRel(m.head1.x, m.head1.y, m.head2.x, m.head2.y);
    label(m.label, m.at);
}

void force(const Force& f) {
    rgb(f.colour);
    IGrFillPattern(0);
    IGrLineWidth(1);
    IGrMoveTo(f.start.x, f.start.y);
    IGrLineToRel(f.shaft.x, f.shaft.y);
    IGrFillPattern(4);
    IGrTriangleRel(f.head1.x, f.head1.y, f.head2.x, f.head2.y);
    label(f.label, f.at);
}

}  // namespace

void DRAWFORCEPICTURE() {
    // Without the field the drawing would land in whatever was selected before.
    if (!YYDialogFindField(loads::ForcePicture)) return;
    IGrSelect(DrawableField, loads::ForcePicture);
    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    IGrUnits(-20, -20, 20, 20);
    border();
    for (const Face& f : Faces) face(f);
    for (const Axis& a : Axes) axis(a);
    // The axes leave their last colour set, and the cap's texts take a slightly smaller font. The
    // labels that follow set their own font again.
    rgb(Black);
    WGrTextFont(100, TextStyleBit::Plain, 0.02244f, 0.044206f, "Arial");
    IGrTextAttributes(1, 0.0f);
    IGrTextOut(5, 2.5f, "Pile Cap Top");
    IGrTextOut(1.5f, -1.5f, "(0,0,0)");
    for (const Moment& m : Moments) moment(m);
    for (const Force& f : Forces) force(f);
}

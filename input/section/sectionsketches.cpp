/*
 * Draws the explanatory picture of a section shape into the dialog's sketch field.
 * drawSectionSketch turns a shape code into one of eight DRAW functions, each handing a constant
 * Member to drawMember, which clears the field, sets the coordinates and paints background, shape,
 * dimension lines, dots, labels and axes in that order. The geometry is fixed: a section's real
 * dimensions do not reach it. Colour, fill pattern and text attributes are toolkit state that
 * carries over from one call to the next, so the steps depend on their order.
 */
#include "input/section/sectionsketches.h"

#include <cmath>
#include <span>

#include "input/section/sectionids.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"

namespace {

// The sketch's plot range is -20..20 both ways; the graphics units add a margin of 0.1/0.8 of
// it across, 0.075/0.8 below and 0.125/0.8 above, where the dimension labels and title stand.
constexpr float XMINGR = -25.0f, XMAXGR = 25.0f, YMINGR = -23.75f, YMAXGR = 26.25f;
// Scale factors: with 0.5 the octagon's half width is 0.5 * 54 * 0.5 = 13.5, and DX also sets the
// dot radius, 0.4 * 0.5 = 0.2.
constexpr float DX = 0.5f, DY = 0.5f;
constexpr int ICOL = 240;
constexpr int Black = 0, Blue = 16711680, Red = 255;

enum class Shape { Circle, Rectangle, Octagon, HSection, Pipe };

// A dimension line or tick: from a point by an offset.
struct Stroke {
    float x, y, dx, dy;
};
struct Dot {
    float x, y;
};
struct Label {
    const char* text;
    float x, y;
    int colour;
    int justification;
    float angle;
};

struct Member {
    Shape shape;
    std::span<const Stroke> strokes;
    std::span<const Dot> dots;
    std::span<const Label> labels;  // in drawing order, the title among them
    bool turned;                    // axes turned: x down, z to the left
};

// The dimension line spans -13.5 to 13.5, the circle's radius in drawShape, and its end ticks
// reach from 18 to 22. A new radius must be carried over to these strokes and to the dots.
constexpr Stroke CircleStrokes[] = {{-13.5f, 20, 27, 0}, {-13.5f, 18, 0, 4}, {13.5f, 18, 0, 4}};
constexpr Dot CircleDots[] = {{-13.5f, 20}, {13.5f, 20}};
constexpr Stroke PipeStrokes[] = {{-13.5f, 20, 27, 0}, {-13.5f, 18, 0, 4}, {13.5f, 18, 0, 4},
                                  {-12, 0, 24, 0},     {-12, -2, 0, 4},     {12, -2, 0, 4}};
constexpr Dot PipeDots[] = {{-13.5f, 20}, {13.5f, 20}, {-12, 0}, {12, 0}};
constexpr Stroke RectangleStrokes[] = {{-8.5f, 20, 17, 0}, {-8.5f, 18, 0, 4}, {8.5f, 18, 0, 4},
                                       {-15, 15, 4, 0},    {-15, -15, 4, 0},  {-13, -15, 0, 30}};
constexpr Dot RectangleDots[] = {{-8.5f, 20}, {8.5f, 20}, {-13, -15}, {-13, 15}};
// The short strokes measure the flange, from 15 down to 11.5, and the web, from -1.5 to 1.5, so
// they must agree with fillHSectionVertices.
constexpr Stroke HStrokes[] = {{-8.5f, 17.5f, 17, 0}, {-8.5f, 15.5f, 0, 4}, {8.5f, 15.5f, 0, 4},
                               {-11, -15, 0, 30},     {-13, 15, 4, 0},      {-13, -15, 4, 0},
                               {9.5f, 15, 2, 0},      {9.5f, 11.5f, 2, 0},  {10.5f, 15, 0, -3.5f},
                               {-1.5f, 0, 3, 0}};
constexpr Dot HDots[] = {{-8.5f, 17.5f}, {8.5f, 17.5f}, {-11, 15}, {-11, -15},
                         {10.5f, 15},    {10.5f, 11.5f}, {-1.5f, 0}, {1.5f, 0}};

constexpr float TitleY = -21.25f;
constexpr Label CircleLabels[] = {{"Diameter,D", 0, 21.5f, Blue, 1, 0},
                                  {"Circular Cross Section", 0, TitleY, Black, 1, 0}};
constexpr Label GeneralLabels[] = {{"Width,D", 0, 21.5f, Blue, 1, 0},
                                   {"General Cross Section", 0, TitleY, Black, 1, 0}};
constexpr Label PipeLabels[] = {{"Diameter,D1", 0, 21.5f, Blue, 1, 0},
                                {"Diameter,D2", 0, 1.5f, Blue, 1, 0},
                                {"Pipe Cross Section", 0, TitleY, Black, 1, 0}};
constexpr Label OctagonLabels[] = {{"Diameter,D", 0, 21.5f, Blue, 1, 0},
                                   {"Octagonal Section", 0, TitleY, Black, 1, 0}};
constexpr Label RectangleLabels[] = {{"Width,B", 0, 21.5f, Blue, 1, 0},
                                     {"Rectangular Section", 0, TitleY, Black, 1, 0},
                                     {"Height,H", -15, 0, Blue, 1, 90}};
constexpr Label HLabels[] = {{"Width,B", 0, 20, Blue, 1, 0},
                             {"Height,H", -13, 0, Blue, 1, 90},
                             {"H Section", 0, TitleY, Black, 1, 0},
                             {"T", 11, 13, Blue, 0, 0},
                             {"t", 0, 1.5f, Blue, 1, 0}};

constexpr Member Circular{Shape::Circle, CircleStrokes, CircleDots, CircleLabels, false};
constexpr Member General{Shape::Circle, CircleStrokes, CircleDots, GeneralLabels, false};
constexpr Member Pipe{Shape::Pipe, PipeStrokes, PipeDots, PipeLabels, false};
// The octagon is as wide as the circle, 27 units, so the circle's strokes and dots fit it.
constexpr Member Octagonal{Shape::Octagon, CircleStrokes, CircleDots, OctagonLabels, false};
constexpr Member Rectangular{Shape::Rectangle, RectangleStrokes, RectangleDots, RectangleLabels, false};
// Turning changes just the axes: outline, strokes and labels stay those of Rectangular.
constexpr Member Rectangular2{Shape::Rectangle, RectangleStrokes, RectangleDots, RectangleLabels, true};
constexpr Member HSection{Shape::HSection, HStrokes, HDots, HLabels, false};
constexpr Member HSection2{Shape::HSection, HStrokes, HDots, HLabels, true};

// Resetting the attributes matters for the axes: the rectangle's last label leaves the text at 90
// degrees, and the axis letters would otherwise be turned too.
void sketchFont() {
    WGrTextFont(100, TextStyleBit::Plain, 0.0493f, 0.09663087f, "Arial");
    IGrTextAttributes(1, 0.0f);
}

void grey() {
    IGrColourMode(24);
    IGrColourN(IGrRGB(ICOL, ICOL, ICOL));
}

// The shape as the current fill pattern draws it; the pipe's bore is filled white when the
// pattern is solid and outlined otherwise.
void drawShape(Shape shape, bool filling) {
    switch (shape) {
        case Shape::Circle: IGrCircle(0, 0, 13.5f); return;
        case Shape::Rectangle: IGrRectangle(-8.5f, -15, 8.5f, 15); return;
        case Shape::Octagon: {
            float x[8], y[8];
            fillOctagonVertices(x, y);
            IGrPolygonSimple(x, y, 8);
            return;
        }
        case Shape::HSection: {
            float x[12], y[12];
            fillHSectionVertices(x, y);
            IGrPolygonSimple(x, y, 12);
            return;
        }
        case Shape::Pipe:
            // Outer disc first: drawn later it would cover the bore. The filling pass leaves the
            // colour white, so the caller must set its own before drawing on.
            IGrCircle(0, 0, 13.5f);
            if (filling) IGrColourN(IGrRGB(255, 255, 255));
            IGrCircle(0, 0, 12);
            return;
    }
}

void drawAxes(bool turned) {
    IGrColourMode(24);
    IGrColourN(Red);
    IGrMoveTo(0, 0);
    IGrLineToRel(turned ? -17.5f : 17.5f, 0);
    sketchFont();
    if (turned)
        IGrTextOut(-19.5f, 0, "z");
    else
        IGrTextOut(19.5f, 0, "x");
    IGrMoveTo(0, 0);
    IGrLineToRel(0, -18.5f);
    sketchFont();
    IGrTextOut(0, -19, turned ? "x" : "z");
}

void drawMember(const Member& m) {
    IGrSelect(DrawableField, section::SketchField);
    // Without the field the toolkit falls back to the current window: draw nothing there.
    if (WInfoDrawable(1) != DrawableField) return;
    IGrArea(0, 0, 1, 1);
    IGrAreaClear();
    // Field units and plot units agree: 0.1 of the 50-unit width from -25 gives -20, and so does
    // 0.075 of the 50-unit height from -23.75. Change them together.
    IGrUnits(XMINGR, YMINGR, XMAXGR, YMAXGR);
    IPgArea(0.1f, 0.075f, 0.9f, 0.875f);
    IPgUnits(-20, -20, 20, 20);

    // Background and its border.
    grey();
    IGrFillPattern(4);
    IGrRectangle(XMINGR, YMINGR, XMAXGR, YMAXGR);
    IGrLineWidth(2);
    IGrFillPattern(0);
    IGrRectangle(XMINGR, YMINGR, XMAXGR, YMAXGR);

    // The shape is painted twice, solid grey and then outlined in black, since the fill would hide
    // an outline drawn before it.
    grey();
    IGrFillPattern(4);
    drawShape(m.shape, true);
    IGrColourN(Black);
    IGrLineWidth(1);
    IGrFillPattern(0);
    drawShape(m.shape, false);

    for (const Stroke& s : m.strokes) {
        IGrMoveTo(s.x, s.y);
        IGrLineToRel(s.dx, s.dy);
    }
    // Back to solid, as the outline pass left pattern 0 and the dots would come out as rings.
    IGrFillPattern(4);
    for (const Dot& d : m.dots) IGrCircle(d.x, d.y, 0.4f * DX);

    sketchFont();
    for (const Label& l : m.labels) {
        IGrColourN(l.colour);
        IGrTextAttributes(l.justification, l.angle);
        IGrTextOut(l.x, l.y, l.text);
    }
    drawAxes(m.turned);
}

}  // namespace

// Cuts the corners of a 27 by 33.5 box: a = 13.5, b = 16.75 and t, the tangent of 22.5 degrees,
// about 0.414, put the ends of the top edge at x = -5.59 and 5.59. The points run clockwise from
// the upper end of the left side, and the polygon joins them in that order.
void fillOctagonVertices(float x[8], float y[8]) {
    const float PI = 3.1415927f;
    const float a = 0.5f * 54 * DX, b = 0.5f * 67 * DY, t = std::tan(22.5f * PI / 180);
    const float xs[8] = {-a, -a * t, a * t, a, a, a * t, -a * t, -a};
    const float ys[8] = {b * t, b, b, b * t, -b * t, -b, -b, -b * t};
    for (int i = 0; i < 8; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
    }
}

// Walks the outline clockwise from the web's upper left corner, around the top flange, down the
// web's right side and around the bottom flange; the polygon's closing edge is the web's left
// side. Swapped points would make edges cross.
void fillHSectionVertices(float x[12], float y[12]) {
    const float xs[12] = {-1.5f, -8.5f, -8.5f, 8.5f, 8.5f, 1.5f, 1.5f, 8.5f, 8.5f, -8.5f, -8.5f, -1.5f};
    const float ys[12] = {11.5f, 11.5f, 15, 15, 11.5f, 11.5f, -11.5f, -11.5f, -15, -15, -11.5f, -11.5f};
    for (int i = 0; i < 12; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
    }
}

void DRAWCIRCULARSECTION() { drawMember(Circular); }
void DRAWRECTANGULARSECTION() { drawMember(Rectangular); }
void DRAWRECTANGULARSECTION2() { drawMember(Rectangular2); }
void DRAWOCTANGONALSECTION() { drawMember(Octagonal); }
void DRAWHSECTION() { drawMember(HSection); }
void DRAWHSECTION2() { drawMember(HSection2); }
void DRAWPIPESECTION() { drawMember(Pipe); }
void DRAWGENERALSECTION() { drawMember(General); }

// A code outside 1 to 8 returns before drawMember clears the field, so an earlier sketch stays.
void drawSectionSketch(int code) {
    switch (code) {
        case 1: DRAWCIRCULARSECTION(); return;
        case 2: DRAWRECTANGULARSECTION(); return;
        case 3: DRAWOCTANGONALSECTION(); return;
        case 4: DRAWHSECTION(); return;
        case 5: DRAWPIPESECTION(); return;
        // A user-defined section is pictured by the circle's outline, with Width,D as its label.
        case 6: DRAWGENERALSECTION(); return;
        case 7: DRAWRECTANGULARSECTION2(); return;
        case 8: DRAWHSECTION2(); return;
        default: return;
    }
}

// Plot markers: 48 shapes of lines and filled parts about a point.
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// The marker's box about its centre (x, y), user units.
struct Box {
    // hw and hh are half the width and half the height, so the box reaches that far to either side
    // of the centre.
    float x, y, hw, hh;
    float x1() const { return x - hw; }
    float x2() const { return x + hw; }
    float y1() const { return y - hh; }
    float y2() const { return y + hh; }
};

// Lines through the points in turn, closed back to the first.
void closedLines(std::initializer_list<std::pair<float, float>> points) {
    // The last point is joined to the first, so three points give three lines. The lines are drawn
    // one by one and are never filled.
    const auto* first = points.begin();
    for (const auto* p = first; p != points.end(); ++p) {
        const auto* q = p + 1 == points.end() ? first : p + 1;
        IGrLine(p->first, p->second, q->first, q->second);
    }
}

void plus(const Box& b) {
    IGrLine(b.x1(), b.y, b.x2(), b.y);
    IGrLine(b.x, b.y1(), b.x, b.y2());
}
void cross(const Box& b) {
    IGrLine(b.x1(), b.y1(), b.x2(), b.y2());
    IGrLine(b.x1(), b.y2(), b.x2(), b.y1());
}
void square(const Box& b) { closedLines({{b.x1(), b.y1()}, {b.x2(), b.y1()}, {b.x2(), b.y2()}, {b.x1(), b.y2()}}); }
void triangleUp(const Box& b) { closedLines({{b.x1(), b.y1()}, {b.x, b.y2()}, {b.x2(), b.y1()}}); }
void triangleDown(const Box& b) { closedLines({{b.x1(), b.y2()}, {b.x, b.y1()}, {b.x2(), b.y2()}}); }
void diamond(const Box& b) { closedLines({{b.x1(), b.y}, {b.x, b.y2()}, {b.x2(), b.y}, {b.x, b.y1()}}); }
void hexagon(const Box& b) {
    // The flat top and bottom edges take 0.6 of the width: with hw = 10 they run from x - 6 to x +
    // 6, while the side corners lie at the full half width.
    const float s = 0.6f * b.hw;
    closedLines({{b.x1(), b.y}, {b.x - s, b.y2()}, {b.x + s, b.y2()}, {b.x2(), b.y}, {b.x + s, b.y1()}, {b.x - s, b.y1()}});
}
void leftRightEdges(const Box& b) {
    IGrLine(b.x1(), b.y1(), b.x1(), b.y2());
    IGrLine(b.x2(), b.y1(), b.x2(), b.y2());
}
void topBottomEdges(const Box& b) {
    IGrLine(b.x1(), b.y1(), b.x2(), b.y1());
    IGrLine(b.x1(), b.y2(), b.x2(), b.y2());
}

// The corners of the right triangles of types 23 to 26 (outlines 35 to 38).
void rightTriangle(const Box& b, int k, bool solid) {
    // Each row holds three (x, y) pairs. With y upwards, the right angle lies at the bottom right,
    // top left, bottom left and top right for k = 0 to 3; a k outside that range would read past
    // the table.
    const float c[4][6] = {
        {b.x1(), b.y1(), b.x2(), b.y1(), b.x2(), b.y2()},
        {b.x1(), b.y1(), b.x1(), b.y2(), b.x2(), b.y2()},
        {b.x2(), b.y1(), b.x1(), b.y2(), b.x1(), b.y1()},
        {b.x2(), b.y1(), b.x1(), b.y2(), b.x2(), b.y2()},
    };
    const float* p = c[k];
    if (solid) IGrTriangle(p[0], p[1], p[2], p[3], p[4], p[5]);
    else closedLines({{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}});
}

// Filled parts in a fill style of their own, with the outline switch on (the circle outline of
// types 41 to 44 is a circle of style 0).
class FillFor {
public:
    // The whole fill group is saved and put back by the destructor, so the user's fill settings
    // return however the drawing routine is left. Under style 0 the outline switch is what makes
    // the shape appear at all, because shapePasses then fills nothing.
    explicit FillFor(int style) : saved_(GrState.fill) {
        GrState.fill.style = style;
        GrState.fill.outline = 1;
    }
    ~FillFor() { GrState.fill = saved_; }

private:
    GrFillGroup saved_;
};

// Only the half width is used: the circle's height follows from the aspect of the area, so a
// height passed for the marker has no effect on it.
void circleOutline(const Box& b) {
    FillFor f(0);
    IGrCircle(b.x, b.y, b.hw);
}

// Style 4 fills without an outline, as shapePasses draws one only for styles below 3. The local f
// must live until the switch is done, since its end restores the fill state.
void solid(const Box& b, int type) {
    FillFor f(4);
    const float x1 = b.x1(), x2 = b.x2(), y1 = b.y1(), y2 = b.y2(), x = b.x, y = b.y;
    switch (type) {
        case 13: IGrRectangle(x1, y1, x2, y2); break;
        case 14: IGrCircle(x, y, b.hw); break;
        case 15: IGrTriangle(x1, y1, x, y2, x2, y1); break;
        case 16: IGrTriangle(x1, y2, x, y1, x2, y2); break;
        case 17: IGrTriangle(x1, y1, x1, y2, x2, y); break;
        case 18: IGrTriangle(x2, y1, x2, y2, x1, y); break;
        case 19:
            // Two triangles meeting at the centre, one on the top edge and one on the bottom edge;
            // type 20 does the same from the left and right edges.
            IGrTriangle(x1, y2, x2, y2, x, y);
            IGrTriangle(x1, y1, x2, y1, x, y);
            break;
        case 20:
            IGrTriangle(x1, y1, x1, y2, x, y);
            IGrTriangle(x2, y1, x2, y2, x, y);
            break;
        case 21: {
            const float px[] = {x1, x, x2, x}, py[] = {y, y2, y, y1};
            IGrPolygonComplex(px, py, 4);
            break;
        }
        case 22: {
            const float s = 0.6f * b.hw;
            const float px[] = {x1, x - s, x + s, x2, x + s, x - s}, py[] = {y, y2, y2, y, y1, y1};
            IGrPolygonComplex(px, py, 6);
            break;
        }
        // Types 23 to 26 become rows 0 to 3 of the corner table.
        default: rightTriangle(b, type - 23, true); break;
    }
}

}  // namespace

void IGrMarkerShape(float x, float y, int type, std::optional<float> width, std::optional<float> height) {
    if (type < 1 || type > 48) type = 1;
    const GrAreaGroup& a = GrState.area;
    // A given width is halved: 4 makes the marker reach from x - 2 to x + 2. The default factors
    // are already halves, so the full marker is 0.75 of a character wide and 0.676 high.
    const float hw = width ? *width / 2 : 0.375f * a.unitWidth * TextState.charWidth;
    const float hh = height ? *height / 2 : 0.338f * a.unitHeight * TextState.charHeight;
    const Box b{x, y, hw, hh};
    // A marker wholly outside the area is dropped here and the current point stays where it was.
    // One that only touches or partly crosses the border is still drawn.
    if (b.x2() < a.xmin || b.x1() > a.xmax || b.y2() < a.ymin || b.y1() > a.ymax) return;
    switch (type) {
        case 1: plus(b); break;
        case 2: cross(b); break;
        case 3: square(b); break;
        case 4: triangleUp(b); break;
        case 5: triangleDown(b); break;
        case 6: plus(b), square(b); break;
        case 7: plus(b), triangleUp(b); break;
        case 8: plus(b), triangleDown(b); break;
        case 9: cross(b), square(b); break;
        case 10: triangleUp(b), triangleDown(b); break;
        case 11:
            // A pyramid seen from the side: two visible base edges, then the three visible base
            // corners joined to a tip at x - hw / 4 on the top edge.
            IGrLine(b.x1(), b.y1(), x + hw / 2, b.y1());
            IGrLine(x + hw / 2, b.y1(), b.x2(), y - hh / 2);
            IGrLine(b.x1(), b.y1(), x - hw / 4, b.y2());
            IGrLine(x + hw / 2, b.y1(), x - hw / 4, b.y2());
            IGrLine(b.x2(), y - hh / 2, x - hw / 4, b.y2());
            break;
        case 12:
            // A cube: the front face fills the lower left three quarters of the box in each
            // direction, and the other five lines are the visible edges of its top and right
            // faces.
            closedLines({{b.x1(), b.y1()}, {x + hw / 2, b.y1()}, {x + hw / 2, y + hh / 2}, {b.x1(), y + hh / 2}});
            IGrLine(b.x1(), y + hh / 2, x - hw / 2, b.y2());
            IGrLine(x + hw / 2, y + hh / 2, b.x2(), b.y2());
            IGrLine(x + hw / 2, b.y1(), b.x2(), y - hh / 2);
            IGrLine(x - hw / 2, b.y2(), b.x2(), b.y2());
            IGrLine(b.x2(), y - hh / 2, b.x2(), b.y2());
            break;
        case 27: plus(b), cross(b); break;
        case 28: plus(b), cross(b), square(b); break;
        case 29: cross(b), topBottomEdges(b); break;
        case 30: cross(b), leftRightEdges(b); break;
        case 31: closedLines({{b.x1(), b.y1()}, {b.x1(), b.y2()}, {b.x2(), y}}); break;
        case 32: closedLines({{b.x2(), b.y1()}, {b.x2(), b.y2()}, {b.x1(), y}}); break;
        case 33: diamond(b); break;
        case 34: hexagon(b); break;
        // The outlines use the same corner rows as the filled types 23 to 26.
        case 35: case 36: case 37: case 38: rightTriangle(b, type - 35, false); break;
        case 39: plus(b), diamond(b); break;
        case 40: plus(b), hexagon(b); break;
        case 41: circleOutline(b); break;
        case 42: cross(b), circleOutline(b); break;
        case 43: cross(b), circleOutline(b), leftRightEdges(b); break;
        case 44: cross(b), square(b), circleOutline(b); break;
        case 45: cross(b), diamond(b); break;
        case 46: cross(b), hexagon(b); break;
        case 47: cross(b), triangleUp(b); break;
        case 48: cross(b), triangleDown(b); break;
        default: solid(b, type); break;  // 13 to 26
    }
    // The parts move the current point to their own corners, so it is set to the marker's centre
    // last.
    GrState.area.pointX = x, GrState.area.pointY = y;
}

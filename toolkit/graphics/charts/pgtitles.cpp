// The titles of a presentation graph and the border of its plot area.
#include <algorithm>
#include <cmath>

#include "toolkit/base/stringutils.h"
#include "toolkit/graphics/charts/pggraph.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/charts/pgtextsave.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// Draws the titles and the border of the plot area, placed from the plot's corners as
// IPgToGraphics maps them. The public title calls pass their position to YYPgTitleText, which
// limits the character size to the room, picks alignment and offset and writes the text; the x and
// y titles of an oblique graph go to obliqueTitle instead. The size must be limited before the
// offsets are worked out, since they are taken from the resulting character cell.
float cellsOf(std::string_view text) { return YYGrTextWidth(text, 0, static_cast<int>(text.size())); }

// The x and y titles of the oblique box run along its base edges, turned with them and sized to them.
void obliqueTitle(int axis, std::string_view text) {
    const PgStateType& p = PgState;
    const GrAreaGroup& a = GrState.area;
    float o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0, o6 = 0, o7 = 0;
    YYPgObliqueLayout(o1, o2, o3, o4, o5, o6, o7);
    // At least one interval, so that a single value still gives the edge a length.
    const float intervals = axis == 1 ? std::max(p.valuesLess1, 1.0f) : std::max(p.secondLess1, 1.0f);
    const float ex = axis == 1 ? o1 : o2, ey = axis == 1 ? o4 : -o3;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    IPgToGraphics(o6, o7, x1, y1);
    IPgToGraphics(o6 + intervals * ex, o7 + intervals * ey, x2, y2);
    // Angle and length are measured in device units, because x and y user units may differ in
    // scale and would tilt the text wrongly.
    const float dx = (x2 - x1) / a.unitWidth * DeviceArea.width, dy = (y2 - y1) / a.unitHeight * DeviceArea.height;
    const float length = std::hypot(dx, dy);
    if (length <= 0 || a.textAreaWidth <= 0) return;
    YYGrTextAngle(std::atan2(dy, dx) * 57.295776f);
    // The edge as a fraction of the area's width, divided by the text's cells, is the widest
    // character that fits.
    YYPgLimitTextSize(length / a.textAreaWidth / cellsOf(text), 0);
    // Two character heights below the middle of the edge.
    const float drop = 2 * TextState.charHeight * a.textAreaHeight;
    // The edge's direction turned a quarter clockwise: a level edge running right has dy 0 and
    // gives (0, -drop), straight down.
    const float nx = dy / length * drop, ny = -dx / length * drop;
    TextState.alignment = 1;
    IGrTextOut((x1 + x2) / 2 + nx / DeviceArea.width * a.unitWidth, (y1 + y2) / 2 + ny / DeviceArea.height * a.unitHeight,
               text);
}

}  // namespace

void YYPgTitleText(int axis, std::string_view text, std::string_view letters, float position) {
    const std::string_view t = vl::trimmed(text);
    if (t.find_first_not_of(' ') == std::string_view::npos) return;
    const PgStateType& p = PgState;
    const GrAreaGroup& a = GrState.area;
    // Puts the text settings back on each return below, the oblique one included.
    vl::PgTextSave keep;
    TextState.direction = axis == 2 ? 1 : 0;
    if (PgState.oblique && axis != 0) {
        TextState.direction = 0;
        obliqueTitle(axis, t);
        return;
    }
    float px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    IPgToGraphics(p.xmin, p.ymin, px1, py1);
    IPgToGraphics(p.xmax, p.ymax, px2, py2);

    if (axis != 2) {
        YYPgLimitTextSize((p.areaX2 - p.areaX1) / cellsOf(t), 0);
        float x = (px1 + px2) / 2;
        TextState.alignment = 1;
        if (YYCharIndex(letters, 'L')) x = px1, TextState.alignment = 0;
        else if (YYCharIndex(letters, 'R')) x = px2, TextState.alignment = 2;
        const float h = 0.5f * TextState.charHeight * a.unitHeight;
        // The position counts from the area's edge, the stored one from the plot: with ymax 100,
        // the plot's top at 90 and titlePos 0.7, position 0.3 gives y 97. The minimum of half a
        // character height keeps the text from crossing the edge.
        const float y = axis == 0 ? a.ymax - std::max((a.ymax - py2) * position, h)
                                  : a.ymin + std::max((py1 - a.ymin) * position, h);
        IGrTextOut(x, y, t);
        return;
    }

    // 'R' turns the title to read downwards, '9' upwards; with neither the letters stand upright
    // one below the other, and 'R' wins over '9'.
    const float angle = YYCharIndex(letters, 'R') ? 270.0f : YYCharIndex(letters, '9') ? 90.0f : 0.0f;
    float h = 0;
    YYGrTextAngle(angle);
    if (angle == 0) {
        // Stacked letters take one character height each, so the plot's height is shared among
        // them.
        YYPgLimitTextSize((p.areaY2 - p.areaY1) / static_cast<float>(t.size()), 1);
        h = 0.5f * TextState.charWidth * a.unitWidth;
    } else {
        TextState.direction = 0;
        // Character widths count in the area's width, the plot height in its height.
        const float shape = a.textAreaWidth > 0 ? a.textAreaHeight / a.textAreaWidth : 1;
        YYPgLimitTextSize((p.areaY2 - p.areaY1) * shape / cellsOf(t), 0);
        h = 0.5f * TextState.charHeight * shape * a.unitWidth;
    }
    float y = (py1 + py2) / 2;
    TextState.alignment = 1;
    // At 90 degrees the text runs upwards and must end at the top of the plot; otherwise it runs
    // down and starts there.
    if (YYCharIndex(letters, 'T')) y = py2, TextState.alignment = angle == 90 ? 2 : 0;
    else if (YYCharIndex(letters, 'B')) y = py1, TextState.alignment = angle == 90 ? 0 : 2;
    IGrTextOut(a.xmin + std::max((px1 - a.xmin) * position, h), y, t);
}

// The setting is measured from the plot outwards and YYPgTitleText measures from the area's edge,
// hence the 1 minus.
void IPgTitle(std::string_view text, std::string_view letters) { YYPgTitleText(0, text, letters, 1 - PgState.titlePos); }
void IPgXTitle(std::string_view text, std::string_view letters) { YYPgTitleText(1, text, letters, 1 - PgState.xTitlePos); }
void IPgYTitle(std::string_view text, std::string_view letters) { YYPgTitleText(2, text, letters, 1 - PgState.yTitlePos); }

void IPgBorder() {
    float px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    IPgToGraphics(PgState.xmin, PgState.ymin, px1, py1);
    IPgToGraphics(PgState.xmax, PgState.ymax, px2, py2);
    // The fifth point repeats the first to close the outline; the filled form takes only the first
    // four.
    const float x[5] = {px1, px2, px2, px1, px1};
    const float y[5] = {py1, py1, py2, py2, py1};
    // Filled by the fill style in force, else its outline alone.
    if (GrState.fill.style >= 1 && GrState.fill.style <= 4) IGrPolygonSimple(x, y, 4);
    else IGrPolygon(x, y, 5);
}

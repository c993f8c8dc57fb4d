/*
 * Saves and restores drawing settings, moves the graphics area while user coordinates stay in
 * place, and supplies text sizes, character widths and paper sizes. The routines are largely
 * independent but share GrState and TextState. The saved settings live in one file-wide variable,
 * so a save must come before its restore, and a second save replaces the first.
 */
#include "toolkit/graphics/state/grsettings.h"

#include <algorithm>

#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/textwidths.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/grstyles.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// The save fills this struct by position, so the field order must match the list in
// YYGrStateSaveRestore.
struct SavedSettings {
    GrColour previous, current;
    int lineType = 0;
    int direction = 0;
    int fillStyle = 0, fillAngle = 3, fillDensity = 2;
};
SavedSettings saved;

// A row's position is the paper number less one, so reordering rows changes which paper a number
// means.
constexpr PaperSize kPapers[kPaperCount] = {
    {"A0", 2384, 3370},       {"A1", 1684, 2384},       {"A2", 1190, 1684},       {"A3", 842, 1190},
    {"A4", 595, 842},         {"A5", 420, 595},         {"Executive", 522, 756},  {"Legal", 612, 1008},
    {"Letter", 612, 792},     {"Tabloid", 792, 1224},   {"B0", 2837, 4010},       {"B1", 2002, 2837},
    {"B2", 1418, 2002},       {"B3", 1001, 1418},       {"B4", 708, 1001},        {"B5", 499, 708},
    {"B0 (JIS)", 2920, 4127}, {"B1 (JIS)", 2064, 2920}, {"B2 (JIS)", 1460, 2064}, {"B3 (JIS)", 1032, 1460},
    {"B4 (JIS)", 729, 1032},  {"B5 (JIS)", 516, 729},
};

// The user coordinate at drawable fraction f on an axis whose units u1..u2 span the fractions
// f1..f2 (reversed: u1 lies at f2).
float along(float f, float f1, float f2, float u1, float u2, bool reversed) {
    // Needs f2 different from f1. With fractions 0.2..0.6 and units 0..100, f = 0.3 gives 25, or
    // 75 when reversed; an f outside the span extrapolates.
    const double part = reversed ? (static_cast<double>(f2) - f) : (static_cast<double>(f) - f1);
    return static_cast<float>(u1 + part * (static_cast<double>(u2) - u1) / (static_cast<double>(f2) - f1));
}

}  // namespace

void YYGrStateSaveRestore(int mode) {
    GrColourGroup& c = GrState.colours;
    if (mode == 0) {
        saved = {c.previous, c.current, GrState.lines.type, TextState.direction, GrState.fill.style,
                 GrState.fill.angle, GrState.fill.density};
    } else if (mode == 1) {
        // YYGrColourSet moves the current colour to previous, so this order leaves both as saved;
        // the other way round they would end up swapped.
        YYGrColourSet(saved.previous, saved.previous.device, 0);
        YYGrColourSet(saved.current, saved.current.device, 0);
        if (GrState.lines.type != saved.lineType) IGrLineType(saved.lineType);
        TextState.direction = saved.direction;
        GrState.fill.style = saved.fillStyle;
        GrState.fill.angle = saved.fillAngle;
        GrState.fill.density = saved.fillDensity;
    }
}

void YYGrDeviceMode(std::optional<int> mode) {
    GrState.lines.plotMode = mode.value_or(0);
    YYGraphicsOutput(GraphicsElementCode::PlotMode);
}

void YYGrAreaKeepUnits(float x1, float y1, float x2, float y2) {
    GrAreaGroup& a = GrState.area;
    const GrAreaGroup old = a;
    // With the flag set, IGrArea leaves the stored width, height and aspect alone. The old group
    // is copied beforehand because the new units are computed from it.
    a.temporaryArea = 1;
    IGrArea(x1, y1, x2, y2);
    // The area routine may have refused the fractions: the units follow the area it set.
    const float nx1 = a.x1, ny1 = a.y1, nx2 = a.x2, ny2 = a.y2;
    auto ux = [&](float f, bool onY, bool reversed) {
        return onY ? along(f, old.y1, old.y2, old.xmin, old.xmax, reversed) : along(f, old.x1, old.x2, old.xmin, old.xmax, reversed);
    };
    auto uy = [&](float f, bool onX, bool reversed) {
        return onX ? along(f, old.x1, old.x2, old.ymin, old.ymax, reversed) : along(f, old.y1, old.y2, old.ymin, old.ymax, reversed);
    };
    // At 90 and 270 the user x axis runs along the drawable's vertical, so vertical fractions feed
    // the x units; a reversed axis runs against the fractions. Unrotated, units 0..100 over 0..1
    // become 25..75 for a new area of 0.25..0.75.
    switch (old.rotation) {
        case 0: IGrUnits(ux(nx1, false, false), uy(ny1, false, false), ux(nx2, false, false), uy(ny2, false, false)); break;
        case 90: IGrUnits(ux(ny1, true, false), uy(nx2, true, true), ux(ny2, true, false), uy(nx1, true, true)); break;
        case 180: IGrUnits(ux(nx2, false, true), uy(ny2, false, true), ux(nx1, false, true), uy(ny1, false, true)); break;
        case 270: IGrUnits(ux(ny2, true, true), uy(nx1, true, false), ux(ny1, true, true), uy(nx2, true, false)); break;
        default: break;
    }
    a.temporaryArea = 0;
}

void YYGrTextSizeStore(float width, float height) {
    TextStateType& t = TextState;
    t.charWidth = t.requestedWidth = width > 0 ? width : 1.0f / 75;
    t.charHeight = t.requestedHeight = height > 0 ? height : 1.0f / 30;
}

void YYGrTextWidthTable(int code, std::array<float, 96>& table32, std::array<float, 95>& table161) {
    vl::restoreTextWidths(table32, table161, kBuiltInTextWidths, code, CurrentRoutineName.trimmed());
}

// Numbers outside 1..22 go to the nearest end: 0 gives A0 and 30 gives B5 (JIS).
const PaperSize& paperSize(int index) { return kPapers[std::clamp(index, 1, kPaperCount) - 1]; }


/*
 * Stores line type, line widths and fill pattern in GrState, replacing or ignoring values out of
 * range. Line settings are also sent on to the outputs they concern, while the fill pattern is
 * only stored.
 */
#include "toolkit/graphics/state/grstyles.h"

#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"

void IGrLineType(std::optional<int> type) {
    const int t = type.value_or(0);
    GrState.lines.type = t >= 0 && t <= 7 ? t : 0;
    YYGraphicsOutput(GraphicsElementCode::LineType);
    YYGrHardcopyElement(GraphicsElementCode::LineType);
}

// A width that is omitted or not positive changes nothing. Screen and metafile widths share one
// output call, so the kind of the current drawable decides which is sent; both are stored
// regardless.
void IGrLineWidth(std::optional<int> screen, std::optional<int> hardcopy, std::optional<int> metafile) {
    const bool picture = CurrentDrawable.kind == DrawablePicture;
    GrLineGroup& l = GrState.lines;
    if (screen && *screen > 0) {
        l.screenWidth = *screen;
        if (!picture) YYGraphicsOutput(GraphicsElementCode::LineWidth);
    }
    if (hardcopy && *hardcopy > 0) {
        l.hardcopyWidth = *hardcopy;
        outputHooks().hardcopyLineWidth(l.hardcopyWidth);
        YYGrHardcopyElement(GraphicsElementCode::LineWidth);
    }
    if (metafile && *metafile > 0) {
        l.metafileWidth = *metafile;
        if (picture) YYGraphicsOutput(GraphicsElementCode::LineWidth);
    }
}

void IGrFillPattern(int style, std::optional<int> density, std::optional<int> angle) {
    GrFillGroup& f = GrState.fill;
    // A negative style is the same pattern without its outline: -2 gives style 2 with outline 0,
    // whereas 7 gives style 0 with outline 1.
    if (style < -2 || style > 4) {
        f.style = 0;
        f.outline = 1;
    } else {
        f.style = style < 0 ? -style : style;
        f.outline = style >= 0 ? 1 : 0;
    }
    const int d = density.value_or(0), a = angle.value_or(0);
    f.density = d >= 1 && d <= 5 ? d : 2;
    f.angle = a >= 1 && a <= 4 ? a : 3;
}

/*
 * Turns an area given as fractions of the current drawable into pixel rectangles, and outlines or
 * clears that area. IGrArea stores the fractions and passes pixel edges to YYGrDeviceArea, which
 * fills DeviceArea and ClipWindow; YYDeviceViewport then sets ScreenViewport, and YYGrAreaAspect
 * the proportions used for text. The order matters, because later steps read the shared globals
 * filled by earlier ones. The border follows DeviceArea, the clear the whole pixels of ClipWindow.
 */
#include "toolkit/graphics/state/grarea.h"

#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textsizeangle.h"

namespace {
// A NaN fails these comparisons, so it is rejected like a reversed or empty range.
bool validPair(float a, float b) { return a >= 0 && a < 1 && b > 0 && b <= 1 && a < b; }
}  // namespace

void IGrArea(float x1, float y1, float x2, float y2) {
    bool bad = false;
    // Each axis falls back on its own: x 0.8..0.2 becomes 0..1 while a valid y is kept. The error
    // is reported last, when the replacement area is already in force.
    if (!validPair(x1, x2)) x1 = 0, x2 = 1, bad = true;
    if (!validPair(y1, y2)) y1 = 0, y2 = 1, bad = true;
    GrAreaGroup& a = GrState.area;
    a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2;
    const double w = CurrentDrawable.width, h = CurrentDrawable.height;
    YYGrDeviceArea(static_cast<float>(x1 * w), static_cast<float>(y1 * h), static_cast<float>(x2 * w),
                   static_cast<float>(y2 * h));
    if (!GraphicsState.quiet) {
        YYGrHardcopyElement(GraphicsElementCode::Clip);
        // A temporary area leaves width, height and aspect as they were; YYGrAreaKeepUnits relies
        // on this.
        if (!a.temporaryArea) {
            a.width = x2 - x1;
            a.height = y2 - y1;
            YYGrAreaAspect();
        }
    }
    if (bad) YYErrorReport(ToolkitError::BadAreaRange, "IGrArea");
}

void YYGrDeviceArea(float left, float bottom, float right, float top) {
    DeviceAreaType& d = DeviceArea;
    d.left = std::max(left, 0.0f);
    d.bottom = std::max(bottom, 0.0f);
    d.right = std::min(right, GrState.area.drawableWidth);
    d.top = std::min(top, GrState.area.drawableHeight);
    ClipWindowType& c = ClipWindow;
    c.left = d.left - 0.001f;
    c.bottom = d.bottom - 0.001f;
    c.right = d.right + 0.001f;
    c.top = d.top + 0.001f;
    c.ileft = static_cast<int>(d.left);
    c.ibottom = static_cast<int>(d.bottom);
    c.iright = static_cast<int>(d.right);
    c.itop = static_cast<int>(d.top);
    // Both end pixels count, hence the + 1: edges 10.7 and 19.2 give columns 10 to 19, so iwidth
    // is 10 while d.width is 8.5.
    c.iwidth = c.iright - c.ileft + 1;
    c.iheight = c.itop - c.ibottom + 1;
    d.width = d.right - d.left;
    d.height = d.top - d.bottom;
    YYDeviceViewport();
    YYGraphicsOutput(GraphicsElementCode::Clip);
}

void screenViewportOver(int width, int height) {
    const GrAreaGroup& a = GrState.area;
    const double w = width, h = height;
    ScreenViewportType& v = ScreenViewport;
    v.left = std::max(static_cast<float>(a.x1 * w), 0.0f);
    v.bottom = std::max(static_cast<float>(a.y1 * h), 0.0f);
    // Stopping 0.01 short of the size makes the truncation below end on the last pixel: with width
    // 640 and x2 = 1 the edge is 639.99, so iright is 639 and iwidth 640.
    v.right = std::min(static_cast<float>(a.x2 * w), static_cast<float>(w - 0.01));
    v.top = std::min(static_cast<float>(a.y2 * h), static_cast<float>(h - 0.01));
    v.ileft = static_cast<int>(v.left), v.ibottom = static_cast<int>(v.bottom);
    v.iright = static_cast<int>(v.right), v.itop = static_cast<int>(v.top);
    v.width = v.right - v.left;
    v.height = v.top - v.bottom;
    v.iwidth = v.iright - v.ileft + 1;
    v.iheight = v.itop - v.ibottom + 1;
}

void YYDeviceViewport() {
    if (GraphicsState.outputCount <= 0) {
        // Output goes to a hardcopy only: the screen's rectangle from the fractions.
        screenViewportOver(CurrentDrawable.width, CurrentDrawable.height);
        return;
    }
    ScreenViewportType& v = ScreenViewport;
    v.left = DeviceArea.left, v.bottom = DeviceArea.bottom, v.right = DeviceArea.right, v.top = DeviceArea.top;
    v.ileft = ClipWindow.ileft, v.ibottom = ClipWindow.ibottom, v.iright = ClipWindow.iright, v.itop = ClipWindow.itop;
    v.width = v.right - v.left;
    v.height = v.top - v.bottom;
    v.iwidth = v.iright - v.ileft + 1;
    v.iheight = v.itop - v.ibottom + 1;
}

// Needs DeviceArea up to date. At rotation 90 or 270 width and height change places, so an 800 by
// 400 drawable gets aspect 0.5 instead of 2; a hardcopy aspect is taken as it is. If neither
// source is usable, the earlier aspect stays.
void YYGrAreaAspect() {
    GrAreaGroup& a = GrState.area;
    const bool turned = a.rotation == 90 || a.rotation == 270;
    const float w = static_cast<float>(CurrentDrawable.width), h = static_cast<float>(CurrentDrawable.height);
    // Without screen output the picture is drawn for the hardcopy alone, in its device's proportions.
    if (GraphicsState.outputCount <= 0 && GrState.hardcopy.aspect > 0) a.aspect = GrState.hardcopy.aspect;
    else if (w > 0 && h > 0) a.aspect = turned ? h / w : w / h;
    a.textFrameWidth = turned ? a.drawableHeight : a.drawableWidth;
    a.textFrameHeight = turned ? a.drawableWidth : a.drawableHeight;
    a.textAreaWidth = turned ? DeviceArea.height : DeviceArea.width;
    a.textAreaHeight = turned ? DeviceArea.width : DeviceArea.height;
    vl::recomputeTextForArea();
}

void IGrAreaBorder() {
    const DeviceAreaType& d = DeviceArea;
    PolygonWork.allocate(5);
    // The first corner is repeated as the fifth point because an open polyline does not close
    // itself.
    const float xs[5] = {d.left, d.right, d.right, d.left, d.left};
    const float ys[5] = {d.bottom, d.bottom, d.top, d.top, d.bottom};
    for (int i = 0; i < 5; ++i) PolygonWork.x[static_cast<std::size_t>(i)] = xs[i], PolygonWork.y[static_cast<std::size_t>(i)] = ys[i];
    PolygonWork.count = 5;
    ElementCells.countB = 5;
    YYGraphicsOutput(GraphicsElementCode::Polyline);
    YYGrHardcopyElement(GraphicsElementCode::Polyline);
    // The output calls take no points as arguments, so the shared buffer must stay filled until
    // both are done.
    PolygonWork.release();
}

void IGrAreaClear() {
    const ClipWindowType& c = ClipWindow;
    // Pixel numbers are inclusive, so a full 640 by 480 drawable ends at 639 and 479. It is
    // cleared as a whole, without touching the drawing state.
    if (c.ileft == 0 && c.ibottom == 0 && c.iright == CurrentDrawable.width - 1 && c.itop == CurrentDrawable.height - 1) {
        YYGraphicsOutput(GraphicsElementCode::Clear);
        return;
    }
    const int style = GrState.fill.style, mode = GrState.lines.plotMode;
    const GrColour colour = GrState.colours.current;
    // The part is painted as a rectangle with plot mode 0 and device colour 0. Mode and colour are
    // sent again afterwards only if they were changed; the style is put back without an element of
    // its own.
    GrState.fill.style = 4;
    if (mode != 0) {
        GrState.lines.plotMode = 0;
        YYGraphicsOutput(GraphicsElementCode::PlotMode);
    }
    const bool recolour = colour.device != 0;
    if (recolour) {
        GrState.colours.current = {0, GrState.colours.palette[0], 0, 0};
        YYGraphicsOutput(GraphicsElementCode::Colour);
    }
    ElementCells.x[0] = c.ileft, ElementCells.y[0] = c.ibottom;
    ElementCells.x[1] = c.iright, ElementCells.y[1] = c.itop;
    YYGraphicsOutput(GraphicsElementCode::FilledRectangle);
    GrState.fill.style = style;
    if (mode != 0) {
        GrState.lines.plotMode = mode;
        YYGraphicsOutput(GraphicsElementCode::PlotMode);
    }
    if (recolour) {
        GrState.colours.current = colour;
        YYGraphicsOutput(GraphicsElementCode::Colour);
    }
}

// The screen back end's device state: the canvas of the current drawable, colours, the pen with
// its dash patterns, plot modes, the half-tone brush and the device fonts with their text.
#include <cmath>
#include <memory>

#include "platform/desktop/desktop.h"
#include "platform/drawing/surface.h"
#include "toolkit/core/textstylebit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/devicelines.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"

GdiStateType GdiState;

namespace {

struct CanvasHolder {
    std::unique_ptr<plat::Canvas> canvas;
    const plat::Surface* surface = nullptr;
    plat::Canvas* recording = nullptr;
    int recordedPicture = 0;  // the memory picture `recording` records
};
CanvasHolder& holder() {
    static CanvasHolder h;
    return h;
}

constexpr const char* kSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz9 ";

plat::RasterOp rasterOf(int mode) {
    switch (mode) {
        case 1: return plat::RasterOp::Or;
        case 2: return plat::RasterOp::And;
        case 3: return plat::RasterOp::Xor;
        default: return plat::RasterOp::Copy;
    }
}

}  // namespace

plat::Canvas* YYGdiCanvas() {
    plat::Surface* s = CurrentDrawable.context;
    CanvasHolder& h = holder();
    // A recording serves only its own picture: another picture current (one of CGM form, drawn by
    // the picture recorder) has no canvas.
    if (!s) {
        const bool recorded = CurrentDrawable.kind == DrawablePicture && CurrentDrawable.number == h.recordedPicture;
        return recorded ? h.recording : nullptr;
    }
    if (s != h.surface || !h.canvas) {
        // A new device context: pen, raster operation and font are set up on it again (the clip
        // is set only around the calls that clip).
        h.canvas = std::make_unique<plat::Canvas>(*s);
        h.surface = s;
        h.canvas->setPen(GdiState.pen);
        h.canvas->setRasterOp(rasterOf(GdiState.plotMode));
        h.canvas->setFont(GdiState.font);
    }
    return h.canvas.get();
}

void YYGdiUseCanvas(plat::Canvas* canvas, int picture) {
    CanvasHolder& h = holder();
    if (!canvas) {
        if (h.recordedPicture == picture) h.recording = nullptr, h.recordedPicture = 0;
        return;
    }
    h.recording = canvas;
    h.recordedPicture = picture;
    canvas->setPen(GdiState.pen);
    canvas->setRasterOp(rasterOf(GdiState.plotMode));
    canvas->setFont(GdiState.font);
}

void YYGdiForget(const plat::Surface* surface) {
    CanvasHolder& h = holder();
    if (h.surface == surface) h.canvas.reset(), h.surface = nullptr;
}

void YYGdiShow(const plat::Rect& r) {
    if (CurrentDrawable.contextKind == DrawableField && GrState.target.fieldShow) {
        GrState.target.fieldShow(r);
    } else if (CurrentDrawable.contextKind == DrawableWindow) {
        const int n = CurrentDrawable.kind == DrawableWindow ? CurrentDrawable.number : WindowTable.currentWindow;
        if (n >= 0 && n <= kMaxChildWindow && WindowTable.client(n)) WindowTable.client(n)->showArea(r);
    }
}

void YYGdiColour(int, int rgb) {
    // The screen is true colour: the nearest device colour is the colour itself.
    GdiState.previousColour = GdiState.colour;
    GdiState.colour = rgb;
    YYGdiPen();
}

void YYGdiPen() {
    plat::Pen p;
    p.colour = GdiState.colour;
    p.width = GdiState.lineWidth;
    const int type = GdiState.lineType;
    if (type >= 1 && type <= 7) {
        p.style = plat::Pen::Style::Dashed;
        p.dashes = GdiState.dashes[static_cast<std::size_t>(type - 1)];
        p.cap = plat::LineCap::Square;
        p.join = GdiState.join;
    } else if (p.width >= 2) {
        p.cap = GdiState.cap;
        p.join = GdiState.join;
    }
    GdiState.pen = p;
    if (plat::Canvas* c = YYGdiCanvas()) c->setPen(p);
}

void YYGdiLineStyle(int type) {
    static constexpr int kClass[8] = {0, 2, 1, 3, 4, 3, 1, 4};
    GdiState.styleClass = type >= 0 && type <= 7 ? kClass[type] : 0;
    GdiState.lineType = type;
    YYGdiPen();
}

void YYGdiLineWidth(int width) {
    GdiState.lineWidth = width;
    YYGdiScaleDashes();
    YYGdiPen();
}

void YYGdiLineCap(int code) {
    static constexpr plat::LineCap kCaps[3] = {plat::LineCap::Flat, plat::LineCap::Round, plat::LineCap::Square};
    if (code >= 0 && code <= 2) GdiState.cap = kCaps[code];
    YYGdiPen();
}

void YYGdiLineJoin(int code) {
    static constexpr plat::LineJoin kJoins[3] = {plat::LineJoin::Miter, plat::LineJoin::Round, plat::LineJoin::Bevel};
    if (code >= 0 && code <= 2) GdiState.join = kJoins[code];
    YYGdiPen();
}

void YYGdiPlotMode(int mode) {
    if (mode >= 0 && mode <= 3) GdiState.plotMode = mode;
    if (plat::Canvas* c = YYGdiCanvas()) c->setRasterOp(rasterOf(GdiState.plotMode));
}

void YYGdiScaleDashes() {
    // Screen and memory bitmaps share the screen's resolution: the scale is 1. A memory metafile
    // records in its reference device's pixels, so there the patterns grow by that resolution
    // over the screen's. Wide lines widen their gaps by w - 1, which the pen's caps eat back.
    const bool metafile = CurrentDrawable.kind == DrawablePicture;
    scaleDashTables(GdiState.dashes, metafile ? GdiState.metafileDpi : 1, metafile ? DisplayInfo.pixelsPerInch : 1,
                    GdiState.lineWidth);
}

plat::Brush YYGdiHalftoneBrush() {
    plat::Brush b;
    // A metafile keeps no pattern bitmap: the two colours mixed make one solid colour.
    if (CurrentDrawable.kind == DrawablePicture) {
        const int a = GdiState.colour, p = GdiState.previousColour;
        b.colour = ((a & 255) + (p & 255)) / 2 | (((a >> 8 & 255) + (p >> 8 & 255)) / 2) << 8 |
                   (((a >> 16 & 255) + (p >> 16 & 255)) / 2) << 16;
        return b;
    }
    b.style = plat::Brush::Style::Pattern;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            b.pattern[static_cast<std::size_t>(8 * i + j)] = (i + j) % 2 == 0 ? GdiState.colour : GdiState.previousColour;
    return b;
}

// The character set goes unused: the platform's fonts draw any character of the text.
void YYGdiFont(int& width, int& height, int& ascent, int angle, int variant, int style, int, std::string_view face) {
    plat::CanvasFont f;
    switch (variant) {
        case 0: f.face = std::string(face); break;
        case 1: f.face = "Courier New"; break;
        case 2: f.face = "Arial"; break;
        case 3: f.face = "Times New Roman"; break;
        case 4: f.face = "Symbol"; break;
        default: f.face = "MS Shell Dlg"; break;
    }
    if (variant >= 101 && variant <= 103) {
        // The desktop's menu, status-bar and message fonts, each with its own size and weight.
        constexpr plat::SystemFont kinds[] = {plat::SystemFont::Menu, plat::SystemFont::StatusBar,
                                              plat::SystemFont::MessageBox};
        const plat::FontInfo s = plat::systemFont(kinds[variant - 101]);
        f.face = s.face;
        f.height = std::max(1, (s.pointSize * DisplayInfo.pixelsPerInch + 36) / 72);
        f.weight = s.weight;
        f.italic = s.italic;
        f.underline = s.underline;
    } else {
        f.height = std::max(1, height);
        f.width = std::max(0, width);
        f.weight = (style & TextStyleBit::Bold) ? 700 : 400;
        f.italic = (style & TextStyleBit::Italic) != 0;
        f.underline = (style & TextStyleBit::Underline) != 0;
    }
    f.escapement = angle * 10;
    GdiState.font = f;
    plat::Surface scratch(1, 1);
    plat::Canvas measure(scratch);
    plat::Canvas* c = YYGdiCanvas();
    if (!c) c = &measure;
    c->setFont(f);
    const plat::TextMetrics m = c->textMetrics();
    height = m.height;
    ascent = m.ascent;
    width = c->textWidth(kSample);
    GdiState.fontHeight = m.height;
    GdiState.fontAscent = m.ascent;
    GdiState.sampleWidth = width;
    ++GdiState.fontsMade;
}

bool YYGdiDeviceFont(const DeviceFontRequest& r) {
    const std::array<int, 5> key{r.width, r.height, r.angle, r.variant, r.style};
    if (key == GdiState.fontKey && (r.variant != 0 || r.face == GdiState.fontFace)) return false;
    GdiState.fontKey = key;
    GdiState.fontFace = r.face;
    int w = r.width, h = r.height, ascent = 0;
    YYGdiFont(w, h, ascent, r.angle, r.variant, r.style, r.charset, r.face);
    return true;
}

void YYGdiText(int x, int y, int alignment, bool opaque, std::string_view text, int count) {
    plat::Canvas* c = YYGdiCanvas();
    if (!c || count <= 0) return;
    const std::string_view t = text.substr(0, std::min(text.size(), static_cast<std::size_t>(count)));
    c->setTextColour(GdiState.colour);
    c->setBackColour(GdiState.previousColour);
    c->setOpaqueText(opaque);
    const plat::TextAlign a = alignment == 1 ? plat::TextAlign::Center
                              : alignment == 2 ? plat::TextAlign::Right : plat::TextAlign::Left;
    c->text({x, y}, t, a);
    c->setOpaqueText(false);
    const int w = c->textWidth(t), h = std::max(GdiState.fontHeight, 1);
    // A turned text may reach a full text length around its point.
    YYGdiShow({x - w - h, y - w - h, 2 * (w + h) + 1, 2 * (w + h) + 1});
}

void YYGdiTextExtent(int& width, std::string_view text, int count) {
    width = 0;
    plat::Canvas* c = YYGdiCanvas();
    if (!c || count <= 0) return;
    width = c->textWidth(text.substr(0, std::min(text.size(), static_cast<std::size_t>(count))));
}

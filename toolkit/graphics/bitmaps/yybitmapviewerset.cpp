// YYBitmapViewerSet (wbitmapview.h): a bitmap viewer placed on a memory bitmap, with its size
// limits and scroll bars.
#include <algorithm>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/canvas.h"
#include "platform/windows/application.h"
#include "platform/windows/frame.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"

namespace {

// The frame size that shows the whole bitmap: the bitmap as client, with the frame's own parts.
plat::Rect wholeBitmapFrame(const BitmapViewerRecord& r) {
    const plat::Rect outer = YYFrameOuterForClient(r.windowNumber);
    return {0, 0, r.width + outer.width, r.height + outer.height};
}

const MonitorEntry& screen() { return MonitorTable.entries[static_cast<std::size_t>(MonitorTable.primary)]; }

}  // namespace

BitmapViewerRecord* bitmapViewerRecord(int n) {
    WindowRecord* r = n >= 0 && n <= kMaxChildWindow ? windowRecord(n) : nullptr;
    return r && r->kind == KindBitmapViewer ? static_cast<BitmapViewerRecord*>(r) : nullptr;
}

void YYBitmapViewerSet(BitmapViewerRecord& r, int slot, int x, int y, int width, int height) {
    r.slot = slot;
    r.bitmap = memoryBitmap(slot + 1);
    if (r.ownBitmap.get() != r.bitmap) r.ownBitmap.reset();
    r.width = width;
    r.height = height;
    r.fitWidth = r.fitHeight = -999;
    r.dragging = false;
    const int n = r.windowNumber;
    // A pane keeps the size its split window gives it.
    if (splitWindowOfPane(n) < 0 && WindowTable.frame(n)) {
        plat::Frame& f = *WindowTable.frame(n);
        const plat::Rect need = wholeBitmapFrame(r);
        const plat::Rect now = f.geometry();
        const int bar = plat::scrollBarExtent();
        int w = now.width, h = now.height;
        const bool wide = now.width >= need.width, tall = now.height >= need.height;
        if (wide && tall) {
            w = need.width;
            h = need.height;
        } else if (tall) {
            h = std::min(now.height, need.height + bar);  // room for the horizontal bar
        } else if (wide) {
            w = std::min(now.width, need.width + bar);
        }
        if (w != now.width || h != now.height) f.setGeometry({now.x, now.y, w, h});
        if (need.width <= screen().width && need.height <= screen().height) {
            r.fitWidth = need.width;
            r.fitHeight = need.height;
        }
        bitmapViewerSizeLimits(r);
    }
    if (r.view && WindowTable.client(n)) r.view->setGeometry(WindowTable.client(n)->geometry());
    bitmapViewerScrollBars(r, x, y);
}

void bitmapViewerSizeLimits(BitmapViewerRecord& r) {
    plat::Frame* f = WindowTable.frame(r.windowNumber).get();
    if (!f) return;
    const plat::Rect need = wholeBitmapFrame(r), now = f->geometry();
    const int bar = plat::scrollBarExtent();
    // Where the frame shows the bitmap whole in one direction only, the bar that scrolls the
    // other takes room across it; short in both, the whole bitmap needs no bar.
    const bool wide = now.width >= need.width, high = now.height >= need.height;
    int w = need.width + (wide && !high ? bar : 0);
    int h = need.height + (high && !wide ? bar : 0);
    // At most the work area with the frame's two sizing edges, which a maximised frame hides.
    const plat::ScreenInfo s = plat::screenInfo(MonitorTable.primary);
    const int edges = 2 * plat::Frame::borderWidth();
    if (s.workWidth > 0) w = std::min(w, s.workWidth + edges);
    if (s.workHeight > 0) h = std::min(h, s.workHeight + edges);
    const plat::Frame::SizeLimits limits = f->sizeLimits();
    if (limits.maxWidth != w || limits.maxHeight != h) f->setSizeLimits(limits.minWidth, limits.minHeight, w, h);
}

bool bitmapViewerScrollBars(BitmapViewerRecord& r, int x, int y) {
    if (!r.view) return false;
    plat::BitmapView& v = *r.view;
    const plat::Rect g = v.geometry();
    const int bar = plat::scrollBarExtent();
    // A bar shows where the bitmap is larger than the view; it takes room from the other side.
    bool across = r.width > g.width, down = r.height > g.height;
    if (across && !down) down = r.height > g.height - bar;
    if (down && !across) across = r.width > g.width - bar;
    const int clientWidth = std::max(1, g.width - (down ? bar : 0)), clientHeight = std::max(1, g.height - (across ? bar : 0));
    const int h0 = v.scrollPosition(false), v0 = v.scrollPosition(true);
    v.setScrollBar(false, r.width - 1, std::min(clientWidth, r.width), x >= 0 ? x : h0);
    v.setScrollBar(true, r.height - 1, std::min(clientHeight, r.height), y >= 0 ? y : v0);
    return v.scrollPosition(false) != h0 || v.scrollPosition(true) != v0;
}

void bitmapViewerPaint(BitmapViewerRecord& r) {
    if (!r.view) return;
    plat::Surface& image = r.view->surface();
    plat::Canvas c(image);
    const int x = r.view->scrollPosition(false), y = r.view->scrollPosition(true);
    if (image.width() > r.width || image.height() > r.height)
        c.fill({0, 0, image.width(), image.height()}, plat::systemColour(plat::SystemColour::Window));
    if (r.bitmap)
        c.blit(*r.bitmap, {x, y, std::min(image.width(), r.width - x), std::min(image.height(), r.height - y)}, {0, 0});
    r.view->showAll();
}

// YYBitmapViewerProc (wbitmapview.h): the bitmap viewer's events: scrolling, keys, resizing.
#include <algorithm>
#include <climits>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/cursor.h"
#include "platform/windows/keys.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/wcursorshape.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/state/grrefresh.h"

namespace {

constexpr int kFourWayArrow = 6;

int position(const BitmapViewerRecord& r, bool vertical) { return r.view->scrollPosition(vertical); }
// Half the visible width or height: the page step of the viewer.
int halfPage(const BitmapViewerRecord& r, bool vertical) {
    // The surface is the visible area, not the bitmap: 301 pixels high gives a step of 150. At
    // least 1, so that a tiny view still scrolls and the wheel's limits stay in order.
    const plat::Surface& s = r.view->surface();
    return std::max(1, (vertical ? s.height() : s.width()) / 2);
}

// Scrolls to the positions (the bars keep them in range); a change is shown at once and told to
// the program.
void scrollTo(BitmapViewerRecord& r, int x, int y) {
    // bitmapViewerScrollBars takes a negative position as "keep", so without the lower limit of 0
    // a step past the top or left edge would not reach the edge. When nothing moved, there is
    // neither a repaint nor a message.
    if (!bitmapViewerScrollBars(r, std::max(0, x), std::max(0, y))) return;
    bitmapViewerPaint(r);
    YYMessageTranslate(BitmapScrolled, 0, 0, position(r, false), position(r, true), r.windowNumber);
}

void scrollBy(BitmapViewerRecord& r, bool vertical, int step) {
    const int x = position(r, false), y = position(r, true);
    scrollTo(r, vertical ? x : x + step, vertical ? y + step : y);
}

// The event's id is 0 for the vertical bar; its x holds the action and its y the thumb's position.
void scrollBar(BitmapViewerRecord& r, const plat::Event& e) {
    const bool vertical = e.id == 0;
    switch (e.x) {
        case plat::ScrollLineUp: scrollBy(r, vertical, -1); break;
        case plat::ScrollLineDown: scrollBy(r, vertical, 1); break;
        case plat::ScrollPageUp: scrollBy(r, vertical, -halfPage(r, vertical)); break;
        case plat::ScrollPageDown: scrollBy(r, vertical, halfPage(r, vertical)); break;
        case plat::ScrollThumbPosition:
            scrollTo(r, vertical ? position(r, false) : e.y, vertical ? e.y : position(r, true));
            break;
        default: break;  // dragging the thumb alone does not scroll
    }
}

// The scrolling keys; false for any other key.
bool scrollKey(BitmapViewerRecord& r, const plat::Event& e) {
    using namespace plat::key;
    const bool ctrl = e.modifiers & ControlModifier;
    const int x = position(r, false), y = position(r, true);
    // With Ctrl the target is an absolute position, so INT_MAX goes straight to scrollTo; as a
    // step in scrollBy it could overflow. A scrolling key counts as used even at the edge, where
    // nothing moves.
    switch (e.key) {
        case Left: scrollBy(r, false, -1); return true;
        case Right: scrollBy(r, false, 1); return true;
        case Up: scrollBy(r, true, -1); return true;
        case Down: scrollBy(r, true, 1); return true;
        case PageUp: ctrl ? scrollTo(r, x, 0) : scrollBy(r, true, -halfPage(r, true)); return true;
        case PageDown: ctrl ? scrollTo(r, x, INT_MAX) : scrollBy(r, true, halfPage(r, true)); return true;
        case Home: ctrl ? scrollTo(r, 0, y) : scrollBy(r, false, -halfPage(r, false)); return true;
        case End: ctrl ? scrollTo(r, INT_MAX, y) : scrollBy(r, false, halfPage(r, false)); return true;
        default: return false;
    }
}

void wheel(BitmapViewerRecord& r, const plat::Event& e) {
    const int half = halfPage(r, true);
    // A positive delta scrolls up, by half a page at most: with half = 100, a delta of 120 gives a
    // step of -100.
    scrollBy(r, true, -std::clamp(e.delta, -half, half));
}

// A button press the viewer does not use for scrolling: the program hears of it.
void buttonMessage(int n, const plat::Event& e) {
    // A double click counts as a plain button press unless the program has enabled double-click
    // messages. If the resulting type is disabled too, nothing is stored, but the window is still
    // raised.
    const int type = e.kind == plat::EventKind::MouseDoubleClick && MessageEnabled[MouseDoubleClick] ? MouseDoubleClick
                                                                                                     : MouseButtonDown;
    if (MessageEnabled[type])
        YYMessageStore(type, e.button, YYMouseKeyState(e.buttons, e.modifiers), 2, -1, e.x, e.y, n, IOsInfo(15));
    YYWindowRaiseFrame(n);
}

void toClient(int n, const plat::Event& e) {
    if (!WindowTable.client(n)) return;
    YYClientWindowProc(*WindowTable.client(n), e);
    // Keys and mouse input the client's rules turned into a message still come from the viewer:
    // their positions are taken in the bitmap, moved by the scroll positions.
    const int t = MessageSlot.type;
    // Button presses are not in this list because buttonMessage stores them itself, with the same
    // 2. The window is compared so that a message for another window stays as it is.
    if (MessageSlot.ready && MessageSlot.window == n && (t == KeyPressed || t == MouseButtonUp || t == MouseMove))
        MessageSlot.value3 = 2;
}

// The window core lets go of the viewer: a modal use ends, the window's own procedure and client
// come back.
void releaseViewer(int n, BitmapViewerRecord& r) {
    // The hold is ended only while this record is still the table's entry for the window, and the
    // mark is cleared first, so a repeated release does not end it twice.
    if (WindowTable.record(n).get() == &r && r.modalUse == 3) {
        r.modalUse = 0;
        YYWindowModalRelease(n);
    }
    if (plat::Frame* f = WindowTable.frame(n).get()) {
        f->setHandler(YYFrameWindowProc);
        const plat::Frame::SizeLimits l = f->sizeLimits();
        // The minimum sizes stay; the maximum sizes came from the bitmap and must not outlast the
        // viewer.
        f->setSizeLimits(l.minWidth, l.minHeight, 0, 0);
    }
    // mainControl points at the view without owning it, so it is cleared before the view is
    // destroyed.
    r.mainControl = nullptr;
    r.view.reset();
}

}  // namespace

void YYBitmapViewerProc(plat::Widget& source, const plat::Event& e) {
    const int n = source.tag();
    BitmapViewerRecord* r = bitmapViewerRecord(n);
    // Events from a view the record no longer holds are dropped.
    if (!r || r->view.get() != &source) return;
    // A modal viewer scrolls by keys and dragging whatever its flags say.
    const bool keys = (r->flags & ViewerKeyScrolling) || r->mode == ViewerModal;
    const bool drags = (r->flags & ViewerDragScrolling) || r->mode == ViewerModal;
    switch (e.kind) {
        case plat::EventKind::Paint: bitmapViewerPaint(*r); return;
        case plat::EventKind::Resize:
            // Without new positions the old ones are kept, but a larger view can push them back: a
            // bitmap 1000 high, scrolled to 600, has at most 300 rows above a view 700 high. The
            // repaint follows in either case, as the surface has changed size.
            if (bitmapViewerScrollBars(*r))
                YYMessageTranslate(BitmapScrolled, 0, 0, position(*r, false), position(*r, true), n);
            bitmapViewerPaint(*r);
            return;
        case plat::EventKind::Scrolled: scrollBar(*r, e); return;
        case plat::EventKind::KeyDown:
            if (keys && scrollKey(*r, e)) return;
            // A modal viewer drops the keys it does not use; a modeless one lets the client's
            // rules handle them.
            if (r->mode != ViewerModal) toClient(n, e);
            return;
        case plat::EventKind::Wheel: wheel(*r, e); return;
        case plat::EventKind::MouseDown: case plat::EventKind::MouseDoubleClick:
            if (drags && e.button == 1) {
                r->dragging = true;
                // Each move is worked out from this starting point, not from the previous move, so
                // reaching an edge loses no distance.
                r->dragFrom = {e.x, e.y};
                r->dragX = position(*r, false);
                r->dragY = position(*r, true);
                plat::setWidgetCursor(source, kFourWayArrow);
                return;
            }
            buttonMessage(n, e);
            return;
        case plat::EventKind::MouseMove:
            // The bitmap follows the mouse: a drag from x 100 at position 40 to x 70 gives 40 +
            // 100 - 70 = 70.
            if (r->dragging) return scrollTo(*r, r->dragX + r->dragFrom.x - e.x, r->dragY + r->dragFrom.y - e.y);
            toClient(n, e);
            return;
        case plat::EventKind::MouseUp:
            if (r->dragging && e.button == 1) {
                r->dragging = false;
                YYClientCursor(n);
                return;
            }
            toClient(n, e);
            return;
        case plat::EventKind::FocusIn: toClient(n, e); return;
        default: return;
    }
}

void YYBitmapViewerFrameProc(plat::Widget& frame, const plat::Event& e) {
    const int n = windowOfWidget(&frame);
    BitmapViewerRecord* r = bitmapViewerRecord(n);
    if (!r || !r->view) return YYFrameWindowProc(frame, e);
    switch (e.kind) {
        case plat::EventKind::Resize: case plat::EventKind::StateChange:
            // The order matters: the usual procedure handles the new size first, then the limits
            // are taken from the frame and the view is fitted to the client's geometry.
            YYFrameWindowProc(frame, e);
            bitmapViewerSizeLimits(*r);
            if (WindowTable.client(n)) r->view->setGeometry(WindowTable.client(n)->geometry());
            return;
        // Keys reach YYBitmapViewerProc only through the view, so the frame passes the focus on.
        case plat::EventKind::FocusIn: r->view->setFocus(); return;
        default: YYFrameWindowProc(frame, e); return;
    }
}

int YYBitmapViewerInfo(int window, int code) {
    const BitmapViewerRecord* r = bitmapViewerRecord(window);
    if (!r || !r->view) return 0;
    switch (code) {
        // Code 3 answers the bitmap's number, 0 for slot -1; codes 4 and 5 answer the horizontal
        // and vertical positions.
        case 3: return r->slot + 1;
        case 4: return position(*r, false);
        case 5: return position(*r, true);
        case 101: {
            // A bitmap lower than the view counts with its own height: 200 in a view of 300 gives
            // a page of 200.
            const int page = std::min(r->view->surface().height(), r->height);
            return position(*r, true) + page + (r->view->scrollBarShown(false) ? plat::scrollBarExtent() : 0);
        }
        default: return 0;
    }
}

// The record is left without a view, a state in which the frame procedure falls back to
// YYFrameWindowProc and YYBitmapViewerInfo answers 0.
void BitmapViewerRecord::release(int n) { releaseViewer(n, *this); }

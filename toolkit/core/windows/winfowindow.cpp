/*
 * Answers queries about the current window's state, size and position, and finds the window that
 * holds a widget. WInfoWindow chooses the answer by code; its position codes go through
 * YYWindowRect, directly or by way of YYWindowNormalRect, which adds the client size. These two
 * work in pixels and report the parent, so that WInfoWindow can convert a position to the parent's
 * units. They give zeros when the current window is not open.
 */
#include "toolkit/core/windows/winfowindow.h"

#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

bool isOpen(int n) { return n >= 0 && n <= WindowTable.highestWindow && WindowTable.frame(n) != nullptr; }

// Counts the windows around window n, 0 for a top-level one. The bound on d ends the walk even if
// the parent numbers formed a ring.
int depth(int n) {
    int d = 0;
    for (int m = WindowTable.parentWindow(n); m >= 0 && d <= kMaxChildWindow; m = WindowTable.parentWindow(m)) ++d;
    return d;
}

// A window's position or size, in WindowUnits of its parent when it has one.
void inParentUnits(int isChild, int parent, int& first, int& second) {
    if (isChild && parent >= 0) pixelsToUnitsOf(parent, first, second);
}

}  // namespace

int windowHolding(const plat::Widget& w) {
    int found = -1;
    // Clients of nested windows can both contain the widget, so the deepest wins: window 2 inside
    // top-level window 1 has depth 1 against 0. At equal depth the lower number stays.
    for (int m = 0; m <= WindowTable.highestWindow; ++m)
        if (WindowTable.client(m) && WindowTable.client(m)->contains(w) && (found < 0 || depth(m) > depth(found)))
            found = m;
    return found;
}

int topLevelWindowHolding(const plat::Widget& w) {
    int n = windowOfWidget(&w);
    if (n < 0) n = windowHolding(w);
    // Climbs the parent numbers to the window that has none; guard limits the climb as in depth.
    for (int guard = 0; n >= 0 && WindowTable.parentWindow(n) >= 0 && guard <= kMaxChildWindow; ++guard)
        n = WindowTable.parentWindow(n);
    return n;
}

void pixelsToUnitsOf(int n, int& x, int& y) {
    // For a window that is not open x and y keep their pixel values.
    if (!isOpen(n)) return;
    // WindowUnits are those of the drawable's size; the drawable itself is left alone, so a
    // query changes neither the current window nor the graphics area.
    const plat::Rect c = WindowTable.client(n)->geometry();
    const int keptWidth = CurrentDrawable.width, keptHeight = CurrentDrawable.height;
    CurrentDrawable.width = c.width;
    CurrentDrawable.height = c.height;
    YYPixelsToUnits(x, y, x, y);
    CurrentDrawable.width = keptWidth;
    CurrentDrawable.height = keptHeight;
}

void YYWindowRect(int what, int& first, int& second, int& isChild, int& parent) {
    first = second = isChild = parent = 0;
    plat::Rect r;
    if (what == 0 || what == 1) {
        const int n = WindowTable.currentWindow;
        if (!isOpen(n)) return;
        const plat::Frame& f = *WindowTable.frame(n);
        // The state the frame holds, hidden too: a hidden minimised window answers its restored place.
        r = f.heldState() == plat::ShowState::Minimized ? f.normalGeometry() : f.geometry();
        if (WindowTable.parentWindow(n) >= 0) {
            isChild = 1;
            parent = WindowTable.parentWindow(n);
        }
    } else {
        const plat::Widget* d = DialogTable.currentSlot > 0 ? dialogHooks().widget(DialogTable.currentSlot) : nullptr;
        if (!d) return;
        r = d->geometry();
        if (dialogHooks().info(10) != 1) {
            isChild = 1;
            // A child dialog can still report parent -1, either because info(10) is 3 or because
            // no client contains it. Callers must test the parent as well as isChild before
            // converting.
            parent = dialogHooks().info(10) == 3 ? -1 : windowHolding(*d);
        }
    }
    const bool position = what == 0 || what == 2;
    first = position ? r.x : r.width;
    second = position ? r.y : r.height;
}

void YYWindowNormalRect(int& width, int& height, int& left, int& top, int& isChild, int& parent) {
    width = height = 0;
    YYWindowRect(0, left, top, isChild, parent);
    const int n = WindowTable.currentWindow;
    if (!isOpen(n)) return;
    const plat::Frame& f = *WindowTable.frame(n);
    const plat::Rect client = WindowTable.client(n)->geometry();
    // A window opened hidden and maximised has the maximised client already; it answers the one
    // it returns to.
    if (f.heldState() == plat::ShowState::Maximized) {
        const plat::Rect normal = f.normalGeometry(), now = f.geometry();
        // The frame's borders and bars are taken as the difference between frame and client now,
        // then subtracted from the restored frame. A maximised frame 1936 wide with a client of
        // 1920 loses 16, so a normal width of 816 gives 800.
        width = normal.width - (now.width - client.width);
        height = normal.height - (now.height - client.height);
        // Replaces the position from YYWindowRect, which for a maximised frame is the maximised
        // one.
        left = normal.x;
        top = normal.y;
        return;
    }
    // A minimised frame leaves its client as it was.
    width = client.width;
    height = client.height;
}

void YYWindowScrollInfo(int window, int code, int& result) {
    result = 0;
    if (!isOpen(window)) return;
    const WindowRecord* r = windowRecord(window);
    // Windows of other kinds, plain ones included, leave result at 0.
    if (!r || r->kind != KindBitmapViewer) return;
    result = graphicsHooks().viewerInfo(window, code);
}

int WInfoWindow(int code) {
    const int n = WindowTable.currentWindow;
    int value = 0, first = 0, second = 0, isChild = 0, parent = 0, width = 0, height = 0;
    switch (code) {
        case 1: return CurrentDrawable.width;
        case 2: return CurrentDrawable.height;
        case 3: return isOpen(n) ? WindowTable.windowFlags(n) : 0;
        case 4: return n;
        case 5: case 6:
            YYWindowRect(0, first, second, isChild, parent);
            inParentUnits(isChild, parent, first, second);
            return code == 5 ? first : second;
        case 11: case 12: case 13: case 14:
            YYWindowNormalRect(width, height, first, second, isChild, parent);
            // Sizes return here, before the conversion, and so stay in pixels; only the position
            // is turned into the parent's units.
            if (code == 11) return width;
            if (code == 12) return height;
            inParentUnits(isChild, parent, first, second);
            return code == 13 ? first : second;
        case 7: case 8: case 9: case 10: case 15: case 18:
            YYWindowInfo(code, value);
            return value;
        case 16: return CurrentDrawable.mainWindowOpen ? 1 : 0;
        default: return 0;
    }
}

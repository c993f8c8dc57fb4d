/*
 * Keeps the current window and the current drawable in step, and does the placing, raising, naming
 * and querying that start from the current window. Selecting goes through YYWindowSelectDC, which
 * checks the number and sets the drawing context, and then YYDrawableResize, which renews the
 * graphics area for the new size. YYWindowPlace works in client pixels on whatever window is
 * current, so WindowSizePos first turns units into pixels by selecting the containing window for a
 * moment. Callers that need another window placed must make it current and put the old one back.
 */
#include "toolkit/core/windows/windowselect.h"

#include <cmath>

#include "platform/windows/application.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

CommonDialogOffsetType CommonDialogOffset;

namespace {
// The upper bound is the highest window in use, so a newly made window counts as open only once
// that number has been recomputed.
bool isOpen(int n) { return n >= 0 && n <= WindowTable.highestWindow && WindowTable.frame(n) != nullptr; }
}  // namespace

// On a bad number just error is set: the size, the current window and the drawing context stay as
// they were.
void YYWindowSelectDC(int n, int& width, int& height, int& error) {
    if (!isOpen(n) || !WindowTable.client(n)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    WindowTable.currentWindow = n;
    plat::Client& c = *WindowTable.client(n);
    // A context of another kind is left in place: the current window changes while drawing goes on
    // where it was.
    if (CurrentDrawable.contextKind == 0 || CurrentDrawable.contextKind == 1) {
        CurrentDrawable.contextKind = 1;
        CurrentDrawable.context = &c.surface();
    }
    const plat::Rect g = c.geometry();
    width = g.width;
    height = g.height;
    error = 0;
}

void YYWindowSelect(int n, int quiet) {
    int w = 0, h = 0, error = 0;
    YYWindowSelectDC(n, w, h, error);
    if (error) {
        YYErrorReport(error, "YYWindowSelect");
        return;
    }
    CurrentDrawable.windowNumber = n;
    CurrentDrawable.width = w;
    CurrentDrawable.height = h;
    // The number must be set before YYDrawableResize, which ignores a call that does not name the
    // current drawable. While output goes to a drawable of another kind, that call therefore does
    // nothing.
    if (CurrentDrawable.kind == DrawableWindow) CurrentDrawable.number = n;
    GraphicsState.quiet = quiet;
    YYDrawableResize(DrawableWindow, n, w, h);
    // The flag is lent for the resize alone and ends at 0, whatever it held before.
    GraphicsState.quiet = 0;
    YYMenuWindowSelect(n, -1, error);
}

void WindowSelect(int n) { YYWindowSelect(n, GraphicsState.quiet); }

void YYDrawableResize(int kind, int number, int width, int height) {
    if (kind != CurrentDrawable.kind || number != CurrentDrawable.number) return;
    CurrentDrawable.width = width;
    CurrentDrawable.height = height;
    if (GraphicsState.outputCount > 0) {
        if (GraphicsState.hardcopyOpenCount > 0 && !GraphicsState.quiet)
            graphicsHooks().hardcopyResized();
        graphicsHooks().reapplyArea();
    } else {
        graphicsHooks().deviceViewport();
        // With no output begun yet, the count is raised to 1 just while the clip element is sent,
        // and then goes back to 0.
        GraphicsState.outputCount = 1;
        graphicsHooks().screenElement(GraphicsElementCode::Clip);
        GraphicsState.outputCount = 0;
    }
}

void YYPixelsToUnits(int px, int py, int& ux, int& uy) {
    const int w = CurrentDrawable.width, h = CurrentDrawable.height;
    // The pixel's centre is converted, not its edge. In a drawable 100 wide, pixel 0 gives 0.5 *
    // 9999 / 100, cut to 49, and pixel 99 gives 9949. A drawable of one pixel or none gives 0,
    // which also avoids a division by zero.
    ux = w > 1 ? static_cast<int>(std::trunc((px + 0.5) * 9999.0 / w)) : 0;
    uy = h > 1 ? static_cast<int>(std::trunc((py + 0.5) * 9999.0 / h)) : 0;
}

void YYUnitsToPixels(int ux, int uy, int& px, int& py) {
    // Unit 9999 falls on the last pixel: at width 100, 9999 gives 99 and 5000 gives 49, the
    // fraction being dropped.
    px = (CurrentDrawable.width - 1) * ux / 9999;
    py = (CurrentDrawable.height - 1) * uy / 9999;
}

int YYParentWindowNumber() {
    const int n = WindowTable.currentWindow;
    return isOpen(n) ? WindowTable.parentWindow(n) : -1;
}

void WindowSizePos(const WindowSizePosArgs& a) {
    const int start = WindowTable.currentWindow;
    const int p = YYParentWindowNumber();
    // An absent argument keeps this marker all the way into YYWindowPlace. That is why the scaling
    // below touches just the arguments that were given.
    int x = a.x.value_or(-999999), y = a.y.value_or(-999999);
    int width = a.width.value_or(-999999), height = a.height.value_or(-999999);
    if (p != -1) {
        // Inside another window the arguments are WindowUnits of its client.
        YYWindowSelect(p, 1);
        // Positions scale by one less than the extent and sizes by the whole of it. In a client
        // 500 wide, 9999 as x is pixel 499, the last one, while 9999 as width is 500, the full
        // client.
        const int W = CurrentDrawable.width, H = CurrentDrawable.height;
        if (a.x) x = *a.x * (W - 1) / 9999;
        if (a.y) y = *a.y * (H - 1) / 9999;
        if (a.width) width = *a.width * W / 9999;
        if (a.height) height = *a.height * H / 9999;
        // The window to be placed is made current again, because YYWindowPlace acts on the current
        // one.
        YYWindowSelect(start, 1);
    }
    int cw = 0, ch = 0;
    YYWindowPlace(x, y, width, height, a.state.value_or(-1), cw, ch);
    CurrentDrawable.width = cw;
    CurrentDrawable.height = ch;
    YYDrawableResize(DrawableWindow, WindowTable.currentWindow, cw, ch);
}

// One of three ways is taken. A pane of a split moves the bar and ignores x, y and state; a
// minimised or maximised state changes the restored geometry; otherwise the frame itself is moved
// and sized. With no window open the returned size is 0 by 0.
void YYWindowPlace(int x, int y, int width, int height, int state, int& clientWidth, int& clientHeight) {
    const int n = WindowTable.currentWindow;
    clientWidth = clientHeight = 0;
    if (!isOpen(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    plat::Client& c = *WindowTable.client(n);
    const plat::ShowState present = f.showState();
    if (state == -1) {
        // A hidden window keeps "hidden", also one held maximised: taken as maximised, a call that
        // keeps the state would show it.
        state = present == plat::ShowState::Minimized ? 0 : present == plat::ShowState::Maximized ? 2
                : present == plat::ShowState::Hidden ? 3 : 1;
    }
    const bool special = present == plat::ShowState::Minimized || present == plat::ShowState::Maximized;
    // A minimised or maximised frame's own rectangle says nothing of its restored size, so the
    // normal one is the base for values that are kept.
    const plat::Rect outer = special ? f.normalGeometry() : f.geometry();
    const plat::Rect client = c.geometry();
    const int extraW = f.geometry().width - client.width, extraH = f.geometry().height - client.height;
    int presentCW = client.width, presentCH = client.height;
    // A maximised window's present size is its restored one; a minimised one keeps its client.
    if (present == plat::ShowState::Maximized) {
        // If the maximised frame is 1920 wide and its client 1904, the surround is 16; a restored
        // frame of 800 then stands for a client of 784.
        presentCW = outer.width - extraW;
        presentCH = outer.height - extraH;
    }
    if (DialogWindowRecord* r = dialogRecord(n)) {
        plat::Widget* d = r->mainControl;
        if (!d || !dialogHooks().resizable(d)) {
            width = height = -999999;  // a dialog without a resizing control keeps its size
        } else {
            // The minimum is lowered where the request needs it and is not raised. With a frame of
            // 416 around a client of 400, asking for 300 brings a minimum of 416 down to 316.
            if (width != -999999) r->minFrameWidth = std::min(r->minFrameWidth, outer.width + width - presentCW);
            if (height != -999999) r->minFrameHeight = std::min(r->minFrameHeight, outer.height + height - presentCH);
            YYDialogWindowLimits(n);  // so that the frame may take the size asked for
        }
    }
    if (x == -999999) x = outer.x;
    if (y == -999999) y = outer.y;
    if (width == -999999) width = presentCW;
    if (height == -999999) height = presentCH;
    // The size asked for is the client's, so what surrounds the client is added to get the
    // frame's.
    const plat::Rect around = YYFrameOuterForClient(n);
    const int outerW = width + around.width, outerH = height + around.height;

    SplitRecord* split = splitRecord(n);
    if (split) {
        // The mark stays set until the new geometry is in place. The size limits dropped here are
        // set again by YYSplitFrameLimits at the end.
        split->resizing = true;
        if (f.isTopLevel()) f.setSizeLimits(0, 0, 0, 0);  // the toolkit's own sizing is not limited
    }
    const int s = splitWindowOfPane(n);
    if (s >= 0) {
        // A pane changes its size by moving the bar between the panes.
        SplitRecord& q = *splitRecord(s);
        plat::Splitter& bar = *q.splitter;
        const plat::Rect area = WindowTable.client(s)->geometry();
        const plat::Rect b = bar.geometry();
        const bool above = q.splitFlags & SplitAbove;
        int at = 0;
        // Pane 1 starts at the near edge, so the bar goes where its outer size ends. For pane 2 it
        // is counted back from the far edge: in an area of 600 with a bar of 6, an outer width of
        // 200 puts it at 394.
        if (n == q.pane1) at = above ? outerH : outerW;
        else at = (above ? area.height - outerH : area.width - outerW) - plat::Splitter::thickness();
        q.dragAnchor = 0;
        YYSplitterMove(s, above ? plat::Point{b.x, at} : plat::Point{at, b.y});
        q.dragAnchor = -999;
    } else if (state == 0 || state == 2) {
        // The restored rectangle is stored before the state is shown, so that a later restore
        // brings the new place and size.
        f.setNormalGeometry({x, y, outerW, outerH});
        f.show(state == 0 ? plat::ShowState::Minimized : plat::ShowState::Maximized, state == 2);
    } else {
        if (state != 3) {
            if (DialogWindowRecord* r = dialogRecord(n)) {
                const int slot = dialogHooks().find(r->dialogId);
                if (slot > 0) {
                    // The show hook works on the current dialog slot, so the slot is lent to this
                    // dialog and then given back.
                    const int keep = DialogTable.currentSlot;
                    DialogTable.currentSlot = slot;
                    int error = 0;
                    dialogHooks().show(0, 0, DialogModeless, 0, 1, error);
                    DialogTable.currentSlot = keep;
                }
            }
        }
        // The frame returns to normal first; otherwise the new rectangle would be applied to a
        // minimised or maximised frame.
        if (present == plat::ShowState::Minimized || present == plat::ShowState::Maximized)
            f.show(plat::ShowState::Normal, false);
        f.setGeometry({x, y, outerW, outerH});
        YYFrameLayout(n);
        if (state == 3) f.show(plat::ShowState::Hidden, false);
        else if (!f.isShownToParent()) f.show(plat::ShowState::Normal, false);
    }
    if (split) {
        split->resizing = false;
        YYSplitFrameLimits(n);
    }
    // The size is read back, not assumed, because limits or the clamped bar may have given less or
    // more than was asked.
    const plat::Rect now = c.geometry();
    clientWidth = now.width;
    clientHeight = now.height;
}

void WindowRaise(int n) {
    // The last error is put back after a raise that worked, so the selection inside leaves no
    // trace in it.
    const int kept = WInfoError(InfoError::LastError);
    WindowSelect(n);
    const int selected = WInfoError(InfoError::LastError);
    if (selected == ToolkitError::BadWindowHandle) {
        YYLastErrorSet(ToolkitError::BadWindowHandle);
        return;
    }
    YYWindowRaiseBody();
    YYLastErrorSet(kept);
}

void YYWindowRaiseBody() {
    const int n = WindowTable.currentWindow;
    if (!isOpen(n)) return;
    // The chain of frames from the outermost in.
    int chain[kMaxChildWindow + 1];
    int count = 0;
    // Collected from the window outwards and walked in reverse below, so that a containing frame
    // is raised and shown before what lies in it. The bound on count keeps the walk within the
    // array.
    for (int m = n; m >= 0 && count <= kMaxChildWindow; m = WindowTable.parentWindow(m)) chain[count++] = m;
    for (int k = count - 1; k >= 0; --k) {
        plat::Frame& f = *WindowTable.frame(chain[k]);
        f.raise();
        if (!f.isShownToParent()) f.show(f.heldState(), false);
    }
    plat::Frame& f = *WindowTable.frame(n);
    // The window is enabled even if it was opened disabled during a modal use, since it is about
    // to take the focus.
    f.setEnabled(true);
    WindowRecord* r = windowRecord(n);
    if (r && r->kind != KindSplit && r->mainControl) r->mainControl->setFocus();
    else if (WindowTable.client(n)) WindowTable.client(n)->setFocus();
    YYWindowActivate(&f);
}

void YYWindowTitleSet(int icon, int titlePresent, int& error, std::string_view title) {
    error = 0;
    const int n = WindowTable.currentWindow;
    if (!isOpen(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    // The title is set before the icon is looked up, so it stays changed when the icon is not
    // found.
    if (titlePresent) f.setTitle(std::string(vl::platformText(title)));
    if (icon == -1) return;
    const res::Icon* i = icon == 0 ? res::findIcon("icon1") : res::findIcon(icon);
    if (!i) {
        error = ToolkitError::BadImageId;
        return;
    }
    f.setIcon(i);
}

void WindowTitle(std::optional<std::string_view> title, std::optional<int> icon) {
    int error = 0;
    YYWindowTitleSet(icon.value_or(-1), title ? 1 : 0, error, title.value_or(std::string_view{}));
    if (error) YYErrorReport(error, "WindowTitle");
}

int YYWindowNumber(const plat::Widget* h) {
    // The test of h matters: a null widget would otherwise match a window that has no client.
    for (int n = 0; h && n <= WindowTable.highestWindow; ++n)
        if (WindowTable.frame(n) && (WindowTable.frame(n).get() == h || WindowTable.client(n).get() == h)) return n;
    // A bitmap viewer's child, which shows the bitmap over the client, names its window too.
    for (int n = 1; h && n <= WindowTable.highestWindow; ++n)
        if (const WindowRecord* r = WindowTable.record(n).get(); r && r->kind == KindBitmapViewer && r->mainControl == h)
            return n;
    return -1;
}

void YYWindowActivate(plat::Widget* h) {
    const int owner = windowOfWidget(h);
    // The focus moves just when h is the frame or client itself. For a widget deeper inside, the
    // active look alone changes.
    if (owner >= 0 && h && (h == WindowTable.frame(owner).get() || h == WindowTable.client(owner).get())) {
        if (WindowTable.client(owner)) WindowTable.client(owner)->setFocus();
    }
    YYWindowActiveLook(h);
}

void YYWindowActiveLook(plat::Widget* h) {
    // Children draw their caption active exactly when h is their frame or lies inside it (a
    // dialog inside a child window too); a dialog exactly when it is h.
    for (int i = 1; i <= WindowTable.highestWindow; ++i)
        if (plat::Frame* f = WindowTable.frame(i).get()) f->setActiveLook(h && f->contains(*h));
    if (dialogHooks().drawActive) dialogHooks().drawActive(h);
}

void YYClientToScreen(int number, int dialogFlag, int& x, int& y) {
    plat::Widget* reference = nullptr;
    if (dialogFlag == 1) {
        const int slot = dialogHooks().find(number);
        reference = slot > 0 ? dialogHooks().widget(slot) : nullptr;
    } else if (number < 0) {
        plat::Widget* d = DialogTable.activeModeless;
        // With an active dialog the search starts from -1, and the dialog itself serves as
        // reference if it is no window's main control. Without one, window 0 is the reference.
        int w = d ? -1 : 0;
        for (int n = 0; n <= WindowTable.highestWindow && d; ++n)
            if (DialogWindowRecord* r = dialogRecord(n); r && r->mainControl == d) w = n;
        if (w >= 0) {
            // Before the main window opens there is nothing to walk (nor to refer to).
            while (isOpen(w) && WindowTable.parentWindow(w) >= 0) w = WindowTable.parentWindow(w);
            reference = WindowTable.client(w).get();
        } else {
            reference = d;
        }
    } else if (isOpen(number)) {
        reference = WindowTable.client(number).get();
    }
    // With nothing to refer to, x and y come back unchanged.
    if (!reference) return;
    const plat::Point g = reference->mapToGlobal({x, y});
    x = g.x;
    y = g.y;
}

void YYCommonDialogOffset(int x, int y) {
    CommonDialogOffset.x = x;
    CommonDialogOffset.y = y;
}

int YYMonitorOfPoint(int x, int y) {
    for (int k = 0; k < MonitorTable.count; ++k) {
        const MonitorEntry& m = MonitorTable.entries[static_cast<std::size_t>(k)];
        // The far edges are left out, so adjoining monitors do not share a pixel: if the first
        // covers 0 to 1919, x = 1920 belongs to the next. A point on none of them gets the primary
        // monitor.
        if (x >= m.left && x < m.left + m.width && y >= m.top && y < m.top + m.height) return k + 1;
    }
    return MonitorTable.primary + 1;
}

void YYWindowInfo(int code, int& value) {
    // The free child-window numbers do not depend on a current window: 50 before the first opens.
    if (code == 15) {
        int free = 0;
        for (int i = 1; i <= kMaxChildWindow; ++i) free += WindowTable.frame(i) ? 0 : 1;
        value = free;
        return;
    }
    const int n = WindowTable.currentWindow;
    if (!isOpen(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    switch (code) {
        case 7: case 8: {
            const plat::Point o = WindowTable.client(n)->mapToGlobal({0, 0});
            value = code == 7 ? o.x : o.y;
            break;
        }
        case 9:
            switch (f.showState()) {
                case plat::ShowState::Minimized: value = 0; break;
                case plat::ShowState::Maximized: value = 2; break;
                case plat::ShowState::Hidden: value = 3; break;
                // A window in the normal state that is not visible answers as hidden.
                case plat::ShowState::Normal: value = f.isVisible() ? 1 : 3; break;
            }
            break;
        case 10: value = windowRecord(n) ? windowRecord(n)->kind : 0; break;
        case 17: value = dialogRecord(n) ? dialogRecord(n)->resourceId : 0; break;
        case 18: value = YYWindowMonitor(WindowTable.client(n).get()) + 1; break;
        default: break;
    }
}

void YYCursorPosition(int x, int y, int flag) {
    // The current window and the one last selected for drawing can differ, so the flag decides
    // whose client the point is measured in.
    const int n = flag == 1 ? WindowTable.currentWindow : CurrentDrawable.windowNumber;
    if (!isOpen(n)) return;
    const plat::Point g = WindowTable.client(n)->mapToGlobal({x, y});
    plat::setCursorPosition(g.x, g.y);
}

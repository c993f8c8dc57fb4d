/*
 * Divides a window into two panes with a bar between them, and ties dialogs to windows.
 * YYSplitWindowCreate checks everything that stops a split, enters the record, makes both panes,
 * places them and then attaches their dialogs. Afterwards size1 and size2 hold the panes' client
 * extents along the split: YYSplitterMove renews them, while YYSplitLayout reads them to share out
 * a new size. YYWindowAttachDialog serves both a pane being made and an existing window. Panes may
 * themselves be split, so the questions about fixed sizes and closing recurse.
 */
#include "toolkit/core/windows/windowsplit.h"

#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowopening.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Along the split: heights of panes above each other, widths of panes side by side.
struct Axis {
    bool above;
    int along(const plat::Rect& r) const { return above ? r.height : r.width; }
    int start(const plat::Rect& r) const { return above ? r.y : r.x; }
    // A rectangle from along-start s of length l that spans the whole client across.
    plat::Rect span(const plat::Rect& client, int s, int l) const {
        // In a client of 400 by 300, start 100 and length 50 give {0, 100, 400, 50} for panes
        // above each other and {100, 0, 50, 300} for panes side by side.
        return above ? plat::Rect{0, s, client.width, l} : plat::Rect{s, 0, l, client.height};
    }
};

// The whole difference between the pane's outer and client size, for use when a client must come
// out at an exact extent.
int nonClientAlong(int pane, const Axis& a) {
    const plat::Rect extra = YYFrameOuterForClient(pane);
    return a.above ? extra.height : extra.width;
}

// The frame's own border, caption and menu bar along the split; its toolbars and status bar
// lie inside the frame's client area.
int frameEdgesAlong(int pane, const Axis& a) {
    const plat::Margins m = WindowTable.frame(pane)->nonClient();
    return a.above ? m.top + m.bottom : m.left + m.right;
}

int clientAlong(int pane, const Axis& a) {
    return WindowTable.client(pane) ? a.along(WindowTable.client(pane)->geometry()) : 0;
}

void placePane(int pane, const plat::Rect& r) {
    WindowTable.frame(pane)->setGeometry(r);
    YYFrameLayout(pane);
}

void updateDraggable(SplitRecord& q) {
    const int direction = (q.splitFlags & SplitAbove) ? 1 : 0;
    // One fixed pane is enough to lock the bar, since moving it changes both panes.
    if (q.splitter) q.splitter->setDraggable(!YYSplitPaneFixed(q, 0, direction) && !YYSplitPaneFixed(q, 1, direction));
}

}  // namespace

// Direction 1 asks about the height and 0 about the width. A pane's own fixed flag counts just in
// the direction its split runs. A pane that is itself a split is asked through its two panes.
int YYSplitPaneFixed(const SplitRecord& q, int pane, int direction) {
    const bool runsAlong = ((q.splitFlags & SplitAbove) != 0) == (direction == 1);
    const int flags = pane == 0 ? q.paneFlags1 : q.paneFlags2;
    if (runsAlong && (flags & FlagFixedSize)) return 1;
    const SplitRecord* r = splitRecord(pane == 0 ? q.pane1 : q.pane2);
    if (!r) return 0;
    const bool ownAlong = ((r->splitFlags & SplitAbove) != 0) == (direction == 1);
    const int a = YYSplitPaneFixed(*r, 0, direction), b = YYSplitPaneFixed(*r, 1, direction);
    // Along the inner split one free pane can take up the change, so both must be fixed and the
    // split not proportional. Across it both panes share the extent, so one fixed pane fixes the
    // whole.
    if (ownAlong) return (!(r->splitFlags & SplitProportional) && a && b) ? 1 : 0;
    return (a || b) ? 1 : 0;
}

void YYSplitLayout(int n) {
    SplitRecord* q = splitRecord(n);
    // While a split is still being built it has no bar, and a layout asked for then does nothing.
    if (!q || !q->splitter || !WindowTable.frame(q->pane1) || !WindowTable.frame(q->pane2)) return;
    const Axis ax{(q->splitFlags & SplitAbove) != 0};
    const plat::Rect R = WindowTable.client(n)->geometry();
    const plat::Rect A = WindowTable.frame(q->pane1)->geometry(), B = WindowTable.frame(q->pane2)->geometry();
    const int T = plat::Splitter::thickness();
    const int total = ax.along(R);
    const int extra1 = frameEdgesAlong(q->pane1, ax), extra2 = frameEdgesAlong(q->pane2, ax);
    int start1 = ax.start(A), len1 = ax.along(A);
    if (q->splitFlags & SplitProportional) {
        // The frame edges and the bar are taken off before the rest is shared by client size. With
        // a total of 626, edges of 10 on each pane, a bar of 6 and sizes of 1 to 2, the space is
        // 600 and pane 1 gets 200 + 10. The stored sizes are left alone, so rounding does not
        // build up over repeated resizing.
        const int space = total - extra1 - extra2 - T;
        // At least 1, to keep the division below from dividing by zero.
        const int sum = std::max(1, q->size1 + q->size2);
        len1 = space * q->size1 / sum + extra1;
    } else if ((q->splitFlags & SplitSizeIsPane2) || YYSplitPaneFixed(*q, 1, ax.above ? 1 : 0)) {
        // Pane 2 keeps its size at the far edge, pane 1 takes the rest.
        len1 = total - ax.along(B) - T - start1;
    }
    // Otherwise pane 1 keeps its size and pane 2 takes the change.
    len1 = std::max(0, len1);
    // Everything after pane 1 is placed from this point, so pixels lost in rounding go to pane 2.
    // If pane 2 kept more than there is room for, pane 1 is down to length 0 by now.
    const int barAt = start1 + len1;
    placePane(q->pane1, ax.span(R, start1, len1));
    q->splitter->setGeometry(ax.span(R, barAt, T));
    placePane(q->pane2, ax.span(R, barAt + T, std::max(0, total - barAt - T)));
}

// Limits are taken from the frame's present size, so this must run after the panes have been
// placed. Just a top-level frame is limited.
void YYSplitFrameLimits(int n) {
    SplitRecord* q = splitRecord(n);
    if (!q || !WindowTable.frame(n) || !WindowTable.frame(n)->isTopLevel()) return;
    const bool above = q->splitFlags & SplitAbove, proportional = q->splitFlags & SplitProportional;
    // Across the split one fixed pane is enough to fix the frame; along it both must be fixed and
    // the split not proportional, as a free pane would take the change.
    const bool widthFixed = above ? (YYSplitPaneFixed(*q, 0, 0) || YYSplitPaneFixed(*q, 1, 0))
                                  : (!proportional && YYSplitPaneFixed(*q, 0, 0) && YYSplitPaneFixed(*q, 1, 0));
    const bool heightFixed = !above ? (YYSplitPaneFixed(*q, 0, 1) || YYSplitPaneFixed(*q, 1, 1))
                                    : (!proportional && YYSplitPaneFixed(*q, 0, 1) && YYSplitPaneFixed(*q, 1, 1));
    const plat::Rect g = WindowTable.frame(n)->geometry();
    const int w = widthFixed ? g.width : 0, h = heightFixed ? g.height : 0;
    // The same values serve as minimum and maximum, which holds a fixed side still; 0 leaves a
    // side free.
    WindowTable.frame(n)->setSizeLimits(w, h, w, h);
}

void YYSplitterMove(int s, plat::Point to) {
    SplitRecord* q = splitRecord(s);
    if (!q || !q->splitter) return;
    const Axis ax{(q->splitFlags & SplitAbove) != 0};
    const plat::Rect R = WindowTable.client(s)->geometry();
    const int T = plat::Splitter::thickness();
    const int total = ax.along(R);
    // The bar stays wholly inside the client: with a total of 600 and a bar of 6, a request for
    // 700 becomes 594 and pane 2 is left with 0. Just the coordinate along the split is used.
    const int at = std::clamp(ax.above ? to.y : to.x, 0, std::max(0, total - T));
    const plat::Rect A = WindowTable.frame(q->pane1)->geometry();
    const int start1 = ax.start(A);
    q->splitter->setGeometry(ax.span(R, at, T));
    placePane(q->pane1, ax.span(R, start1, std::max(0, at - start1)));
    placePane(q->pane2, ax.span(R, at + T, std::max(0, total - at - T)));
    // The new client extents become the ratio for later proportional layouts. Keeping them at 1 or
    // more lets a pane that was closed up grow again.
    q->size1 = std::max(1, clientAlong(q->pane1, ax));
    q->size2 = std::max(1, clientAlong(q->pane2, ax));
}

void YYSplitterProc(plat::Widget& bar, const plat::Event& e) {
    const int s = windowOfWidget(&bar);
    SplitRecord* q = splitRecord(s);
    if (!q) return;
    const Axis ax{(q->splitFlags & SplitAbove) != 0};
    switch (e.kind) {
        case plat::EventKind::CaptionDown:
            YYMessageTranslate(FrameButtonDown, e.button, 0, 0, 0, s);
            break;
        case plat::EventKind::DragStart: {
            const plat::Rect b = bar.geometry();
            // The anchor is the bar's coordinate across the split, which the drag leaves alone.
            // The value -999 means no drag is going on, and moves that come then are ignored.
            q->dragAnchor = ax.above ? b.x : b.y;
            break;
        }
        case plat::EventKind::DragMove:
            if (q->dragAnchor != -999)
                YYSplitterMove(s, ax.above ? plat::Point{q->dragAnchor, e.y} : plat::Point{e.x, q->dragAnchor});
            break;
        case plat::EventKind::DragEnd:
            q->dragAnchor = -999;
            break;
        case plat::EventKind::FocusIn:
            // The bar does not keep the focus but hands it to pane 1.
            if (WindowTable.frame(q->pane1)) WindowTable.frame(q->pane1)->setFocus();
            break;
        default:
            break;
    }
}

// An answer of 1 lets the window close. The first pane that answers otherwise ends the asking, so
// pane 2 is not asked after pane 1 refuses. A plain pane has nothing to ask, and a window that is
// no split answers 1.
int YYSplitQueryClose(int n) {
    const SplitRecord* q = splitRecord(n);
    if (!q) return 1;
    int answer = 1;
    for (int pane : {q->pane1, q->pane2}) {
        if (answer != 1) break;
        WindowRecord* r = windowRecord(pane);
        if (!r) continue;
        answer = r->kind == KindSplit ? YYSplitQueryClose(pane) : r->queryClose(pane);
    }
    return answer;
}

// Mode 2 stands for a pane and mode 1 for a window of its own; creating is 1 when the window is
// being made along with its dialog. If the dialog cannot be created the call just returns, and the
// window stays without a record.
void YYWindowAttachDialog(int dialogId, int number, int n, int showFlags, int creating, int mode, int focus) {
    int error = 0;
    dialogHooks().create(dialogId, number, n, true, error);
    if (error) return;
    const int slot = dialogHooks().find(number);
    plat::Widget* dialog = slot > 0 ? dialogHooks().widget(slot) : nullptr;
    if (!dialog) return;
    plat::Frame& f = *WindowTable.frame(n);
    const bool resizable = dialogHooks().resizable(dialog);
    // A pane is sized by the bar, so its own border must not size it.
    if (resizable && mode == 2 && f.options().sizable) f.setSizable(false);
    if (!(showFlags & FlagHidden)) {
        const int keep = DialogTable.currentSlot;
        DialogTable.currentSlot = slot;
        dialogHooks().show(0, 0, DialogModeless, focus, 1, error);
        // The slot that was current comes back; if there was none, the new dialog's slot stays
        // current.
        DialogTable.currentSlot = keep > 0 ? keep : slot;
    }
    auto record = std::make_unique<DialogWindowRecord>();
    record->mainControl = dialog;
    record->windowNumber = n;
    record->dialogId = number;
    record->resourceId = dialogId;
    const plat::Rect d = dialog->geometry(), fg = f.geometry(), cg = WindowTable.client(n)->geometry();
    if (!creating) {
        // The least frame size is the dialog plus what surrounds the client: a dialog 300 wide in
        // a frame of 416 with a client of 400 gives 316.
        record->minFrameWidth = d.width + fg.width - cg.width;
        record->minFrameHeight = d.height + fg.height - cg.height;
    } else if (showFlags & FlagMaximized) {
        // A maximised frame's present size would be far too large a minimum, so the restored size
        // is taken.
        const plat::Rect normal = f.normalGeometry();
        record->minFrameWidth = normal.width;
        record->minFrameHeight = normal.height;
    } else if (mode == 1) {
        record->minFrameWidth = fg.width;
        record->minFrameHeight = fg.height;
    }
    // The record must be in the table before YYDialogWindowLimits runs, which looks it up there.
    WindowTable.record(n) = std::move(record);
    // A dialog that can be sized fills the client; a fixed one keeps its size in the top left
    // corner.
    if (resizable && (!creating || (showFlags & FlagMaximized))) dialog->setGeometry({0, 0, cg.width, cg.height});
    else if (!resizable) dialog->setGeometry({0, 0, d.width, d.height});
    YYDialogWindowLimits(n);
    // A client too small for the dialog is enlarged, each side by itself and never made smaller.
    // YYWindowPlace acts on the current window, so this one is made current for the call.
    if (!creating && mode == 1 && resizable && (cg.width < d.width || cg.height < d.height)) {
        const int keep = WindowTable.currentWindow;
        WindowTable.currentWindow = n;
        int w = 0, h = 0;
        YYWindowPlace(-999999, -999999, std::max(cg.width, d.width), std::max(cg.height, d.height), -1, w, h);
        WindowTable.currentWindow = keep;
    }
}

void YYDialogWindowLimits(int n) {
    const DialogWindowRecord* r = dialogRecord(n);
    plat::Frame* f = WindowTable.frame(n).get();
    // Just a top-level window with a sizable dialog gets a minimum; the two zeros leave the
    // maximum open.
    if (!r || !f || !f->isTopLevel() || !r->mainControl || !dialogHooks().resizable(r->mainControl)) return;
    f->setSizeLimits(r->minFrameWidth, r->minFrameHeight, 0, 0);
}

void YYDialogWindowCreate(int dialogId, int number, int focus, int& error) {
    error = 0;
    const int w = WindowTable.currentWindow;
    plat::Frame& f = *WindowTable.frame(w);
    const plat::ShowState st = f.showState();
    // A window that is not visible or is minimised gets its dialog unshown; YYWindowPlace shows it
    // when the window is next given a visible state.
    const int showFlags = (!f.isVisible() || st == plat::ShowState::Minimized) ? FlagHidden
                          : st == plat::ShowState::Maximized ? FlagMaximized : 0;
    // A dialog loaded already belongs to another window or stands alone: sharing it would let
    // either owner unload it from under the other.
    if (dialogHooks().find(number) >= 0) { error = ToolkitError::DialogAlreadyLoaded; return; }
    if (DialogTable.count >= 100) { error = ToolkitError::TooManyDialogs; return; }
    // The template is measured before anything is created, so each refusal here leaves the window
    // plain.
    const DialogMeasure m = measureDialogTemplate(dialogId);
    if (m.error) { error = m.error; return; }
    if (!m.styleFits) { error = ToolkitError::DialogStyleUnfit; return; }
    if (!m.resizable) { error = ToolkitError::DialogNotResizable; return; }
    // Whether the window is a pane decides who may size it: the bar, or its own frame.
    const int mode = splitWindowOfPane(w) >= 0 ? 2 : 1;
    YYWindowAttachDialog(dialogId, number, w, showFlags, 0, mode, focus);
}

void WindowDialog(int dialogId, std::optional<int> number, std::optional<int> focus) {
    const int w = WindowTable.currentWindow;
    if (!WindowTable.frame(w)) return;
    if (windowRecord(w)) {
        YYErrorReport(ToolkitError::AlreadyConverted, "WindowDialog");
        return;
    }
    int error = 0;
    // The dialog's number falls back to its resource id.
    const int num = number.value_or(dialogId);
    YYDialogWindowCreate(dialogId, num, focus.value_or(0), error);
    if (error) YYErrorReport(error, "WindowDialog");
    else selectDialogOnBothSides(num);
}

void YYSplitWindowCreate(std::array<int, 2>& panes, int splitFlags, std::array<int, 2> paneFlags, int size,
                         const std::array<int, 2>& menus, const std::array<int, 8>& toolbars, std::array<int, 2> dialogs,
                         const std::array<int, 2>& colours, int& error, std::string_view title1, std::string_view title2) {
    // The numbers stay at -1 until the split stands, which is how WindowSplit tells a refusal from
    // a split made with a lesser error.
    panes = {-1, -1};
    error = 0;
    const int w = WindowTable.currentWindow;
    if (!WindowTable.frame(w)) { error = ToolkitError::BadWindowHandle; return; }
    if (WindowRecord* r = windowRecord(w)) {
        error = r->kind == KindDialog ? ToolkitError::ParentHasDialog : ToolkitError::AlreadyConverted;
        return;
    }
    // Windows already inside would be left under the panes, so the split is refused.
    for (int i = 1; i <= WindowTable.highestWindow; ++i)
        if (WindowTable.frame(i) && WindowTable.parentWindow(i) == w) {
            error = ToolkitError::InsideParentWindowsExist;
            return;
        }
    int p1 = YYFreeWindowNumber(), p2 = -1;
    // The second number is sought above the first, because the first has no frame yet and would be
    // found free again. If the first is 2 and window 3 is open, the second becomes 4.
    for (int i = p1 + 1; p1 > 0 && i <= kMaxChildWindow && p2 < 0; ++i)
        if (!WindowTable.frame(i)) p2 = i;
    if (p1 < 0 || p2 < 0) { error = ToolkitError::TooManyWindows; return; }

    auto record = std::make_unique<SplitRecord>();
    SplitRecord& q = *record;
    q.splitWindow = w;
    q.pane1 = p1;
    q.pane2 = p2;
    const Axis ax{(splitFlags & SplitAbove) != 0};

    // Pane dialogs are measured first: a fixed dialog fixes its pane and may set the size.
    bool fixed[2] = {false, false};
    int measured[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        if (dialogs[static_cast<std::size_t>(k)] <= 0) continue;
        const int id = dialogs[static_cast<std::size_t>(k)];
        const DialogMeasure m = measureDialogTemplate(id);
        int e = 0;
        if (dialogHooks().find(id) >= 0) e = ToolkitError::DialogAlreadyLoaded;
        else if (DialogTable.count >= 100) e = ToolkitError::TooManyDialogs;
        else if (m.error) e = m.error;
        else if (!m.styleFits) e = ToolkitError::DialogStyleUnfit;
        // A dialog that cannot be used does not stop the split: its pane is made without it, and
        // the error is still returned.
        if (e) {
            error = e;
            dialogs[static_cast<std::size_t>(k)] = 0;
            continue;
        }
        fixed[k] = !m.resizable;
        measured[k] = ax.above ? m.height : m.width;
    }
    // A dialog's measure replaces the size asked for, and pane 1's goes first unless just pane 2's
    // is fixed. With a sizable dialog of 200 in pane 1 and a fixed one of 150 in pane 2, the size
    // is 150.
    if (measured[0] >= 0) size = measured[0];
    else if (measured[1] >= 0) size = measured[1];
    if (measured[0] >= 0 && measured[1] >= 0 && fixed[1] && !fixed[0]) size = measured[1];
    // A fixed dialog cannot follow a ratio, so the proportional flag goes. If pane 1 is the fixed
    // one, the size cannot be pane 2's either.
    if (dialogs[0] > 0 && fixed[0]) {
        paneFlags[0] |= FlagFixedSize;
        splitFlags &= ~(SplitProportional | SplitSizeIsPane2);
    } else if (dialogs[1] > 0 && fixed[1]) {
        paneFlags[1] |= FlagFixedSize;
        splitFlags &= ~SplitProportional;
    }
    q.splitFlags = splitFlags;
    q.paneFlags1 = paneFlags[0];
    q.paneFlags2 = paneFlags[1];
    const plat::Rect fg = WindowTable.frame(w)->geometry();
    q.frameWidth = fg.width;
    q.frameHeight = fg.height;
    // From here on splitRecord(w) finds the split, though it has no bar until the panes are
    // placed.
    WindowTable.record(w) = std::move(record);

    const std::array<int, 2> numbers = {p1, p2};
    const std::string titles[2] = {std::string(vl::platformText(title1)), std::string(vl::platformText(title2))};
    plat::Client& host = *WindowTable.client(w);
    for (int k = 0; k < 2; ++k) {
        const int pane = numbers[static_cast<std::size_t>(k)];
        const int pf = paneFlags[static_cast<std::size_t>(k)];
        plat::FrameOptions o;
        o.title = titles[k];
        // A pane has a caption at most: no system menu, no minimise or maximise box, no sizing
        // border (the bar between the panes sizes them).
        o.caption = !(pf & FlagNoCaption);
        o.systemMenu = o.minimizeBox = o.maximizeBox = false;
        o.sizable = false;
        o.captionIsBorder = true;  // a pane moves with its window, not by its caption
        // Going through setWindowFrame gives the pane a new opening count, so a number kept from
        // an earlier window is not taken for this one.
        setWindowFrame(pane, plat::Frame::createInside(host, o));
        WindowTable.parentWindow(pane) = w;
        WindowTable.ownedBy(pane) = -1;
        WindowTable.backgroundColour(pane) = colours[static_cast<std::size_t>(k)];
        WindowTable.owner(pane) = WindowTable.frame(w).get();
        // During a modal use a new pane must not take input either.
        if (ModalWindowCount > 0) WindowTable.frame(pane)->setEnabled(false);
        if (menus[static_cast<std::size_t>(k)] > 0) {
            int e = 0;
            YYMenuLoadEntries(menus[static_cast<std::size_t>(k)], pane, e);
            if (e) error = e;
        }
        std::array<int, 4> bars{};
        // The eight toolbar entries are two runs of four: 0 to 3 for pane 1, 4 to 7 for pane 2.
        for (int b = 0; b < 4; ++b) bars[static_cast<std::size_t>(b)] = toolbars[static_cast<std::size_t>(4 * k + b)];
        YYCreateWindowBars(pane, bars, pf, error);
        YYCreateClient(pane);
    }
    // The new numbers may lie above the old highest one, and until it is recomputed they would not
    // count as open.
    YYHighestWindowNumber();
    if (plat::PopupMenu* m = menuOf(p1)) showMenuOn(menuFrameWindow(w), m, p1);

    // Geometry: the sized pane takes its client extent at its edge, the other pane the rest.
    const plat::Rect R = host.geometry();
    const int T = plat::Splitter::thickness();
    const int total = ax.along(R);
    // The size belongs to pane 2 when the flag says so, when its dialog alone is fixed, or when it
    // alone has a dialog.
    const bool sizedIsPane2 = (splitFlags & SplitSizeIsPane2) || (dialogs[1] > 0 && fixed[1] && !(dialogs[0] > 0 && fixed[0])) ||
                              (dialogs[1] > 0 && dialogs[0] <= 0);
    int len1 = 0;
    if (size >= 0) {
        if (!sizedIsPane2) {
            len1 = size + nonClientAlong(p1, ax);
        } else {
            const int len2 = size + nonClientAlong(p2, ax);
            // Pane 2's outer size and the bar are counted back from the far edge. With a total of
            // 600, a size of 200, a surround of 10 and a bar of 6, pane 1 gets 384.
            len1 = total - len2 - T;
        }
    } else {
        len1 = std::max(0, (total - T) / 2);
    }
    // A size larger than the window is cut so that the bar still fits.
    len1 = std::clamp(len1, 0, std::max(0, total - T));
    placePane(p1, ax.span(R, 0, len1));
    placePane(p2, ax.span(R, len1 + T, std::max(0, total - len1 - T)));
    SplitRecord* qq = splitRecord(w);
    qq->splitter = plat::Splitter::create(host, ax.above);
    qq->splitter->setGeometry(ax.span(R, len1, T));
    qq->splitter->setHandler(YYSplitterProc);
    qq->splitter->raise();
    updateDraggable(*qq);
    // Without a size both are 1, an even ratio for the layout below.
    qq->size1 = size >= 0 ? std::max(1, clientAlong(p1, ax)) : 1;
    qq->size2 = size >= 0 ? std::max(1, clientAlong(p2, ax)) : 1;
    for (int k = 0; k < 2; ++k)
        if (dialogs[static_cast<std::size_t>(k)] > 0)
            YYWindowAttachDialog(dialogs[static_cast<std::size_t>(k)], dialogs[static_cast<std::size_t>(k)],
                                 numbers[static_cast<std::size_t>(k)], 0, 1, 2, 0);
    if (size < 0) {
        // Equal panes: pane 1 gets the integer half of what remains after the bar and frames.
        const int keep = qq->splitFlags;
        // The proportional flag is lent for one layout, so the halves allow for each pane's own
        // frame edges; the flags the split was given then come back.
        qq->splitFlags |= SplitProportional;
        YYSplitLayout(w);
        qq->splitFlags = keep;
    }
    // The focus is noted before the panes are shown, as showing them may move it.
    const bool hadFocus = host.hasFocus();
    for (int pane : numbers) WindowTable.frame(pane)->show(plat::ShowState::Normal, false);
    for (int pane : numbers) YYFrameLayout(pane);
    if (hadFocus) {
        WindowTable.client(p1)->setFocus();
        YYWindowActivate(WindowTable.frame(p1).get());
        if (DialogWindowRecord* d = dialogRecord(p1)) dialogHooks().selectFocusText(d->mainControl);
    }
    qq->commandPane = WindowTable.frame(p1).get();
    // Limits come last because they freeze the frame size as it stands now.
    YYSplitFrameLimits(w);
    panes = {p1, p2};
}

void WindowSplit(std::array<int, 2>& panes, const WindowSplitArgs& a) {
    const int splitFlags = a.splitFlags.value_or(0);
    int size = a.size.value_or(-1);
    // The size is in units of the current drawable along the split: 5000 across a width of 800
    // gives 400 pixels. A negative value means no size, and the panes come out equal.
    if (size >= 0) size = (splitFlags & SplitAbove) ? size * CurrentDrawable.height / 9999 : size * CurrentDrawable.width / 9999;
    const auto titles = a.titles.value_or(std::array<std::string_view, 2>{});
    const std::array<int, 2> paneFlags = a.paneFlags.value_or(std::array<int, 2>{0, 0});
    const std::array<int, 2> dialogs = a.dialogs.value_or(std::array<int, 2>{0, 0});
    int error = 0;
    YYSplitWindowCreate(panes, splitFlags, paneFlags, size, a.menus.value_or(std::array<int, 2>{0, 0}),
                        a.toolbars.value_or(std::array<int, 8>{}), dialogs,
                        a.backgroundColours.value_or(std::array<int, 2>{-1, -1}), error, titles[0], titles[1]);
    if (error) YYErrorReport(error, "WindowSplit");
    // An error alone does not end the call. If the panes exist, the rest is still done for them.
    if (panes[0] < 0) return;
    WindowSelect(panes[0]);
    WindowTable.windowFlags(panes[0]) = splitFlags;
    WindowTable.windowFlags(panes[1]) = splitFlags;
    // Each pane's dialog was current for a while as it was attached: pane 1's, else pane 2's, is
    // the one left current.
    if (dialogRecord(panes[0])) selectDialogOnBothSides(dialogRecord(panes[0])->dialogId);
    else if (dialogRecord(panes[1])) selectDialogOnBothSides(dialogRecord(panes[1])->dialogId);
}

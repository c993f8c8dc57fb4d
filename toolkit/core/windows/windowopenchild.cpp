/*
 * Opens and closes the child windows and hands out their numbers. WindowOpenChild turns positions
 * and sizes into pixels, YYChildWindowCreate builds and shows the frame, and the new window is
 * then selected. Closing goes through YYChildWindowClose, which takes both panes when the window
 * is part of a split. Both ways refresh highestWindow, the upper bound that YYWindowIsOpen and the
 * loops over windows rely on.
 */
#include "toolkit/core/windows/windowopenchild.h"

#include <string>

#include "platform/windows/eventloop.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopening.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// The owner's monitor (from 1), where a top-level child takes its default size and is centred:
// while the active dialog is visible, the window combined with it, or the dialog itself when it
// stands alone; else the main window.
int ownerMonitor() {
    const plat::Widget* owner = WindowTable.frame(0).get();
    if (plat::Widget* d = DialogTable.activeModeless; d && d->isVisible()) {
        owner = d;
        for (int n = 0; n <= WindowTable.highestWindow; ++n)
            if (DialogWindowRecord* r = dialogRecord(n); r && r->mainControl == d) owner = WindowTable.frame(n).get();
    }
    if (!owner) return 1;
    // The owner's top left corner decides, so a window that spans two monitors counts for the one
    // that holds that corner.
    const plat::Point o = owner->mapToGlobal({0, 0});
    return YYMonitorOfPoint(o.x, o.y);
}

}  // namespace

// Gives the lowest gap, so numbers are used again after a close: with 1, 2 and 4 open the next
// window is 3. Number 0 belongs to the main window; -1 means that every number is taken.
int YYFreeWindowNumber() {
    for (int n = 1; n <= kMaxChildWindow; ++n)
        if (!WindowTable.frame(n)) return n;
    return -1;
}

// Searches from the top and stops at the first frame: with 1, 2 and 5 open, closing 5 brings the
// mark down to 2. Without children it stays 0.
void YYHighestWindowNumber() {
    WindowTable.highestWindow = 0;
    for (int n = kMaxChildWindow; n >= 1; --n)
        if (WindowTable.frame(n)) {
            WindowTable.highestWindow = n;
            return;
        }
}

void YYWindowsPaintNow() { plat::servePaintRequests(); }

bool YYWindowIsOpen(int n) { return n >= 0 && n <= WindowTable.highestWindow && WindowTable.frame(n) != nullptr; }

// Errors come in two kinds. Those found before the frame exists and that rule the window out give
// n = -1; those of the dialog, menu or toolbars leave n valid, so a caller must look at n, not at
// error, to know whether a window was opened.
void YYChildWindowCreate(int x, int y, int width, int height, int& n, int flags, int menuId,
                         const std::array<int, 4>& toolbars, int dialogId, int parent, int backgroundColour, int& error,
                         std::string_view title) {
    error = 0;
    n = YYFreeWindowNumber();
    if (n < 0) {
        error = ToolkitError::TooManyWindows;
        return;
    }
    const bool inside = flags & FlagInsideParent;
    if (inside) {
        // The parent must be open, visible and without a record, tested in this order, since the
        // later tests use its frame.
        if (!YYWindowIsOpen(parent)) { error = ToolkitError::BadWindowHandle; n = -1; return; }
        if (!WindowTable.frame(parent)->isVisible()) { error = ToolkitError::ParentHidden; n = -1; return; }
        if (WindowRecord* r = windowRecord(parent)) {
            error = r->kind == KindDialog ? ToolkitError::ParentHasDialog : ToolkitError::ParentConverted;
            n = -1;
            return;
        }
    }
    if (dialogId > 0) {
        const DialogMeasure m = measureDialogTemplate(dialogId);
        if (dialogHooks().find(dialogId) >= 0) error = ToolkitError::DialogAlreadyLoaded;
        else if (DialogTable.count >= 100) error = ToolkitError::TooManyDialogs;
        else if (m.error) error = m.error;
        else if (!m.styleFits) error = ToolkitError::DialogStyleUnfit;
        // The window still opens, as a plain one at the size asked for; -1 keeps the attach step
        // below from running.
        if (error) dialogId = -1;
        else fitWindowToDialog(m, width, height, flags);
    }

    plat::FrameOptions o = frameOptionsOf(flags, title);
    o.toolWindow = flags & FlagToolWindow;
    // Ownership is for top-level windows only. If the parent is not open the owner stays null, and
    // ownedBy below becomes -1.
    if (!inside && (flags & FlagOwned) && YYWindowIsOpen(parent)) o.owner = WindowTable.frame(parent).get();
    std::unique_ptr<plat::Frame> frame = inside ? plat::Frame::createInside(*WindowTable.client(parent), o)
                                                : plat::Frame::createTopLevel(o);
    plat::Frame& f = *frame;
    setWindowFrame(n, std::move(frame));
    WindowTable.parentWindow(n) = inside ? parent : -1;
    WindowTable.ownedBy(n) = (!inside && o.owner) ? parent : -1;
    WindowTable.backgroundColour(n) = backgroundColour;
    // The owner, re-enabled when a modal use of the window ends: while the active dialog is
    // visible, the window combined with it or the dialog itself (hiding that dialog hands the
    // window on to the one it returns to); else the main window.
    plat::Widget* active = DialogTable.activeModeless;
    WindowTable.owner(n) = active && active->isVisible() ? dialogHooks().owner() : WindowTable.mainFrame;
    // A window opened while a modal one is in use starts disabled, so that it takes no input past
    // the modal window.
    if (ModalWindowCount > 0) f.setEnabled(false);
    // Until this has run, YYWindowIsOpen denies a new number that lies above the old mark.
    YYHighestWindowNumber();
    if (!inside && menuId > 0) {
        int e = 0;
        YYMenuLoadBody(menuId, n, e);
        if (e) error = e;
    }

    const plat::Margins m = f.nonClient();
    int outerW = width + m.left + m.right, outerH = height + m.top + m.bottom;
    const bool centreX = x == -999999, centreY = y == -999999;
    if (inside) {
        // Positions inside a parent are relative to its client, so no monitor offset is added: an
        // outer width of 300 in a client of 800 gives x = 250.
        const plat::Rect pc = WindowTable.client(parent)->geometry();
        if (centreX) x = (pc.width - outerW) / 2;
        if (centreY) y = (pc.height - outerH) / 2;
    } else {
        // ownerMonitor counts from 1, the table from 0.
        const MonitorEntry& s = MonitorTable.entries[static_cast<std::size_t>(ownerMonitor() - 1)];
        if (centreX) x = s.left + (s.width - outerW) / 2;
        if (centreY) y = s.top + (s.height - outerH) / 2;
    }
    f.setGeometry({x, y, outerW, outerH});
    const FrameGrowth grow = YYCreateWindowBars(n, toolbars, flags, error);
    if (grow.width || grow.height) {
        // As for the main window: a maximised window's normal rectangle is not moved.
        const bool maximised = flags & FlagMaximized;
        if (centreX && !maximised) x -= grow.left;
        if (centreY && !maximised) y -= grow.up;
        // The geometry is set a second time because the bars' sizes are known only after they have
        // been created in the frame.
        f.setGeometry({x, y, outerW + grow.width, outerH + grow.height});
    }
    YYCreateClient(n);
    // Needs the client, and runs before the window is shown, so that the window appears with its
    // dialog in place.
    if (dialogId > 0) YYWindowAttachDialog(dialogId, dialogId, n, flags & (FlagMaximized | FlagHidden), 1, 1, 0);

    if (flags & FlagHidden) {
        // Hidden, it is maximised all the same, and shows so when shown.
        f.show(plat::ShowState::Hidden, false);
        if (flags & FlagMaximized) f.maximizeHidden();
    } else {
        // A visible window is also raised, focused and made active; a hidden one does none of this
        // and leaves the focus where it is. The layout is repeated because maximising changes the
        // size.
        f.show((flags & FlagMaximized) ? plat::ShowState::Maximized : plat::ShowState::Normal, true);
        f.raise();
        YYFrameLayout(n);
        WindowTable.client(n)->setFocus();
        YYWindowActivate(&f);
    }
}

void WindowOpenChild(int& n, const WindowOpenChildArgs& a) {
    const int keptW = CurrentDrawable.width, keptH = CurrentDrawable.height;
    int flags = a.flags.value_or(7);
    const int parent = a.parent.value_or(0);
    int x = -999999, y = -999999, width = 0, height = 0;
    if (flags & FlagInsideParent) {
        // Selecting the parent puts its client size into CurrentDrawable, the base for the units
        // below.
        WindowSelect(parent);
        const int W = CurrentDrawable.width, H = CurrentDrawable.height;
        // Positions run from 0 to 9999 over the pixels 0 to W - 1, so 9999 hits the last pixel,
        // while sizes scale with the full W. For W = 800, position 5000 gives 399 and the default
        // size 8000 gives 640. A centring request is passed on unscaled.
        if (a.x && *a.x != -999999) x = *a.x * (W - 1) / 9999;
        if (a.y && *a.y != -999999) y = *a.y * (H - 1) / 9999;
        const int uw = (a.width && *a.width >= 1) ? *a.width : 8000;
        const int uh = (a.height && *a.height >= 1) ? *a.height : 8000;
        width = uw * W / 9999;
        height = uh * H / 9999;
    } else {
        x = a.x.value_or(-999999);
        y = a.y.value_or(-999999);
        // Only a full position can name a monitor; with x or y missing, the default size comes
        // from the owner's monitor.
        const int mon = (a.x && a.y) ? YYMonitorOfPoint(x, y) : ownerMonitor();
        const MonitorEntry& s = MonitorTable.entries[static_cast<std::size_t>(mon - 1)];
        width = (a.width && *a.width >= 1) ? *a.width : s.width * 80 / 100;
        height = (a.height && *a.height >= 1) ? *a.height : s.height * 80 / 100;
    }
    std::string_view title = a.title.value_or(std::string_view{});
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    const int dialog = a.dialog.value_or(0);
    int error = 0;
    YYChildWindowCreate(x, y, width, height, n, flags, a.menu.value_or(0), a.toolbars.value_or(std::array<int, 4>{}),
                        dialog, parent, a.backgroundColour.value_or(-1), error, title);
    if (n >= 0) {
        // Done even when an error was returned, since the window exists; the report waits until
        // the selection is settled.
        WindowSelect(n);
        WindowTable.windowFlags(n) = flags;
        if (dialog > 0) selectDialogOnBothSides(dialog);
    } else {
        CurrentDrawable.width = keptW;
        CurrentDrawable.height = keptH;
    }
    if (error) YYErrorReport(error, "WindowOpenChild");
}

void YYChildWindowClose(int n, int& currentDialogId, int& error) {
    error = 0;
    // Number 0 is refused: the main window is not closed here.
    if (n < 1 || n > WindowTable.highestWindow || !WindowTable.frame(n)) {
        error = ToolkitError::BadWindowHandle;
        return;
    }
    const int s = splitWindowOfPane(n);
    if (s >= 0) {
        // Closing a pane closes the split: both panes go, the window is plain again.
        std::unique_ptr<WindowRecord> record = std::move(WindowTable.record(s));
        auto* q = static_cast<SplitRecord*>(record.get());
        YYWindowDestroy(q->pane1, currentDialogId);
        YYWindowDestroy(q->pane2, currentDialogId);
        plat::releaseAfterHandlers(std::move(q->splitter));
        plat::Frame& f = *WindowTable.frame(s);
        if (f.isTopLevel() && f.options().sizable) f.setSizeLimits(0, 0, 0, 0);
        plat::releaseAfterHandlers(std::move(record));
    } else {
        YYWindowDestroy(n, currentDialogId);
    }
    YYHighestWindowNumber();
}

void WindowCloseChild(int n) {
    int error = 0;
    // The current dialog's number goes by reference, so that closing can change it when a dialog
    // goes with the window.
    YYChildWindowClose(n, DialogTable.currentDialogId, error);
    if (error) {
        YYErrorReport(error, "WindowCloseChild");
        return;
    }
    // Asks about the current window rather than n, because closing one pane takes the other too.
    // If window 2 is current and 3 is closed alone, 2 stays selected.
    if (!YYWindowIsOpen(WindowTable.currentWindow)) {
        WindowTable.windowFlags(n) = -1;
        WindowSelect(0);
    }
    // Reached only after a successful close; a refused number returns above and keeps its buffers.
    YYEditorBuffersRelease(n);
}

/*
 * Turns the current child window into a viewer for a memory bitmap, or hands a window that views
 * already another one. WBitmapView checks the bitmap number and fills in defaults, and
 * YYBitmapViewerCreate does the work, changing the mode it was given when the window cannot be
 * modal. The new record has to be in WindowTable before events arrive, since the viewer's
 * procedures look it up by window number. A modal call then waits until the window is closed.
 */
#include "toolkit/graphics/bitmaps/wbitmapview.h"

#include <algorithm>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

namespace {

// A modal viewer takes over its window: no menu, no toolbars.
void dropMenuAndToolbars(int n) {
    YYWindowMenuDrop(n);
    bool removed = false;
    for (std::size_t k = 0; k < 5; ++k) {
        // Tested before the entry is emptied, so that the frame is laid out again only when a
        // toolbar really went.
        removed = removed || WindowTable.toolbars(n)[k] != nullptr;
        WindowTable.toolbars(n)[k].reset();
        WindowTable.toolbarWidths(n)[k] = 0;
    }
    YYToolbarFree(n);
    if (removed) YYFrameLayout(n);
}

}  // namespace

void YYBitmapViewerCreate(int slot, int width, int height, int x, int y, int& mode, int flags, int& error) {
    error = 0;
    const int n = WindowTable.currentWindow;
    if (n <= 0 || n > kMaxChildWindow || !WindowTable.frame(n)) {
        error = ToolkitError::NotChildWindow;
        return;
    }
    // A bitmap that is being drawn on cannot be shown at the same time.
    if (CurrentDrawable.kind == DrawableBitmap && CurrentDrawable.number == slot + 1) {
        error = ToolkitError::BitmapInUse;
        return;
    }
    if ((error = specialWindowRefusal(n, KindBitmapViewer)) != 0) return;
    // An existing viewer keeps its record, mode and flags; negative positions are passed on
    // unchanged and leave its scroll positions alone.
    if (BitmapViewerRecord* r = bitmapViewerRecord(n)) {
        YYBitmapViewerSet(*r, slot, x, y, width, height);
        bitmapViewerPaint(*r);
        return;
    }
    bool inside = false, menusPossible = true;
    specialWindowPlacement(n, inside, menusPossible);
    if (inside && mode != ViewerModeless) {
        // WBitmapView skips its modal branch once the mode is modeless, so its snapshot call is
        // matched here. The viewer is still made, and BadViewerMode is reported afterwards.
        if (mode == ViewerModal) dialogHooks().modalSnapshot(0, -1);
        error = ToolkitError::BadViewerMode;
        mode = ViewerModeless;
    }

    auto owned = std::make_unique<BitmapViewerRecord>();
    BitmapViewerRecord& r = *owned;
    r.windowNumber = n;
    r.mode = mode;
    r.flags = flags;
    if (mode == ViewerModal) dropMenuAndToolbars(n);
    plat::Frame& frame = *WindowTable.frame(n);
    r.view = plat::BitmapView::create(frame);
    r.view->setTag(n);
    r.view->setHandler(YYBitmapViewerProc);
    r.mainControl = r.view.get();
    // The table takes over the record without moving it in memory, so r stays valid below.
    WindowTable.record(n) = std::move(owned);
    plat::Client& client = *WindowTable.client(n);
    r.view->setGeometry(client.geometry());
    frame.setHandler(YYBitmapViewerFrameProc);

    // Further down a negative position means "keep", so a new viewer turns it into 0 first.
    YYBitmapViewerSet(r, slot, std::max(x, 0), std::max(y, 0), width, height);
    client.setVisible(false);
    r.view->setFocus();
    bitmapViewerPaint(r);
    if (mode != ViewerModeless) {
        YYWindowModalHold(n);
        // releaseViewer looks for this value before it ends the modal hold.
        r.modalUse = 3;
    }
    if (!frame.isEnabled()) frame.setEnabled(true);
    frame.show(frame.heldState(), true);  // a window opened hidden shows as it was opened, maximised too
    YYWindowActivate(&frame);
    r.view->setFocus();
    if (mode != ViewerModeless) dialogHooks().modalDisable(&frame, 1);
}

void WBitmapView(int number, std::optional<int> x, std::optional<int> y, std::optional<int> modeArg,
                 std::optional<int> flags) {
    const plat::Surface* bitmap = memoryBitmap(number);
    if (!bitmap) {
        YYErrorReport(ToolkitError::BadBitmapHandle, "WBitmapView");
        return;
    }
    int mode = modeArg.value_or(ViewerModeless);
    const int n = WindowTable.currentWindow;
    if (mode == ViewerModal) dialogHooks().modalSnapshot(1, n);
    int error = 0;
    YYBitmapViewerCreate(number - 1, bitmap->width(), bitmap->height(), x.value_or(-1), y.value_or(-1), mode,
                         flags.value_or(0), error);
    if (mode == ViewerModal) {
        using namespace ToolkitError;
        // After these refusals there is no new viewer whose closing could be awaited.
        const bool made = error != NotChildWindow && error != BitmapInUse && error != AlreadyConverted &&
                          error != ViewerStartFailed && error != InsideParentWindowsExist;
        if (made && bitmapViewerRecord(n)) YYWaitWindowClose();
        dialogHooks().modalSnapshot(0, -1);
        WindowSelect(0);
    }
    if (error) YYErrorReport(error, "WBitmapView");
}

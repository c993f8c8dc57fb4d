/*
 * Takes the toolkit down so that a main window can be opened again. WindowCloseAll returns output
 * to the screen, frees bitmaps and pictures, and then calls YYToolkitRelease, which unloads the
 * dialogs while the frames still stand, destroys the frames and resets the shared tables. Counts
 * and pointers are reset only once the loops that depend on them have run.
 */
#include "toolkit/core/windows/windowcloseall.h"

#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/desktop/media.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowtable.h"

void YYMemoryPictureTable() { outputHooks().releasePictures(); }
void YYImageDataTable() { GraphicsState.imageDataCount = 0; }

void YYToolkitRelease() {
    // Combined dialogs and split windows first, then every loaded dialog.
    for (int n = 0; n <= WindowTable.highestWindow; ++n) {
        if (DialogWindowRecord* r = dialogRecord(n)) {
            // The dialog is hidden and unloaded while its window still has its record; the record
            // goes after it.
            if (const int slot = dialogHooks().find(r->dialogId); slot > 0) {
                int error = 0;
                dialogHooks().hide(slot, error);
                dialogHooks().unload(0, slot);
            }
            releaseWindowRecord(n);
        } else if (splitRecord(n)) {
            releaseWindowRecord(n);
        }
    }
    // Slots count from 1. The count is read once, at the start, so a change to it during unloading
    // does not shorten the loop.
    for (int slot = DialogTable.count; slot >= 1; --slot) {
        if (plat::Widget* d = dialogHooks().widget(slot)) dialogHooks().detachChildren(d);
        dialogHooks().unload(0, slot);
    }
    DialogTable.activeModeless = nullptr;
    DialogTable.defaultOwnerFrame = nullptr;
    DialogTable.currentSlot = 0;
    DialogTable.count = 0;
    DialogTable.modalCount = 0;
    DialogTable.innermostModal = nullptr;
    DialogTable.state1 = DialogTable.state2 = DialogTable.state3 = 0;
    for (int n = 0; n <= kMaxChildWindow; ++n) YYWindowMediaClose(n);
    mediaDevicesCloseAll();
    // The context may point at the surface of client 0, as YYMainWindowCreate leaves it, so it is
    // dropped before the clients go.
    CurrentDrawable.context = nullptr;
    CurrentDrawable.contextKind = 0;
    // Downwards, so that the main window, number 0, goes last.
    for (int n = kMaxChildWindow; n >= 0; --n) {
        if (!WindowTable.frame(n)) continue;
        if (WindowRecord* r = windowRecord(n)) r->release(n);
        YYFrameBarsRelease(n);
        if (WindowTable.statusBar(n)) YYStatusBarRelease(n);
        WindowTable.toolbarWidths(n) = {};
        releaseWindowParts(n);
        WindowTable.backgroundColour(n) = -1;
        WindowTable.parentWindow(n) = -1;
        WindowTable.ownedBy(n) = -1;
        WindowTable.owner(n) = nullptr;
        WindowTable.pending(n) = SlotRecord{};
    }
    // Destroying a frame can give another one the focus, whose handler then names it the owner
    // of dialogs to come: nothing may point at the frames once they are all gone.
    DialogTable.activeModeless = nullptr;
    DialogTable.defaultOwnerFrame = nullptr;
    WindowTable.currentWindow = 0;
    WindowTable.mainFrame = nullptr;
    YYMessageEnableDefaults();
    GraphicsState.contextFlags = 0;
    WindowTable.highestWindow = 0;
}

void WindowCloseAll() {
    outputHooks().outputToScreen();
    for (int slot = 1; slot <= GraphicsState.bitmapCount; ++slot) {
        if (!graphicsHooks().bitmapInUse(slot)) continue;
        int error = 0;
        // Bitmaps are destroyed by an index from 0 but tested by slot from 1: slot 1 is destroyed
        // as 0.
        graphicsHooks().bitmapDestroy(slot - 1, error);
    }
    // Needs the old bitmap count, so it stands before the reset below.
    graphicsHooks().bitmapTable(1, GraphicsState.bitmapCount + 1);
    GraphicsState.bitmapSlots = 1;
    GraphicsState.bitmapCount = 0;
    if (GraphicsState.pictureCount > 0) YYMemoryPictureTable();
    if (GraphicsState.imageDataCount > 0) YYImageDataTable();
    YYToolkitRelease();
    WindowTable.windowFlags(0) = -1;
    // WindowOpen returns at once while this is set; clearing it lets the main window be opened
    // again.
    CurrentDrawable.mainWindowOpen = false;
    selectDialogOnBothSides(0);
    for (int n = 1; n <= kMaxChildWindow; ++n) YYEditorBuffersRelease(n);
}

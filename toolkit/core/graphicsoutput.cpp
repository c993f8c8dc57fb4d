/*
 * Routes graphics elements to the screen or the picture recorder and holds small helpers for the
 * current window. YYSelectMetafileTarget sets or clears GraphicsState.recording by the kind of the
 * slot, and YYGraphicsOutput reads it for each element. The fill and scroll helpers change the
 * client's surface first, then have the client show it.
 */
#include "toolkit/core/graphicsoutput.h"

#include "platform/drawing/surface.h"
#include "platform/windows/application.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"

int BeepsEnabled = 1;

namespace {
int resolveColour(int n, int colour) {
    if (colour >= 0) return colour;
    if (colour == -1) return WindowColourTable[WindowColourIndex];
    const int b = WindowTable.backgroundColour(n);
    // A negative background falls back to white.
    return b < 0 ? 0xFFFFFF : b;
}
}  // namespace

void YYGraphicsOutput(int element) {
    if (GraphicsState.outputCount <= 0) return;
    if (GraphicsState.recording) outputHooks().pictureElement(element);
    else graphicsHooks().screenElement(element);
}

// Qt fills gradients itself.
// 1: no gradient fill of the system here; shaded polygons are filled pixel by pixel.
int YYOutputMode() { return 1; }

void YYReleaseDrawDC() {
    CurrentDrawable.contextKind = 0;
    CurrentDrawable.context = nullptr;
}

void YYSelectMetafileTarget(int slot, int& width, int& height, int& errorFlag) {
    // A slot out of range is treated as kind 0, so it takes the same error path without reaching
    // the hook.
    const int kind = (slot >= 1 && slot <= GraphicsState.pictureCount) ? outputHooks().pictureKind(slot) : 0;
    if (kind == 0) {
        errorFlag = 1;
        return;
    }
    if (kind == 3) {
        outputHooks().pictureSize(slot, width, height);
        GraphicsState.recording = 0;
        errorFlag = 0;
        // These take the size metafileSelect gives, so width and height keep the one from
        // pictureSize. The call comes after errorFlag is cleared and may set it again.
        int w = 0, h = 0;
        outputHooks().metafileSelect(slot - 1, w, h, errorFlag);
    } else if (kind == 6) {
        outputHooks().pictureSize(slot, width, height);
        GraphicsState.recording = 1;
        errorFlag = 0;
    }
}

void YYDisplayUpdate(int) {}

// Every client keeps its own image, as a composing window system does.
int YYDwmEnabled() { return 1; }

int YYMenuItemInfoSize() { return 48; }

void YYDefaultBeep(int force) {
    if (BeepsEnabled || force == 1) plat::beep();
}

void YYWindowFillRect(int x1, int y1, int x2, int y2, int colour) {
    const int n = WindowTable.currentWindow;
    if (!WindowTable.client(n)) return;
    plat::Client& c = *WindowTable.client(n);
    // With x1 = 10 and x2 = 20 the width is 12, covering columns 10 to 21.
    const plat::Rect r{x1, y1, x2 + 2 - x1, y2 + 2 - y1};
    plat::Canvas(c.surface()).fill(r, resolveColour(n, colour));
    c.showArea(r);
}

void YYWindowScroll(int dx, int dy, int colour) {
    const int n = WindowTable.currentWindow;
    if (!WindowTable.client(n)) return;
    plat::Client& c = *WindowTable.client(n);
    plat::Canvas(c.surface()).scroll(dx, dy, resolveColour(n, colour));
    c.showAll();
}

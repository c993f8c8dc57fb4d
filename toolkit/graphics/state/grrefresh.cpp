#include "toolkit/graphics/state/grrefresh.h"

#include <optional>

#include "platform/drawing/surface.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

enum Origin { FromWindow = 0, FromDialog = 1, FromViewer = 2 };

WindowScrollInfo& scrollInfo() {
    static WindowScrollInfo info = [](int, int) { return 0; };
    return info;
}

// For a message of another target than the drawable: the screen viewport of the current area
// fractions over that target's size, and the drawable's size as that target's (WindowUnits are
// counted across it); everything as it was again at the end of the scope.
class ForeignTarget {
public:
    // Keeps the current drawable's viewport and size and the current dialog, before anything of
    // the message's own target is made current.
    ForeignTarget()
        : viewport_(ScreenViewport), width_(CurrentDrawable.width), height_(CurrentDrawable.height),
          slot_(DialogTable.currentSlot), dialog_(DialogTable.currentDialogId) {}
    ForeignTarget(int width, int height) : ForeignTarget() { screenViewportOver(width, height); }
    void viewportOver(int width, int height) { screenViewportOver(width, height); }
    void windowUnitsOver(int width, int height) {
        CurrentDrawable.width = width;
        CurrentDrawable.height = height;
    }
    ~ForeignTarget() {
        ScreenViewport = viewport_;
        CurrentDrawable.width = width_;
        CurrentDrawable.height = height_;
        DialogTable.currentSlot = slot_;
        DialogTable.currentDialogId = dialog_;
    }

private:
    ScreenViewportType viewport_;
    int width_, height_, slot_, dialog_;
};

// The world position of a pixel's centre, rows counted down from the top of a drawable h high.
void world(int px, int py, int h, float& x, float& y) {
    YYGrScreenToUnits(static_cast<float>(px + 0.5), static_cast<float>(h - 1 - py + 0.5), x, y);
}

bool isInput(int type) {
    return type == KeyPressed || type == MouseButtonDown || type == MouseButtonUp || type == MouseMove ||
           type == MouseDoubleClick;
}

// Input over a bitmap viewer, and its scrolling: positions in the viewed bitmap.
void viewerRecord(int type, MessageRecordType& r) {
    const int n = scrollInfo()(r.win, 3), h = scrollInfo()(r.win, 4), v = scrollInfo()(r.win, 5);
    const plat::Surface* bitmap = n >= 1 ? bitmapSurface(n - 1) : nullptr;
    const int bw = bitmap ? bitmap->width() : 0, bh = bitmap ? bitmap->height() : 0;
    int cw = 0, ch = 0;
    YYClientSize(DrawableWindow, r.win, cw, ch);
    ForeignTarget over(bw, bh);
    if (type == BitmapScrolled) {
        world(h, v, bh, r.unitX, r.unitY);
        r.x = r.y = 0;
        return;
    }
    r.pixelX += h;
    r.pixelY += v;
    world(r.pixelX, r.pixelY, bh, r.unitX, r.unitY);
    over.windowUnitsOver(cw, ch);
    YYPixelsToUnits(r.x, r.y, r.x, r.y);
}

}  // namespace

void setWindowScrollInfo(WindowScrollInfo info) {
    if (!info) info = [](int, int) { return 0; };
    scrollInfo() = std::move(info);
}

void YYGrRefresh(int type, MessageRecordType& r) {
    r.x = r.pixelX;
    r.y = r.pixelY;
    if (!isInput(type) && type != Expose && type != Resize && type != BitmapScrolled) return;
    const int origin = r.value3;
    if (type == BitmapScrolled || (origin == FromViewer && isInput(type))) return viewerRecord(type, r);

    // The message's own target, and whether it is the current drawable.
    const bool field = origin == FromDialog;
    const int kind = field ? DrawableField : DrawableWindow;
    const int number = field ? r.value4 : r.win;
    const int fieldSlot = field ? dialogHooks().find(r.win) : 0;
    const bool current = CurrentDrawable.kind == kind && CurrentDrawable.number == number &&
                         (!field || GrState.target.dialogSlot == fieldSlot);

    if (type == Resize) {
        r.pixelWidth = r.value1;
        r.pixelHeight = r.value2;
        if (current) YYDrawableResize(kind, number, r.value1, r.value2);
        return;
    }

    int width = CurrentDrawable.width, height = CurrentDrawable.height;
    std::optional<ForeignTarget> foreign;
    if (!current) {
        // Saved before the field's dialog is made current, so that the message leaves the
        // program's current dialog as it found it.
        foreign.emplace();
        if (field && fieldSlot > 0) DialogTable.currentSlot = fieldSlot, DialogTable.currentDialogId = r.win;
        YYClientSize(kind, number, width, height);
        foreign->viewportOver(width, height);
        foreign->windowUnitsOver(width, height);
    }
    world(r.pixelX, r.pixelY, height, r.unitX, r.unitY);
    if (type == Expose) {
        r.pixelWidth = r.value1;
        r.pixelHeight = r.value2;
        YYGrScreenToUnits(static_cast<float>(r.value1 + 0.5), static_cast<float>(r.value2 + 0.5), r.unitWidth, r.unitHeight);
        int farX = 0, farY = 0;
        YYPixelsToUnits(r.pixelX, r.pixelY, r.x, r.y);
        YYPixelsToUnits(r.pixelX + r.value1 - 1, r.pixelY + r.value2 - 1, farX, farY);
        r.value1 = farX - r.x;
        r.value2 = farY - r.y;
    } else if (origin != FromDialog) {
        YYPixelsToUnits(r.pixelX, r.pixelY, r.x, r.y);
    }
}

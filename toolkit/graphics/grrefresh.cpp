/*
 * Converts the pixel position of a window message into world and window units. The conversions
 * work on shared state (viewport, drawable size, current dialog), so for a message from another
 * target that state is switched to the target, used, and put back at the end. A resize takes a
 * shorter path: it records the new size and passes it on only when the current drawable is the one
 * resized.
 */
#include "toolkit/graphics/grrefresh.h"

#include "toolkit/core/neighbours.h"
#include "toolkit/core/windowselect.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/graphics/grarea.h"
#include "toolkit/graphics/graphicsstate.h"

namespace {

enum Origin { FromWindow = 0, FromDialog = 1, FromViewer = 2 };

// The world position of a pixel's centre, y counted down from the top in a drawable h high.
void world(int px, int py, int h, float& x, float& y) {
    // The half pixel gives the centre: in a drawable 100 high, row 0 becomes y 99.5 and row 99
    // becomes 0.5.
    YYGrScreenToUnits(static_cast<float>(px + 0.5), static_cast<float>(h - 1 - py + 0.5), x, y);
}

}  // namespace

void YYGrRefresh(int type, MessageRecordType& r) {
    // Raw pixels are the result for the types that return below, for a resize, and for dialog
    // messages other than expose.
    r.x = r.pixelX;
    r.y = r.pixelY;
    if (type != KeyPressed && type != MouseButtonDown && type != MouseButtonUp && type != MouseMove && type != Expose &&
        type != Resize && type != MouseDoubleClick)
        return;

    // The message's own target, and whether it is the current drawable.
    const int origin = r.value3;
    const bool field = origin == FromDialog;
    const int kind = field ? DrawableField : DrawableWindow;
    const int number = field ? r.value4 : r.win;
    int fieldSlot = 0;
    if (field) fieldSlot = dialogHooks().find(r.win);
    // A field number alone does not identify a field, so the slot of its dialog must match too.
    const bool current = CurrentDrawable.kind == kind && CurrentDrawable.number == number &&
                         (!field || GrState.target.dialogSlot == fieldSlot);

    if (type == Resize) {
        r.pixelWidth = r.value1;
        r.pixelHeight = r.value2;
        if (current) YYDrawableResize(kind, number, r.value1, r.value2);
        return;
    }

    // Another target than the drawable: a viewport of the current area over its size.
    const ScreenViewportType keptViewport = ScreenViewport;
    const int keptWidth = CurrentDrawable.width, keptHeight = CurrentDrawable.height;
    const int keptSlot = DialogTable.currentSlot, keptDialog = DialogTable.currentDialogId;
    int width = CurrentDrawable.width, height = CurrentDrawable.height;
    // No return may come between this block and the one that restores the kept values, or later
    // drawing would use the message's target.
    if (!current) {
        // Switched before YYClientSize, which is given the field's number but not its dialog.
        if (field && fieldSlot > 0) DialogTable.currentSlot = fieldSlot, DialogTable.currentDialogId = r.win;
        YYClientSize(kind, number, width, height);
        const GrAreaGroup& a = GrState.area;
        ScreenViewportType& v = ScreenViewport;
        v.left = static_cast<float>(a.x1 * width);
        v.bottom = static_cast<float>(a.y1 * height);
        // Held just under the full size so that truncation stays on the last pixel: a width of 640
        // gives 639.99, pixel 639.
        v.right = std::min(static_cast<float>(a.x2 * width), width - 0.01f);
        v.top = std::min(static_cast<float>(a.y2 * height), height - 0.01f);
        v.width = v.right - v.left;
        v.height = v.top - v.bottom;
        // WindowUnits of the message's own window.
        CurrentDrawable.width = width;
        CurrentDrawable.height = height;
    }

    if (type == Expose) {
        r.pixelWidth = r.value1;
        r.pixelHeight = r.value2;
        world(r.pixelX, r.pixelY, height, r.unitX, r.unitY);
        YYGrScreenToUnits(static_cast<float>(r.value1 + 0.5), static_cast<float>(r.value2 + 0.5), r.unitWidth, r.unitHeight);
        int fx = 0, fy = 0;
        YYPixelsToUnits(r.pixelX, r.pixelY, r.x, r.y);
        // The far corner is the last pixel covered, hence the -1: from pixel 10 with width 5 it is
        // pixel 14. value1 and value2 then become differences between the two corners, so the
        // pixel sizes had to be stored first.
        YYPixelsToUnits(r.pixelX + r.value1 - 1, r.pixelY + r.value2 - 1, fx, fy);
        r.value1 = fx - r.x;
        r.value2 = fy - r.y;
    } else {
        world(r.pixelX, r.pixelY, height, r.unitX, r.unitY);
        if (origin != FromDialog) YYPixelsToUnits(r.pixelX, r.pixelY, r.x, r.y);
    }

    if (!current) {
        ScreenViewport = keptViewport;
        CurrentDrawable.width = keptWidth;
        CurrentDrawable.height = keptHeight;
        DialogTable.currentSlot = keptSlot;
        DialogTable.currentDialogId = keptDialog;
    }
}

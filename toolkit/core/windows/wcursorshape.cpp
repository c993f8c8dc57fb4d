/*
 * Decides which cursor a window's client shows and keeps the choice in CursorState. WCursorShape
 * checks a request, changes the state or the dialog layer's field cursors, and lets YYClientCursor
 * put the result on the widgets. YYCursorInfo reads the same state back and touches no widget.
 */
#include "toolkit/core/windows/wcursorshape.h"

#include <algorithm>

#include "platform/windows/cursor.h"
#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"

CursorStateType CursorState;

// Zero would not do as the empty value: shape 0 is the arrow, a cursor a window may own.
CursorStateType::CursorStateType() { std::fill(std::begin(window), std::end(window), -1); }

namespace {

void showOn(plat::Widget* w, int shape) {
    if (w) plat::setWidgetCursor(*w, shape, shape >= plat::kSystemCursorCount ? res::findCursor(shape) : nullptr);
}

void showEverywhere() {
    for (int n = 0; n <= kMaxChildWindow; ++n) YYClientCursor(n);
}

}  // namespace

void YYClientCursor(int n) {
    if (n < 0 || n > kMaxChildWindow || !WindowTable.client(n)) return;
    const WindowRecord* r = windowRecord(n);
    if (r && r->kind != KindBitmapViewer) return;
    const int own = CursorState.window[n];
    // A bitmap viewer covers the client.
    showOn(r && r->mainControl ? r->mainControl : WindowTable.client(n).get(), own >= 0 ? own : CursorState.global);
}

// Changes the state only; the client goes on showing its cursor until YYClientCursor runs for it.
void YYWindowCursorClear(int n) {
    if (n >= 0 && n <= kMaxChildWindow) CursorState.window[n] = -1;
}

void WCursorShape(int shape, std::optional<int> mode) {
    const int m = mode.value_or(0);
    const bool onWindow = CurrentDrawable.kind == DrawableWindow;
    const bool onField = CurrentDrawable.kind == DrawableField && DialogTable.currentDialogId != 0;
    if (m == 1 && !onWindow && !onField) {
        YYErrorReport(ToolkitError::NoCursorOnDrawable, "WCursorShape");
        return;
    }
    // Checked before anything is stored, so that a refused shape changes nothing. System shapes
    // need no resource and skip the lookup.
    if (shape < 0 || (shape >= plat::kSystemCursorCount && !res::findCursor(shape))) {
        YYErrorReport(ToolkitError::BadImageId, "WCursorShape");
        return;
    }
    if (m == 1) {
        if (onWindow) {
            const int n = CurrentDrawable.windowNumber;
            if (n < 0 || n > kMaxChildWindow) return;
            CursorState.window[n] = shape;
            YYClientCursor(n);
        } else {
            dialogHooks().setFieldCursor(DialogTable.currentDialogId, CurrentDrawable.number, shape);
        }
        return;
    }
    if (m != 2) {
        std::fill(std::begin(CursorState.window), std::end(CursorState.window), -1);
        dialogHooks().clearFieldCursors();
    }
    // Stored after the own cursors were cleared and before the clients are refreshed, since
    // YYClientCursor reads both.
    CursorState.global = shape;
    showEverywhere();
}

void YYCursorInfo(int& result, int code, int number) {
    result = std::max(CursorState.global, 0);  // the arrow until a shape was set
    if (code == 1 && number >= 0 && number <= kMaxChildWindow && CursorState.window[number] >= 0) {
        // With global 1 and window[3] 12, number 3 gives 12; number 4, whose entry is -1, gives 1.
        result = CursorState.window[number];
    } else if (code == 3 && number != 0 && CurrentDrawable.kind == DrawableField) {
        const int own = dialogHooks().fieldCursor(DialogTable.currentDialogId, CurrentDrawable.number);
        if (own >= 0) result = own;
    }
}

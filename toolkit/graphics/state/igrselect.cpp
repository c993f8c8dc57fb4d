/*
 * Switches the drawing target between a window, a memory bitmap, a dialog field and a picture, and
 * answers queries about the target and the graphics state. IGrSelect first drops the drawing
 * context and the field state of the previous target, then resolves the new one, records it in
 * CurrentDrawable and has the outputs set up for it. A selection that fails goes through
 * selectionFailed, which falls back to the current window. Bitmap surfaces are reached through a
 * replaceable binding, so the bitmap table has to install it before a bitmap can be selected.
 */
#include "toolkit/graphics/state/igrselect.h"

#include "platform/drawing/surface.h"
#include "toolkit/base/currentroutinename.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textattributes.h"

namespace {

// A function-local static exists from its first use, so the binding can be set even during the
// static initialisation of another source file.
BitmapSelect& bitmapSelect() {
    static BitmapSelect select = [](int) -> plat::Surface* { return nullptr; };
    return select;
}

// The range test comes first, so the window table is not asked for a number outside 0 to
// kMaxChildWindow.
bool windowOpen(int n) { return n >= 0 && n <= kMaxChildWindow && WindowTable.frame(n) && WindowTable.client(n); }

// Every failed selection leaves the current window as the target.
void selectionFailed() {
    YYErrorReport(ToolkitError::BadTarget, "IGrSelect");
    YYReleaseDrawDC();
    CurrentDrawable.kind = DrawableWindow;
    // Without this reset WInfoDrawable(3) would still name the dialog of a field selection that
    // failed halfway.
    GrState.target.dialogSlot = 0;
    GrState.target.fieldShow = nullptr;
    if (windowOpen(WindowTable.currentWindow)) WindowSelect(WindowTable.currentWindow);
}

void makeCurrent(int kind, int number) {
    CurrentDrawable.kind = kind;
    CurrentDrawable.number = number;
}

}  // namespace

void setBitmapSelect(BitmapSelect select) {
    // Calling an empty std::function throws, so an empty argument puts the default back, which
    // answers null for every slot.
    if (!select) select = [](int) -> plat::Surface* { return nullptr; };
    bitmapSelect() = std::move(select);
}

plat::Surface* bitmapSurface(int slot) { return bitmapSelect()(slot); }

plat::Surface* selectableBitmap(int number) {
    // Bitmap numbers count from 1 and slots from 0: number 3 reads slot 2. The range is tested
    // before the hook and the binding are asked.
    return number >= 1 && number <= GraphicsState.bitmapCount && graphicsHooks().bitmapInUse(number)
               ? bitmapSurface(number - 1) : nullptr;
}

void IGrSelect(int kind, std::optional<int> number) {
    const int wasRecording = GraphicsState.recording;
    GraphicsState.recording = 0;
    if (kind < 1 || kind > 4) return selectionFailed();
    YYReleaseDrawDC();
    GrState.target.fieldShow = nullptr;
    GrState.target.dialogSlot = 0;
    switch (kind) {
        case DrawableWindow: {
            // The last error is read before WindowSelect and set again after it, so that a
            // successful selection leaves the caller's error as it was.
            const int kept = WInfoError(InfoError::LastError);
            const int n = number.value_or(WindowTable.currentWindow);
            if (!windowOpen(n)) return selectionFailed();
            makeCurrent(DrawableWindow, n);
            WindowSelect(n);
            YYLastErrorSet(kept);
            break;
        }
        case DrawableBitmap: {
            const int n = number.value_or(1);
            plat::Surface* s = selectableBitmap(n);
            if (!s) return selectionFailed();
            makeCurrent(DrawableBitmap, n);
            CurrentDrawable.contextKind = DrawableBitmap;
            CurrentDrawable.context = s;
            YYDrawableResize(DrawableBitmap, n, s->width(), s->height());
            break;
        }
        case DrawableField: {
            if (DialogTable.currentSlot <= 0) return selectionFailed();
            int n = number.value_or(0), width = 0, height = 0;
            // Must be set before YYGrSelectField, which looks the field up in this dialog.
            GrState.target.dialogSlot = DialogTable.currentSlot;
            YYGrSelectField(n, width, height);
            // A field without a surface comes back as number -1; a caller's own -1 is refused too,
            // even if a field answers to it.
            if (n == -1) return selectionFailed();
            makeCurrent(DrawableField, n);
            YYDrawableResize(DrawableField, n, width, height);
            break;
        }
        case DrawablePicture: {
            const int n = number.value_or(1);
            int width = 0, height = 0, fail = 0;
            YYSelectMetafileTarget(n, width, height, fail);
            if (fail > 0) return selectionFailed();
            makeCurrent(DrawablePicture, n);
            YYDrawableResize(DrawablePicture, n, width, height);
            break;
        }
    }
    YYGraphicsOutput(GraphicsElementCode::SetUp);
    // The attributes are sent again when recording was on at entry or has been switched on since
    // it was cleared above; otherwise the set-up alone goes out.
    if (GraphicsState.recording == 1 || wasRecording == 1) {
        CurrentRoutineName = "IGrSelect";
        for (int element : {18, 30, 29, 35, 24}) YYGraphicsOutput(element);
        if (GraphicsState.quiet != 0) YYGraphicsOutput(GraphicsElementCode::TextFont);
    }
}

// Makes the surface of a field the drawing context and hands out its size. When there is no
// surface the context is cleared and width and height stay as the caller set them, so number has
// to be tested before they are used.
void YYGrSelectField(int& number, int& width, int& height) {
    const DrawingField f = dialogHooks().drawingField(GrState.target.dialogSlot, number);
    if (!f.surface) {
        number = -1;
        CurrentDrawable.contextKind = 0;
        CurrentDrawable.context = nullptr;
        return;
    }
    CurrentDrawable.contextKind = DrawableField;
    CurrentDrawable.context = f.surface;
    width = f.surface->width();
    height = f.surface->height();
    GrState.target.fieldShow = f.show;
    graphicsHooks().scaleDashes();
}

int WInfoDrawable(int code) {
    switch (code) {
        case 1: return CurrentDrawable.kind;
        case 2: return CurrentDrawable.number;
        case 3: return GrState.target.dialogSlot;
        case 4: return CurrentDrawable.width;
        case 5: return CurrentDrawable.height;
        default: return 0;
    }
}

int WInfoGraphics(int code) {
    const GrColourGroup& c = GrState.colours;
    // Colours are reported in the current colour model: the slot in model 1, the rgb value in any
    // other. Code 3 tells the two apart by answering 8 or 24.
    auto inModel = [&](const GrColour& colour) { return c.model == 1 ? colour.slot : colour.rgb; };
    switch (code) {
        case 1: return inModel(c.previous);
        case 2: return inModel(c.current);
        case 3: return c.model == 1 ? 8 : 24;
        case 4: return GrState.lines.type;
        case 5: return GrState.lines.plotMode;
        case 6: return GrState.fill.style;
        case 7: return GrState.fill.density;
        case 8: return GrState.fill.angle;
        case 9: return GrState.fill.outline;
        case 30: return GrState.lines.cap;
        case 31: return GrState.lines.join;
        case 32: return GrState.lines.screenWidth;
        default: return YYGrTextInfo(code);
    }
}

/*
 * Keeps a numbered table of off-screen surfaces and copies pixels between them, the current
 * drawable, caller arrays and stored resources. Two parallel vectors hold the state: the handles
 * own the surfaces, the records hold size and background, and a record width of 0 marks a free
 * slot. Raw pointers to a surface also sit in CurrentDrawable.context and in viewer records, so
 * they must be redirected or dropped before the surface goes. The W routines take numbers from 1,
 * check them and report errors; the YY helpers work on slot = number - 1 and mostly hand error
 * codes back. bindMemoryBitmaps connects the table to the graphics core.
 */
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

#include <algorithm>

#include "resources/resources.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/bitmaps/wbitmapview.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

MemoryBitmapTableType MemoryBitmapTable;

namespace {

constexpr const char* kPngBitmapKind = "PNGBITMAP";

constexpr int kTableSlots = 50;

MemoryBitmapTableType& T() { return MemoryBitmapTable; }
int count() { return GraphicsState.bitmapCount; }

// The gate for slot lookups: null for a slot out of range or free. Both vectors are checked
// besides the count because YYBitmapTable resizes the handles alone. A surface whose record is not
// yet written counts as absent.
plat::Surface* surfaceOf(int slot) {
    const auto k = static_cast<std::size_t>(slot);
    if (slot < 0 || slot >= count() || k >= T().records.size() || k >= T().handles.size() || T().records[k].width == 0)
        return nullptr;
    return T().handles[static_cast<std::size_t>(slot)].get();
}

plat::RasterOp blitOp() {
    static constexpr plat::RasterOp kOps[4] = {plat::RasterOp::Copy, plat::RasterOp::Or, plat::RasterOp::And,
                                               plat::RasterOp::Xor};
    // The mode is a field of a global table, so it is clamped here to keep the index within the
    // four entries.
    return kOps[std::clamp(T().blitMode, 0, 3)];
}

plat::StretchMode stretchMode() {
    return T().stretchMode == 0 || T().stretchMode == 4 ? plat::StretchMode::Smooth : plat::StretchMode::Nearest;
}

// The rectangle x1..x2, y1..y2 cut to the bitmap; false when nothing is left.
bool cut(const plat::Surface& s, int& x1, int& y1, int& x2, int& y2) {
    // Both ends are inclusive. On a bitmap 10 wide, -3..12 becomes 0..9, while 12..15 becomes
    // 12..9, which is empty and gives false.
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, s.width() - 1), y2 = std::min(y2, s.height() - 1);
    return x1 <= x2 && y1 <= y2;
}

// The slot's bitmap replaced by another; a viewer showing it shows the new one.
int replace(int slot, std::unique_ptr<plat::Surface> next) {
    // The old surface must outlive the next steps: the viewer is found by its address, and the
    // viewer and the current drawable are pointed at the new surface before the old one is freed.
    auto& handle = T().handles[static_cast<std::size_t>(slot)];
    const int viewer = YYBitmapViewerOf(handle.get());
    if (viewer > 0) static_cast<BitmapViewerRecord*>(windowRecord(viewer))->bitmap = next.get();
    YYGdiForget(handle.get());
    if (CurrentDrawable.context == handle.get()) CurrentDrawable.context = next.get();
    MemoryBitmapRecord& r = T().records[static_cast<std::size_t>(slot)];
    r.width = next->width(), r.height = next->height();
    // Last, because the assignment frees the old surface and empties next, whose address and size
    // were needed above.
    handle = std::move(next);
    return viewer;
}

// A bitmap a viewer shows cannot go with the table: the viewer takes it over and shows it until
// it closes or shows another, and its number is free.
void handToViewer(int slot, int viewer) {
    // Only the owner changes here. The surface stays at the same address, so the pointer the
    // viewer already holds remains good after the move.
    auto& handle = T().handles[static_cast<std::size_t>(slot)];
    auto* r = static_cast<BitmapViewerRecord*>(windowRecord(viewer));
    YYGdiForget(handle.get());
    if (CurrentDrawable.context == handle.get()) YYReleaseDrawDC();
    r->ownBitmap = std::move(handle);
    r->slot = -1;
    // Width 0 in the fresh record is what frees the number for WBitmapCreate.
    T().records[static_cast<std::size_t>(slot)] = MemoryBitmapRecord{};
}

// The target rectangle of put and get in pixels of the current drawable: false when a corner
// of mode 1 is missing.
bool targetRect(std::optional<int> mode, std::optional<int> x1, std::optional<int> y1, std::optional<int> x2,
                std::optional<int> y2, plat::Rect& r) {
    // An absent mode equals neither 1 nor 2 and so falls through to the whole drawable.
    if (mode == 1) {
        if (!x1 || !y1 || !x2 || !y2) return false;
        // The corners may come in either order and both belong to the rectangle: x values 30 and
        // 10 give left 10 and width 21.
        const int l = std::min(*x1, *x2), t = std::min(*y1, *y2);
        r = {l, t, std::max(*x1, *x2) - l + 1, std::max(*y1, *y2) - t + 1};
    } else if (mode == 2) {
        const ClipWindowType& c = ClipWindow;
        const int H = CurrentDrawable.height;
        // The clip window counts rows from the bottom, the rectangle from the top. With H = 100,
        // itop = 79 and ibottom = 20, the rectangle starts at row 20 and is 60 high.
        r = {c.ileft, H - 1 - c.itop, c.iright - c.ileft + 1, c.itop - c.ibottom + 1};
    } else {
        r = {0, 0, CurrentDrawable.width, CurrentDrawable.height};
    }
    return true;
}

}  // namespace

bool YYBitmapValid(int number) { return surfaceOf(number - 1) != nullptr; }

plat::Surface* YYBitmapSelect(int slot) {
    plat::Surface* s = surfaceOf(slot);
    if (s) YYGdiScaleDashes();
    return s;
}

// Sizes the handles only; the records and the count are left to the caller. Old surfaces are
// forgotten by the drawing layer before clear() frees them. oldEntries serves just as a flag that
// there was a table, and a negative newEntries gives an empty one.
void YYBitmapTable(int newEntries, int oldEntries) {
    if (oldEntries > 0)
        for (auto& h : T().handles) YYGdiForget(h.get());
    T().handles.clear();
    T().handles.resize(static_cast<std::size_t>(std::max(newEntries, 0)));
}

void YYBitmapTableAllocate(int n) {
    for (int slot = 0; slot < count(); ++slot) {
        int viewer = 0;
        // The refusal of YYBitmapDestroy is the signal to hand over: it has changed nothing, and
        // viewer then names the window that takes the surface.
        if (surfaceOf(slot) && YYBitmapDestroy(slot, viewer) == ToolkitError::BitmapInViewer) handToViewer(slot, viewer);
    }
    const int slots = std::max(n, 0);
    // One entry more than the slots is made, so 50 slots give 51 entries, and surfaceOf stops at
    // the count. count() must be read here, while it still gives the old number.
    YYBitmapTable(slots + 1, count() + 1);
    T().records.assign(static_cast<std::size_t>(slots + 1), MemoryBitmapRecord{});
    GraphicsState.bitmapCount = slots;
    GraphicsState.bitmapSlots = slots;
}

// The slot must lie within the handles, as it is not checked here. The record is left to the
// caller, and until that is written surfaceOf treats the slot as free.
int YYBitmapCreateSlot(int slot, int width, int height, int colour, int& viewer) {
    // Until a program picks a stretch mode through YYBitmapStretchMode, each creation puts the
    // default back.
    if (!T().stretchChosen) T().stretchMode = 4;
    viewer = 0;
    // The pixels are had now, filled with the colour: a bitmap that cannot be made is refused
    // here, not found wanting at its first drawing.
    std::unique_ptr<plat::Surface> s = plat::Surface::allocate(width, height, colour);
    // A failed allocation leaves the slot's handle as it was.
    if (!s) return ToolkitError::BitmapNotCreated;
    T().handles[static_cast<std::size_t>(slot)] = std::move(s);
    viewer = YYBitmapViewerOf(T().handles[static_cast<std::size_t>(slot)].get());
    return 0;
}

// Refuses with BitmapInViewer, changing nothing, while a viewer shows the bitmap. The slot must
// hold a surface, which the callers here check first: an empty handle would compare equal to a
// null drawing context.
int YYBitmapDestroy(int slot, int& viewer) {
    auto& handle = T().handles[static_cast<std::size_t>(slot)];
    viewer = YYBitmapViewerOf(handle.get());
    if (viewer > 0) return ToolkitError::BitmapInViewer;
    YYGdiForget(handle.get());
    if (CurrentDrawable.context == handle.get()) YYReleaseDrawDC();  // drawing into it does nothing
    handle.reset();
    T().records[static_cast<std::size_t>(slot)] = MemoryBitmapRecord{};
    return 0;
}

int YYBitmapFill(int slot, int x1, int y1, int x2, int y2, int colour) {
    plat::Surface* s = surfaceOf(slot);
    if (!s) return ToolkitError::BadBitmapHandle;
    // A rectangle wholly outside the bitmap is no error: nothing is filled and 0 is returned.
    if (cut(*s, x1, y1, x2, y2)) plat::Canvas(*s).fill({x1, y1, x2 - x1 + 1, y2 - y1 + 1}, colour);
    return 0;
}

int YYBitmapFromDrawable(int slot, int x, int y, int width, int height) {
    plat::Surface* s = surfaceOf(slot);
    const plat::Surface* from = CurrentDrawable.context;
    // There must be a current drawable to read from, and it may not be a page.
    if (!s || !from || from->isPage()) return ToolkitError::BitmapPutGetFailed;
    // The copy lands at the bitmap's top left corner. The chosen blit mode is not passed here,
    // unlike in YYBitmapCopyIn.
    plat::Canvas(*s).blit(*from, {x, y, width, height}, {0, 0});
    return 0;
}

int YYBitmapToDrawable(int slot, int width, int height, bool stretch, int x, int y, int targetWidth, int targetHeight) {
    const plat::Surface* s = surfaceOf(slot);
    plat::Canvas* c = YYGdiCanvas();
    if (!s || !c) return ToolkitError::BitmapPutGetFailed;
    // Without stretching, width and height are not used: a piece of the target's size is taken
    // from the bitmap's top left corner.
    if (stretch) c->stretchBlit(*s, {0, 0, width, height}, {x, y, targetWidth, targetHeight}, stretchMode(), blitOp());
    else c->blit(*s, {0, 0, targetWidth, targetHeight}, {x, y}, blitOp());
    YYGdiShow({x, y, targetWidth, targetHeight});
    return 0;
}

int YYBitmapFromPixels(int slot, std::span<const unsigned char> pixels, int x1, int y1, int x2, int y2) {
    plat::Surface* s = surfaceOf(slot);
    if (!s) return ToolkitError::BitmapPutGetFailed;
    // The caller's array is laid out for the rectangle as asked for, so its row length and origin
    // are kept before cut() changes the corners.
    const int stride = x2 - x1 + 1, ox = x1, oy = y1;
    // A rectangle of 10 by 5 pixels needs 200 bytes. The test uses the uncut size, so the array
    // must cover the parts outside the bitmap too.
    if (stride <= 0 || pixels.size() < 4u * static_cast<std::size_t>(stride) * static_cast<std::size_t>(y2 - y1 + 1))
        return ToolkitError::BitmapPutGetFailed;
    if (!cut(*s, x1, y1, x2, y2)) return 0;
    plat::Canvas c(*s);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            // For columns -2..7 and rows from 0 the stride is 10, so bitmap pixel (0, 1) is read
            // at 4 * (1 * 10 + 2) = 48.
            const std::size_t k = 4 * (static_cast<std::size_t>(y - oy) * static_cast<std::size_t>(stride) +
                                       static_cast<std::size_t>(x - ox));
            // The fourth byte is skipped. Red 255, green 128, blue 0 packs to 255 + 32768 = 33023.
            c.setPixel({x, y}, pixels[k] + 256 * pixels[k + 1] + 65536 * pixels[k + 2]);
        }
    return 0;
}

// The reverse of YYBitmapFromPixels, with one int for each pixel instead of four bytes. Entries
// for places outside the bitmap keep what the caller had in them.
int YYBitmapToPixels(int slot, std::span<int> pixels, int x1, int y1, int x2, int y2) {
    const plat::Surface* s = surfaceOf(slot);
    if (!s) return ToolkitError::BitmapPutGetFailed;
    const int stride = x2 - x1 + 1, ox = x1, oy = y1;
    if (stride <= 0 || pixels.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(y2 - y1 + 1))
        return ToolkitError::BitmapPutGetFailed;
    if (!cut(*s, x1, y1, x2, y2)) return 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            pixels[static_cast<std::size_t>(y - oy) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x - ox)] =
                s->pixel(x, y);
    return 0;
}

int YYBitmapCopyIn(int slot, int sx, int sy, int tx, int ty, int width, int height) {
    plat::Surface* s = surfaceOf(slot);
    const plat::Surface* from = CurrentDrawable.context;
    if (!s || !from || from->isPage()) return ToolkitError::BitmapPutGetFailed;
    // Combined by the chosen blit mode. Nothing is shown afterwards, since the target is the
    // memory bitmap and not the current drawable.
    plat::Canvas(*s).blit(*from, {sx, sy, width, height}, {tx, ty}, blitOp());
    return 0;
}

int YYBitmapCopyOut(int slot, int sx, int sy, int tx, int ty, int width, int height) {
    const plat::Surface* s = surfaceOf(slot);
    plat::Canvas* c = YYGdiCanvas();
    if (!s || !c) return ToolkitError::BitmapPutGetFailed;
    c->blit(*s, {sx, sy, width, height}, {tx, ty}, blitOp());
    YYGdiShow({tx, ty, width, height});
    return 0;
}

// Works in place, so the surface keeps its address and pointers to it stay good. A nonzero
// vertical swaps top with bottom, zero swaps left with right; viewer receives the window showing
// the bitmap, or 0.
int YYBitmapMirror(int slot, int width, int height, int vertical, int& viewer) {
    plat::Surface* s = surfaceOf(slot);
    viewer = s ? YYBitmapViewerOf(s) : 0;
    if (!s) return ToolkitError::BitmapPutGetFailed;
    width = std::min(width, s->width()), height = std::min(height, s->height());
    plat::Canvas c(*s);
    // Each step swaps a pair, so only half the picture is walked; going over all of it would swap
    // everything back. At width 5, columns 0 and 1 trade with 4 and 3, and column 2 stays.
    for (int y = 0; y < (vertical ? height / 2 : height); ++y)
        for (int x = 0; x < (vertical ? width : width / 2); ++x) {
            const int mx = vertical ? x : width - 1 - x, my = vertical ? height - 1 - y : y;
            const int a = s->pixel(x, y), b = s->pixel(mx, my);
            c.setPixel({x, y}, b);
            c.setPixel({mx, my}, a);
        }
    return 0;
}

// Builds a second surface and puts it in place of the first only when complete, so a failure
// leaves the bitmap untouched. Angles other than 90, 180 and 270, 0 included, are refused.
int YYBitmapRotate(int slot, int width, int height, int angle, int& viewer) {
    const plat::Surface* s = surfaceOf(slot);
    viewer = 0;
    if (!s || (angle != 90 && angle != 180 && angle != 270)) return ToolkitError::BitmapNotCreated;
    width = std::min(width, s->width()), height = std::min(height, s->height());
    const bool turned = angle != 180;
    // A quarter turn exchanges the sides: 4 by 3 becomes 3 by 4.
    std::unique_ptr<plat::Surface> next = plat::Surface::allocate(turned ? height : width, turned ? width : height, 0);
    if (!next) return ToolkitError::BitmapNotCreated;
    plat::Canvas c(*next);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // 90 turns anticlockwise and 270 clockwise. In a picture 4 wide and 3 high, 90 sends
            // the top right pixel (3, 0) to (0, 0), and 270 sends the top left pixel (0, 0) to (2,
            // 0).
            plat::Point to = angle == 90 ? plat::Point{y, width - 1 - x}
                             : angle == 180 ? plat::Point{width - 1 - x, height - 1 - y}
                                            : plat::Point{height - 1 - y, x};
            c.setPixel(to, s->pixel(x, y));
        }
    // replace() frees the surface s points to, so s must not be used after this.
    viewer = replace(slot, std::move(next));
    return 0;
}

int YYBitmapResize(int slot, int width, int height, int newWidth, int newHeight, int flags, int& viewer) {
    const plat::Surface* s = surfaceOf(slot);
    viewer = 0;
    if (!s || newWidth < 1 || newHeight < 1) return ToolkitError::BitmapNotCreated;
    std::unique_ptr<plat::Surface> next = plat::Surface::allocate(newWidth, newHeight, 0);
    if (!next) return ToolkitError::BitmapNotCreated;
    // Flag 2 skips the stretching and leaves the new surface in the colour 0 it was made with. The
    // other bits are not looked at.
    if (!(flags & 2))
        plat::Canvas(*next).stretchBlit(*s, {0, 0, std::min(width, s->width()), std::min(height, s->height())},
                                        {0, 0, newWidth, newHeight}, stretchMode());
    viewer = replace(slot, std::move(next));
    return 0;
}

void YYBitmapBlitMode(int mode) {
    // A mode out of range is ignored and the earlier one stays.
    if (mode >= 0 && mode <= 3) T().blitMode = mode;
}

void YYBitmapStretchMode(int mode) {
    if (mode < 0 || mode > 4) return;
    T().stretchMode = mode;
    // Stops YYBitmapCreateSlot from setting the default mode again.
    T().stretchChosen = true;
}

int YYBitmapFromResource(int slot, int width, int height, int resourceId) {
    plat::Surface* s = surfaceOf(slot);
    if (!s) return ToolkitError::BitmapPutGetFailed;
    const res::Image* image = res::findBitmap(resourceId);
    if (!image) {
        // No bitmap of the id: a stored PNG picture of it, decoded by the image reader.
        const res::DataResource* png = res::findData(kPngBitmapKind, resourceId);
        if (!png) return ToolkitError::BitmapPutGetFailed;
        const std::span<const std::uint8_t> bytes = png->data();
        // The reader is given the bitmap number, hence slot + 1, and its result becomes this
        // routine's.
        return outputHooks().pngResourceLoad(slot + 1, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    plat::Canvas c(*s);
    // The copy is limited by the size asked for, the image and the surface, whichever is smallest.
    for (int y = 0; y < std::min({height, image->height, s->height()}); ++y)
        for (int x = 0; x < std::min({width, image->width, s->width()}); ++x) {
            const std::uint32_t argb = image->pixel(x, y);
            // The image has red in the high byte and blue in the low one, the surface the other
            // way round: green stays and the two change places, so 0xFF112233 becomes 0x332211 and
            // alpha is dropped.
            c.setPixel({x, y}, static_cast<int>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16)));
        }
    return 0;
}

void YYBitmapResourceSize(int resourceId, int& width, int& height) {
    // Both stay 0 when neither a bitmap nor a long enough PNG is found.
    width = height = 0;
    if (const res::Image* image = res::findBitmap(resourceId)) {
        width = image->width;
        height = image->height;
    } else if (const res::DataResource* png = res::findData(kPngBitmapKind, resourceId); png && png->size >= 24) {
        // The PNG header's width and height, big-endian at bytes 16 and 20.
        const std::span<const std::uint8_t> b = png->data();
        const auto bigEndian = [&b](std::size_t at) {
            // The casts keep a first byte of 128 or more from being shifted into the sign of an
            // int. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
            return static_cast<int>(static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
                                    static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3]);
        };
        width = bigEndian(16);
        height = bigEndian(20);
    }
}

int YYMetafileInfo(int slot, int code) {
    // Comes before the codes, so 7 and 32, whose answers do not depend on the slot, also need a
    // valid one and give 0 when there are no pictures.
    if (slot < 1 || slot > GraphicsState.pictureCount) return 0;
    if (code == 32) return GrState.lines.screenWidth;
    const OutputHooks& o = outputHooks();
    // The record's words: picture width and height, VDC width and height, form, in-use, then
    // the recording's capacity and bytes used.
    switch (code) {
        case 1: case 2: return o.pictureWord(slot, code);
        case 3: return o.pictureKind(slot);
        case 4: return o.pictureWord(slot, 6);
        // Only kind 6 has these words; codes 5 and 6 read words 7 and 8.
        case 5: case 6: return o.pictureKind(slot) == 6 ? o.pictureWord(slot, code + 2) : 0;
        case 7: {
            int free = 0;
            for (int k = 1; k <= GraphicsState.pictureCount; ++k) free += o.pictureKind(k) == 0 ? 1 : 0;
            return free;
        }
        default: return 0;
    }
}

int YYBitmapViewerOf(const plat::Surface* bitmap) {
    // Without this a viewer holding no bitmap would match a null pointer.
    if (!bitmap) return 0;
    for (int n = 1; n <= std::min(WindowTable.highestWindow, kMaxChildWindow); ++n) {
        const WindowRecord* r = windowRecord(n);
        // The kind is tested before the cast, which holds only for viewer records. With several
        // matches the lowest window number wins.
        if (r && r->kind == KindBitmapViewer && static_cast<const BitmapViewerRecord*>(r)->bitmap == bitmap) return n;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The public routines.

void WBitmapCreate(int& number, int width, int height, std::optional<int> colour) {
    // Set first, so that the caller finds 0 after a failure; WBitmapGet relies on it.
    number = 0;
    if (width <= 0 || height <= 0) return YYErrorReport(ToolkitError::BadBitmapSize, "WBitmapCreate");
    if (count() == 0) YYBitmapTableAllocate(kTableSlots);
    int slot = 0;
    while (slot < count() && T().records[static_cast<std::size_t>(slot)].width != 0) ++slot;
    if (slot >= count()) return YYErrorReport(ToolkitError::TooManyBitmaps, "WBitmapCreate");
    const int fill = colour.value_or(GrState.colours.palette[0]);
    int viewer = 0;
    if (const int error = YYBitmapCreateSlot(slot, width, height, fill, viewer)) return YYErrorReport(error, "WBitmapCreate");
    // This makes the slot live, and comes only after the surface exists.
    T().records[static_cast<std::size_t>(slot)] = {width, height, fill};
    number = slot + 1;
}

void WBitmapDestroy(int number) {
    if (number < 1 || number > count()) return YYErrorReport(ToolkitError::BadBitmapHandle, "WBitmapDestroy");
    if (!YYBitmapValid(number)) return;  // a free slot
    int viewer = 0;
    if (const int error = YYBitmapDestroy(number - 1, viewer)) YYErrorReport(error, "WBitmapDestroy");
}

void WBitmapClear(int number, std::optional<int> x1, std::optional<int> y1, std::optional<int> x2,
                  std::optional<int> y2, std::optional<int> colour) {
    if (!YYBitmapValid(number)) return YYErrorReport(ToolkitError::BadBitmapHandle, "WBitmapClear");
    const MemoryBitmapRecord& r = T().records[static_cast<std::size_t>(number - 1)];
    YYBitmapFill(number - 1, x1.value_or(0), y1.value_or(0), x2.value_or(r.width - 1), y2.value_or(r.height - 1),
                 colour.value_or(r.colour));
    // Shown only when this bitmap is the current drawable; then the whole bitmap is shown, even if
    // just a part was cleared.
    if (CurrentDrawable.context == surfaceOf(number - 1)) YYGdiShow({0, 0, r.width, r.height});
}

void WBitmapPut(int number, std::optional<int> mode, std::optional<int> stretch, std::optional<int> x1,
                std::optional<int> y1, std::optional<int> x2, std::optional<int> y2) {
    if (CurrentDrawable.kind == DrawablePicture && YYMetafileInfo(CurrentDrawable.number, 3) == 2)
        return YYErrorReport(ToolkitError::BitmapPutGetFailed, "WBitmapPut");
    if (!YYBitmapValid(number)) return YYErrorReport(ToolkitError::BadBitmapHandle, "WBitmapPut");
    plat::Rect r;
    if (!targetRect(mode, x1, y1, x2, y2, r)) return;
    const MemoryBitmapRecord& b = T().records[static_cast<std::size_t>(number - 1)];
    // An explicit 0 copies pixel for pixel even when the sizes differ.
    const bool stretched = stretch ? *stretch != 0 : (b.width != r.width || b.height != r.height);
    if (YYBitmapToDrawable(number - 1, b.width, b.height, stretched, r.x, r.y, r.width, r.height))
        YYErrorReport(ToolkitError::BitmapPutGetFailed, "WBitmapPut");
}

void WBitmapGet(int& number, std::optional<int> mode, std::optional<int> x1, std::optional<int> y1,
                std::optional<int> x2, std::optional<int> y2) {
    if (CurrentDrawable.kind == DrawablePicture) return YYErrorReport(ToolkitError::BitmapOpOnMetafile, "WBitmapGet");
    plat::Rect r;
    if (!targetRect(mode, x1, y1, x2, y2, r)) return;
    // An unknown number is not an error here: a bitmap of the rectangle's size is made and its
    // number returned. A valid one keeps its own size.
    if (!YYBitmapValid(number)) {
        WBitmapCreate(number, r.width, r.height);
        // WBitmapCreate has already reported the error.
        if (number == 0) return;
    }
    if (YYBitmapFromDrawable(number - 1, r.x, r.y, r.width, r.height))
        YYErrorReport(ToolkitError::BitmapPutGetFailed, "WBitmapGet");
}

// The image is saved from the current drawable, so the bitmap is selected with its area set to the
// whole, and afterwards the former area, selection and last error are put back.
void WBitmapSave(int number, std::string_view fileName) {
    if (!YYBitmapValid(number)) return YYErrorReport(ToolkitError::BadBitmapHandle, "WBitmapSave");
    const int kind = CurrentDrawable.kind, current = CurrentDrawable.number;
    const bool already = kind == DrawableBitmap && current == number;
    // Copied before the selection and the area are changed, to be restored at the end.
    const GrAreaGroup area = GrState.area;
    const int kept = WInfoError(InfoError::LastError);
    if (!already) {
        // Cleared first, so that only the selection's own failure stops the save.
        YYLastErrorSet(0);
        IGrSelect(DrawableBitmap, number);
        if (const int failed = WInfoError(InfoError::LastError)) return YYLastErrorSet(failed);
    }
    const bool whole = area.x1 == 0 && area.y1 == 0 && area.x2 == 1 && area.y2 == 1;
    if (!whole) IGrArea(0, 0, 1, 1);
    YYLastErrorSet(kept);
    outputHooks().saveImage(fileName);
    // Read before the area and the selection are put back, so that an error from those steps is
    // not taken for one from the save.
    const int saved = WInfoError(InfoError::LastError);
    if (!whole) IGrArea(area.x1, area.y1, area.x2, area.y2);
    if (!already) IGrSelect(kind, current);
    // The caller's last error survives a save that did not fail.
    YYLastErrorSet(saved ? saved : kept);
}

void bindMemoryBitmaps() {
    GraphicsHooks h;
    h.bitmapTable = YYBitmapTable;
    h.bitmapDestroy = [](int slot, int& error) {
        int viewer = 0;
        // A free slot counts as destroyed and gives 0. If a viewer refuses, just the error is
        // passed on, not the window.
        error = surfaceOf(slot) ? YYBitmapDestroy(slot, viewer) : 0;
    };
    h.bitmapInUse = YYBitmapValid;
    h.bitmapSurface = surfaceOf;
    h.bitmapMode = [](int code) { return code == 7 ? T().stretchMode : code == 8 ? T().blitMode : 0; };
    setGraphicsHooks(std::move(h));
    setBitmapSelect(YYBitmapSelect);
}

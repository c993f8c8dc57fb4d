#pragma once
// Memory bitmaps: off-screen pictures the program knows by number 1..count. It draws into them
// (drawable kind 2), copies them into the current drawable and back, clears, saves and shows
// them. The table has no slots until the first WBitmapCreate, which makes 50.
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/drawing/surface.h"
#include "toolkit/core/windows/windowtable.h"

struct MemoryBitmapRecord {
    int width = 0;   // 0: a free slot
    int height = 0;
    int colour = 0;  // the background, RGB
};

struct MemoryBitmapTableType {
    std::vector<MemoryBitmapRecord> records;               // slot n at [n]
    std::vector<std::unique_ptr<plat::Surface>> handles;   // count + 1 entries; slot n at [n]
    int blitMode = 0;      // 0 copy, 1 or, 2 and, 3 exclusive or
    int stretchMode = 4;   // 0 or 4 smooth, 1..3 nearest pixel
    bool stretchChosen = false;
};
extern MemoryBitmapTableType MemoryBitmapTable;

void WBitmapCreate(int& number, int width, int height, std::optional<int> colour = std::nullopt);
void WBitmapDestroy(int number);
void WBitmapClear(int number, std::optional<int> x1 = std::nullopt, std::optional<int> y1 = std::nullopt,
                  std::optional<int> x2 = std::nullopt, std::optional<int> y2 = std::nullopt,
                  std::optional<int> colour = std::nullopt);
// mode 1 the pixel rectangle of the corners, 2 the graphics area, other the whole drawable;
// stretch absent: stretched exactly when the sizes differ.
void WBitmapPut(int number, std::optional<int> mode = std::nullopt, std::optional<int> stretch = std::nullopt,
                std::optional<int> x1 = std::nullopt, std::optional<int> y1 = std::nullopt,
                std::optional<int> x2 = std::nullopt, std::optional<int> y2 = std::nullopt);
void WBitmapGet(int& number, std::optional<int> mode = std::nullopt, std::optional<int> x1 = std::nullopt,
                std::optional<int> y1 = std::nullopt, std::optional<int> x2 = std::nullopt,
                std::optional<int> y2 = std::nullopt);
// A blank name puts the picture on the clipboard; the extension chooses the file kind.
void WBitmapSave(int number, std::string_view fileName);

// The bitmap table binds the window core's and the drawing target's hooks.
void bindMemoryBitmaps();
// Destroys every bitmap and makes count free slots (none for a negative count). A bitmap a
// viewer shows goes to the viewer, which no longer names it by a number.
void YYBitmapTableAllocate(int count);
void YYBitmapTable(int newEntries, int oldEntries);
// The surface of slot 0.. as a drawing target, null for a free slot.
plat::Surface* YYBitmapSelect(int slot);
bool YYBitmapValid(int number);

// Internal helpers, slot = number - 1; each returns an error (0 success).
int YYBitmapCreateSlot(int slot, int width, int height, int colour, int& viewer);
int YYBitmapDestroy(int slot, int& viewer);
int YYBitmapFill(int slot, int x1, int y1, int x2, int y2, int colour);
int YYBitmapFromDrawable(int slot, int x, int y, int width, int height);
int YYBitmapToDrawable(int slot, int width, int height, bool stretch, int x, int y, int targetWidth, int targetHeight);
// Pixels 4 bytes each (red, green, blue, unused), rows from the top.
int YYBitmapFromPixels(int slot, std::span<const unsigned char> pixels, int x1, int y1, int x2, int y2);
// Packed red + 256 green + 65536 blue, rows from the top.
int YYBitmapToPixels(int slot, std::span<int> pixels, int x1, int y1, int x2, int y2);
int YYBitmapCopyIn(int slot, int sx, int sy, int tx, int ty, int width, int height);
int YYBitmapCopyOut(int slot, int sx, int sy, int tx, int ty, int width, int height);
int YYBitmapMirror(int slot, int width, int height, int vertical, int& viewer);
int YYBitmapRotate(int slot, int width, int height, int angle, int& viewer);
int YYBitmapResize(int slot, int width, int height, int newWidth, int newHeight, int flags, int& viewer);
void YYBitmapBlitMode(int mode);
void YYBitmapStretchMode(int mode);
int YYBitmapFromResource(int slot, int width, int height, int resourceId);
void YYBitmapResourceSize(int resourceId, int& width, int& height);
// About a memory-picture slot: 1, 2 its size in points, 3 its kind (0 free), 4 its in-use
// value, 5, 6 a recording's capacity and bytes used (0 for other kinds), 7 free slots, 32 the
// line width; other codes and slots 0.
int YYMetafileInfo(int slot, int code);
// The bitmap viewer window showing the bitmap, 0 none.
int YYBitmapViewerOf(const plat::Surface* bitmap);

#pragma once
// What the toolkit tells about memory bitmaps and bitmap viewers: WInfoBitmap.

namespace plat {
class Surface;
}

// 1, 2 width and height of memory bitmap number (0 when it is no bitmap); 3 the bitmap shown by
// bitmap viewer window number, 4, 5 its scroll position; 6 free memory-bitmap slots; 7 stretch
// mode; 8 bitwise mode (0 copy, 1 OR, 2 AND, 3 XOR); other 0.
int WInfoBitmap(int number, int code);
// The codes of WInfoBitmap by name.
namespace InfoBitmap {
enum Code : int {
    Width = 1, Height = 2, ViewerBitmap = 3, ViewerScrollX = 4, ViewerScrollY = 5, FreeSlots = 6,
    StretchMode = 7, BitwiseMode = 8,
};
}  // namespace InfoBitmap
inline int WInfoBitmap(int code) { return WInfoBitmap(1, code); }
// Code 7 the stretch mode, code 8 the bitwise mode; other codes leave the result.
void YYBitmapModeInfo(int code, int& result);
// The memory bitmap of number 1.. as its surface; nullptr for a free slot or a bad number.
plat::Surface* memoryBitmap(int number);

/*
 * Answers queries on memory bitmaps and their viewers by sending each code to the layer that holds
 * the state: graphics hooks for surfaces and modes, the window layer for scroll values.
 */
#include "toolkit/core/desktop/winfobitmap.h"

#include "platform/drawing/surface.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/winfowindow.h"

plat::Surface* memoryBitmap(int number) {
    if (number < 1 || number > GraphicsState.bitmapSlots) return nullptr;
    return graphicsHooks().bitmapSurface(number - 1);
}

void YYBitmapModeInfo(int code, int& result) {
    if (code == 7 || code == 8) result = graphicsHooks().bitmapMode(code);
}

int WInfoBitmap(int number, int code) {
    int result = 0;
    switch (code) {
        case 1: case 2: {
            const plat::Surface* s = memoryBitmap(number);
            return s ? (code == 1 ? s->width() : s->height()) : 0;
        }
        case 3: case 4: case 5: YYWindowScrollInfo(number, code, result); return result;
        case 6:
            // The number argument plays no part here; with 8 slots and 3 surfaces the count is 5.
            for (int k = 1; k <= GraphicsState.bitmapSlots; ++k) result += memoryBitmap(k) ? 0 : 1;
            return result;
        case 7: case 8: YYBitmapModeInfo(code, result); return result;
        default: return 0;
    }
}

#pragma once
// The drawing target (a DrawableKind and its number), and the queries of the target and the
// graphics state.
#include <functional>
#include <optional>

#include "toolkit/core/drawablekind.h"

namespace plat {
class Surface;
}

// Makes the target current; error BadTarget and the current window when it cannot be.
void IGrSelect(int kind, std::optional<int> number = std::nullopt);
// The field of the current dialog (0: the dialog itself) as the drawable: its size out, number
// -1 when it has no window.
void YYGrSelectField(int& number, int& width, int& height);
int WInfoDrawable(int code);
int WInfoGraphics(int code);

// Memory bitmaps as drawing targets: the bitmap table binds this with the surface of slot n
// (from 0), null for a free slot. Until it is bound every bitmap selection fails.
using BitmapSelect = std::function<plat::Surface*(int slot)>;
void setBitmapSelect(BitmapSelect select);
// The surface of bitmap slot n (from 0) through that binding, null for a free slot.
plat::Surface* bitmapSurface(int slot);
// The surface of memory bitmap `number` (from 1) when it may be drawn on: in the table and in use.
plat::Surface* selectableBitmap(int number);

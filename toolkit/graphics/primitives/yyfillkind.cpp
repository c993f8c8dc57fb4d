/*
 * Answers 3 only when style and colour entries both call for it, otherwise 4.
 */
#include "toolkit/graphics/primitives/yyfillkind.h"

#include "toolkit/graphics/state/graphicsstate.h"

int YYFillKind() {
    const GrColourGroup& c = GrState.colours;
    return GrState.fill.style == 3 && colourEntryOf(c.previous) != colourEntryOf(c.current) ? 3 : 4;
}

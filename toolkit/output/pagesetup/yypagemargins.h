#pragma once
// The page margins of an option set and its picture rectangle, each computed from the other.
#include "toolkit/output/drivers/hardcopystate.h"

// Page: the upright paper in points (width and height exchanged when the set's orientation is
// not 0). Mode 1 margins from the picture, mode 2 the picture from the margins; any other mode,
// or flags without bit 0, does nothing. Flags bit 2: the y offset counts from the top.
void YYPageMargins(HardcopyOptionSet& options, int pageWidth, int pageHeight, int mode, int flags);

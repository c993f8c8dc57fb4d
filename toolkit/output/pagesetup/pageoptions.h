#pragma once
// The options both option routines share: where the picture lies on the page. An option set
// comes with its paper, its flag word and the way between margins and picture that its routine
// used last; a change of the one recomputes the other.
#include "toolkit/output/drivers/hardcopystate.h"

struct PagedOptions {
    HardcopyOptionSet& options;
    int paperSet;          // 1 the hardcopy options, 2 image printing (YYHardcopyPaper)
    const int& paperWidth;
    const int& paperHeight;
    int flags;
    int& lastMode;         // 0 neither yet, 1 margins from the picture, 2 picture from the margins
};
PagedOptions pagedHardcopyOptions();
PagedOptions pagedImagePrintOptions();

// Codes 1 to 5 and 33 to 37 of the set: stored with their side effects (values out of range
// dropped); false for any other code, which the caller handles.
bool setPageOption(const PagedOptions& set, int code, int value);

inline bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Orientation 0 to 3 into a set: stored modulo 2; 2 makes the picture's width the smaller of
// its two sides, 3 the larger.
void storeOrientation(HardcopyOptionSet& options, int value);

#pragma once
// The option routine of the hardcopy drivers: one option checked against its range and
// stored, with its side effects. Values out of range are dropped without a report.
#include <string_view>

#include "toolkit/base/fixedtext.h"
#include "toolkit/output/hardcopystate.h"

void YYHardcopySet(int code, int value);

// Gives an output name a new extension: the one after the last "." of the file part is
// replaced, a name without one gets it appended. A blank name stays blank.
// Orientation 0 to 3 into a set: stored modulo 2; 2 makes the picture's width the smaller of
// its two sides, 3 the larger.
void storeOrientation(HardcopyOptionSet& options, int value);

void setOutputExtension(vl::FixedText<260>& name, std::string_view extension);

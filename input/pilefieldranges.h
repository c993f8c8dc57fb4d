#pragma once
// The fields of the pile and section dialogs that take a pile or section value, each with its
// range from the values' one home (model/pilevalueranges.h): the dialogs set the ranges from here
// when they are filled, and the run's model check holds the stored values to the same ranges.
#include "model/pilevalueranges.h"

// The range of a field; nullptr when the field takes no pile or section value.
const PileValueRange* pileFieldRange(int dialog, int field);

// Sets the ranges of the current dialog's fields that take pile or section values.
void setPileFieldRanges();

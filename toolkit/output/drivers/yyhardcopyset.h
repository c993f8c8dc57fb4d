#pragma once
// The option routine of the hardcopy drivers: one option checked against its range and
// stored, with its side effects. Values out of range are dropped without a report.
#include <string>
#include <string_view>

#include "toolkit/base/fixedtext.h"

void YYHardcopySet(int code, int value);

// Gives an output name a new extension: the one after the last "." of the file part is
// replaced, a name without one gets it appended. A blank name stays blank, and so does a
// name that would no longer fit the field.
void setOutputExtension(vl::FixedText<260>& name, std::string_view extension);
// The same on a name of any length, trailing blanks dropped.
std::string withOutputExtension(std::string_view name, std::string_view extension);

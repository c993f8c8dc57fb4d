#pragma once
// "2.0 Detailed p-y curve parameters": per soil layer its number, name, p-y model, unit weight
// and the parameters of its model, each value styled underlined and brown.
#include "toolkit/base/fixedarray.h"
#include "toolkit/base/fixedtext.h"

class ReportWriter;

// The model name each layer of the last report was listed with, by layer number.
extern vl::Array1<vl::FixedText<56>, 56> PYCURVEMODEL;

// The name of a p-y model code (11, 12, 21 to 25, 31 to 33, 41 to 44, 51, 52); empty for any
// other code.
const char* pyModelName(int code);

void writeReportPyParameters(ReportWriter& w);

#pragma once
// The name of the public toolkit routine at work. A public routine writes its own name here
// before it calls internal routines that may fail, so that their reports read as errors of the
// routine the program called.
#include "toolkit/base/fixedtext.h"

extern vl::FixedText<32> CurrentRoutineName;

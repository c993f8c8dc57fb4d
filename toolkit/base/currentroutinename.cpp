/*
 * Defines the single routine name text shared across the program.
 */
#include "toolkit/base/currentroutinename.h"

vl::FixedText<32> CurrentRoutineName;

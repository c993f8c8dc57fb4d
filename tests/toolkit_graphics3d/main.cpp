#include "tests/harness/guiharness.h"

// Mesa's software driver (22.3) keeps a few bytes of every display list that joins primitives of
// one kind, past the end of its context; the leak is the driver's and not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

int main(int argc, char** argv) { return harness::runGuiTests(argc, argv); }

#include "tests/harness/guiharness.h"

// The dialog templates are measured at the platform's fonts, so the tests run with the window
// system started.
int main(int argc, char** argv) { return harness::runGuiTests(argc, argv); }

/*
 * Hands the command line to the harness and returns its result as the exit code.
 */
#include "tests/harness/guiharness.h"

int main(int argc, char** argv) { return harness::runGuiTests(argc, argv); }

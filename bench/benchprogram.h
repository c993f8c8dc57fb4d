#pragma once
// The window benchmarks that draw as the program does start its toolkit the program's way: the
// offscreen application, the dialog and graphics layers bound, the program's resources, and a
// 1366 × 768 main window.
void startBenchProgram(const char* name);

#pragma once
// The window benchmarks run the program's toolkit offscreen: the platform's application started
// once per process, under the benchmark's name.
void startBenchApplication(const char* name);

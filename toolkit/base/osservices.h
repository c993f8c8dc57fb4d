#pragma once
// The toolkit's layer over the operating system for everything that is not a window.

// System information by code: 1 the value 6, 7 and 19 zero, 16 the platform (4), 17 free
// bytes on the current directory's file system (capped), 20 the locale's decimal separator,
// 21 free megabytes, 24 the measurement system (1 US, else 3), 25 the value 32, 26 the kind
// of program (3: a program with a standard output), 101 the locale's paper size as a toolkit
// paper code. Other codes leave the value unchanged.
void YYSystemInfo(int code, int& value);

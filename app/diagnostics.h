#pragma once
// Diagnostics of a failure while the main window is set up.

// Shows the operating system's last error (errno) and its text in a box titled "Windows Error"
// and writes both to the debug file.
void REPORTWINERROR();

// Lists every memory bitmap (number, width, height) in the debug file with the memory they take
// at 4 bytes a pixel.
void REPORTBITMAPSIZES();

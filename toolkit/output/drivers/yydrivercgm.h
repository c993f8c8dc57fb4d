#pragma once
// The CGM driver (hardcopy device 9): one binary CGM metafile of one picture per hard copy,
// in VDC units of 600 per inch (fewer when the picture would pass 32767 units).
void YYDriverCgm(int element);
// The colour change option (HardcopyOption 6): 1 inverts every colour, 2 only near-black and
// near-white ones.
void YYCgmColourChange(int& red, int& green, int& blue);

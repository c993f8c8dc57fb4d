#pragma once
// 32-bit dither patterns of the current colour for patterned fills: one word per colour plane,
// the bits of an 8 x 4 cell that carry ink, more of them the stronger the plane.

// Mode 2 on a device of more than two colours inverts the colour once more.
void YYDitherWords(int mode, unsigned& red, unsigned& green, unsigned& blue);

// The word of plane k (1 to 3) for an intensity f from 0 to 1: 32 f + 0.5 bits set, spread in
// runs, with cell rows that would repeat turned; the raster printers' dither tables take it too.
unsigned ditherPlaneWord(int k, double f);

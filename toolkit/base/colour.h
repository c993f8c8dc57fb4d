#pragma once
// RGB colour integers: red + 256 × green + 65536 × blue. No range check: components outside
// 0..255 spill into their neighbours, as the toolkit has always done.
inline int IGrRGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Splits an RGB integer into its components, each 0 to 255; the highest byte is ignored, so -1
// gives white. An absent (null) result is skipped.
inline void YYRGBSplit(int rgb, int* red, int* green, int* blue) {
    if (red) *red = rgb & 255;
    if (green) *green = (rgb >> 8) & 255;
    if (blue) *blue = (rgb >> 16) & 255;
}

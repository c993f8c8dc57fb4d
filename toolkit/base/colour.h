#pragma once
// RGB colour integers: red + 256 × green + 65536 × blue. No range check: components outside
// 0..255 spill into their neighbours, as the toolkit has always done.
inline int IGrRGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

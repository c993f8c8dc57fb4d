#pragma once
// PNG streams of palette (colour type 3, 1 to 8 bits) and truecolour images (2 and 6, 8 or 16
// bits a sample), not interlaced, from their signature at `start` in the image source: IHDR,
// then the chunks in any order up to IEND. IDAT data are gathered and inflated whole, the rows
// unfiltered and stored bottom-up: palette rows as they come (2 bits widened to 4), truecolour
// as blue, green, red and alpha from the high byte of each sample.
#include "toolkit/output/imagefiles/decodedimage.h"

// 0; 27 grey or interlaced images, other filter methods, and sizes or bit depths no rows can be
// laid out for (read blindly they would put rows past the buffers); 2 a chunk past the end of the
// source, no IEND, IDAT data past their buffer or too few to fill the picture, an inflated stream
// shorter than the picture (either would leave the pixels undefined); a stream zlib refuses gives
// ZlibFailed (secondary: zlib's status), or by the rule WUnCompress's report and 2. A PLTE gives
// its first 256 entries, a later one overwrites an earlier. Without pixels wanted the walk ends
// after the first PLTE (at IEND without one).
int YYPngDecode(int handle, long long start, const ImageRules& rules, DecodedImage& image, int& secondary);

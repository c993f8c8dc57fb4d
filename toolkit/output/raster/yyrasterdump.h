#pragma once
// The raster printer dump: the laid-out picture (YYRasterPrinterSetup) as printer bytes on a
// file unit, dot by dot from a callback that answers for the current plane.
#include <cstdint>
#include <functional>

using RasterDotSource = std::function<bool(int column, int row)>;

// Page printers (PCL rows), family 6 (ESC/P2 raster rows, PackBits) and dot-matrix bands. Stops at a failed write;
// the end sequence is then not written.
void YYRasterDump(int unit, const RasterDotSource& dot);
// The dot callback of image printing: the captured pixel under the dot, dithered.
bool YYRasterImageDot(int column, int row);
// The monochrome pattern of a dithered colour code (0..7, plus 8 for a light colour): bit
// (x mod 8) + 8 (y mod 4) set where the dot is inked.
std::uint32_t monochromeImagePattern(int code);

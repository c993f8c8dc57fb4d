#pragma once
// The raster printer file driver (hardcopy device 4): each picture drawn into a raster image at
// the printer's resolution and dumped as printer data for the chosen model.
void YYDriverRasterPrinter(int element);
// The dump's dot at printer column x and row y (row 0 the page's top) of the current pass.
bool rasterPrinterDot(int x, int y);

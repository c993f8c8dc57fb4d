#pragma once
// The layout of a raster printer dump and the byte sequences that frame it, for the printer
// model chosen at start-up.
#include <array>
#include <string>

struct RasterPrinterStateType {
    int dotsAcross = 0, dotsDown = 0;
    int resolution = 0;      // dots per inch
    int passes = 1;
    int planes = 1;
    int compression = 0;     // page printers' row compression (0 none)
    int currentPlane = 0;    // the plane the dot callback answers for; -1 black
    int leftOffset = 0;      // dot matrix: blank bytes before every row
    int rowOffsetX = 0;      // family 6: dots from the left
    int unit = 1;            // family 6: 3600 / resolution
    std::string start, end;  // sent before and after the dump
    std::array<std::string, 4> colourSelect;  // yellow, magenta, cyan, black
    std::string rowAdvance;  // family 6
    std::array<std::string, 2> passFeed;  // dot matrix, two passes
    int ditherMode = 1;
    int exchange = 0;        // black and white exchanged
};
extern RasterPrinterStateType RasterPrinterState;

// dotsAcross 0: lays out an image print of the capture area from the image print options;
// otherwise a dump of the given dots for the raster printer driver from the hardcopy options.
void YYRasterPrinterSetup(int dotsAcross, int dotsDown);
// The bit-image command of a dot-matrix row for the chosen density, with its count.
std::string dotMatrixRowHeader(int count);

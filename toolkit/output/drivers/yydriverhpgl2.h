#pragma once
// The HP-GL/2 driver (hardcopy device 12): HP-GL/2 inside a PCL job for page printers, or alone
// for the large-format plotter (device 4), with pens defined by palette colour, raster fill
// patterns on monochrome devices, encoded polylines and comment records.
#include <string>
#include <string_view>

void YYDriverHpgl2(int element);
// "PC" for one pen with the colour change option applied.
void YYHpgl2PenColour(int pen, int red, int green, int blue);
// Points 2..n of the element's point list as polyline-encoded lines, relative to point 1.
void YYHpgl2Encoded();
// The 32 cells of an 8 x 4 raster fill pattern, ink where the word's bits are clear, as two lines.
void YYHpgl2Pattern(unsigned word);
// A label's characters 161 to 255 in HP Roman-8, with substitutes for the ten it lacks.
void hpglRoman8(std::string& text);

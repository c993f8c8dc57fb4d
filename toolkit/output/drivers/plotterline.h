#pragma once
// The line output of the plotter-language drivers: the line buffer PlotterLine squeezed of
// needless blanks and written as one line to the hardcopy file (unit 2).
#include <string_view>

// The text (at most 50 characters) into the line buffer and out as it stands.
void YYPlotterText(std::string_view text);
// The line buffer up to its last non-blank character.
void YYPlotterFlush();
// A two-character mnemonic with a point in device units: INT(x * DeviceScaleX) and
// INT(y * DeviceScaleY), truncated toward zero, in fields of six ("PD10 0").
void YYPlotterCoord(std::string_view mnemonic, float x, float y);
// Writes the first n characters of the line buffer: the mnemonic (characters 1 and 2) as it
// stands, then every value with one blank before it and no blank at the end.
void YYPlotterLineOut(int n);

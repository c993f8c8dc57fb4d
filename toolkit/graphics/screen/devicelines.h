#pragma once
// What every back end that strokes on a device context shares: the dash patterns of the line
// types and the end completion of solid lines.
#include <array>
#include <vector>

// Dash, gap, ... lengths of line types 1..7 in device units, at entry t - 1.
using DashTables = std::array<std::vector<int>, 7>;

// The patterns scaled from the screen's resolution to the device's (referenceDpi x base /
// screenDpi, in unsigned integer division); for widths above 1 each gap grows by width - 1, so
// that the square pen ends do not close it.
void scaleDashTables(DashTables& tables, int referenceDpi, int screenDpi, int lineWidth);

// A device leaves out the last pixel of a line: a vertical, horizontal or diagonal end moves one
// unit on in the direction of travel. False (end unchanged) in any other direction.
bool extendLineEnd(int x1, int y1, int& x2, int& y2);

#pragma once
#include <string>

// The picture of dialog 137: the pile as a column of coloured segments from the head down,
// scaled to the picture's height whatever its length, each segment dimensioned and labelled
// with its number and its bending stiffness or moment capacity, the overall length on the
// left. Segment `highlighted` (1 to PILESEGNUM; any other number: none) is half-toned instead
// of solid. Selects dialog 137 and leaves its picture field the drawing target; draws nothing
// while dialog 137 is not loaded.
void DRAWPILESEGMENT(int highlighted);

// The text block of segment j: "No " and its number ("(I2)"), what its value means ("Bending
// Stiffness" or, in the nonlinear option, "Moment Capacity"), the value by "(F13.1)" and its
// unit, the lines parted by carriage returns.
std::string pileSegmentText(int j);

// The fill colour of segment 1 to 10 as an RGB value.
int pileSegmentColour(int segment);

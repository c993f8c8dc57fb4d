#pragma once
// The scales of a presentation graph: ticks and numbers along the axes, and grid lines across
// the plot area at the tick positions. They draw no axis line (the border frames the plot) and
// change nothing of the presentation-graphics state.
#include <string_view>
#include <vector>

// Letters: blank = numbers and ticks outside; otherwise "I" ticks inside, else "B" ticks across
// the axis, else "T" ticks outside, else none; "N" numbers.
void IPgXScale(std::string_view letters);   // below the plot (the oblique box: its front edge)
void IPgYScale(std::string_view letters);   // left of the plot
void IPgXScaleTop(std::string_view letters);
// axis 1 x, 2 y; side 1 the side of the other axis's lower bound, 2 the opposite one.
void YYPgAxisNumbers(int axis, int side, std::string_view letters);
// Each grid line in the line type given; the current one comes back.
void IPgXGridLines(int lineType);
void IPgYGridLines(int lineType);

// The ticks of an axis from low to high: `count` ticks from `first` in steps of `step`, the power
// of ten of the range, and the numbers they carry (from firstNumber in steps of numberStep).
struct PgTickScheme {
    float step = 1, first = 0;
    int count = 0;
    int exponent = 0;
    float numberStep = 1, firstNumber = 0;
};
// category: the axis shows `values` categories, not numbers.
void YYPgTickScale(float low, float high, bool category, int values, int axis, PgTickScheme& scheme);
// The radial step of a polar graph, from its radial reference.
float YYPgRadialTickScale(float reference, int& exponent);
// The step of an oblique scale over low..high.
float YYPgObliqueTickScale(float low, float high, int& exponent);
// The values of axis 1 or 2 at which the oblique scale puts its ticks (the explicit ones when
// set), with the exponent of its step, and the shift along the axis in intervals (half a
// category for types 10 and 8 with option bit 7).
std::vector<float> YYPgObliqueTicks(int axis, int& exponent, float& shift);
// A tick from (x, y) along (vx, vy), graphics units; across: from the point less the vector.
void YYPgTick(float x, float y, float vx, float vy, bool across);

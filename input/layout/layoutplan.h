#pragma once
// The geometry of the layout plan of dialog 133 and of the symbols on a plan, apart from drawing:
// plan coordinates (X to the right, Z negated so that +Z points down the picture), the cap
// rectangle rounded out to half metres and made symmetric about the origin, the graph range
// around it, the tick steps, the symbol size and the batter lines. Single precision where the
// plan is drawn in it.
#include <optional>
#include <span>
#include <vector>

struct LayoutPlanGeometry {
    float XMIN = 0, XMAX = 0, ZMIN = 0, ZMAX = 0;          // the cap rectangle
    float XMINGR = 0, XMAXGR = 0, ZMINGR = 0, ZMAXGR = 0;  // the graph range
    float XLEFTEDGE = 0, YLEFTEDGE = 0;                    // the margins of ticks and numbers
    float DX = 0, DY = 0;                                  // the arrowheads' units
    float STICKDX = 0, STICKDY = 0;                        // tick steps
    int LTICKNUMX = 0, LTICKNUMY = 0;                      // tick counts
};

// The next multiple of 0.5 strictly farther from zero: 2.7 -> 3.0, 3.0 -> 3.5, 0 -> 0.5,
// -0.2 -> -0.5.
float halfMetreOutward(float v);
// The tick step for a range R, chosen by R/10 from a fixed table.
float tickStep(float R);
// Ticks from one edge of a range R: INT(|R| / step) + 1.
int tickCount(float R, float step);

// The plan of heads at plan coordinates (x, z), with D the first dimension of pile 1's section,
// which sets the margin of 1.5 D around the heads. No heads: a plan of the margin alone.
LayoutPlanGeometry layoutPlanGeometry(std::span<const double> x, std::span<const double> z, double D);

// The distance from each head to its nearest neighbour (the largest double for a lone head).
std::vector<double> nearestHeadDistances(std::span<const double> x, std::span<const double> z);
// The size of every pile symbol: a sixth of the closest distance between two spots holding
// heads (heads less than a millimetre apart share a spot and a symbol); for a lone pile, or all
// heads at one spot, half of D, since there is no neighbour to measure by.
float symbolRadius(std::span<const double> nearest, double D);

// The end of a pile's batter line, 30 radii times the batter from its centre toward the way
// its toe leans seen from above; none when the line would be 0.001 or shorter.
struct PlanPoint {
    float x, y;
};
std::optional<PlanPoint> batterLineEnd(float x1, float y1, float radius, double xb, double zb);

#pragma once
// Presentation graphics: charts drawn in data units (presentation units) inside the plot area, a
// rectangle of the graphics area given as fractions of it. This is the state behind them, its
// start values, the routines that set it and the mapping from presentation units to the
// graphics area's user units. Reals are 4-byte floats, as the graphics layer computes.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/base/fixedarray.h"

constexpr int kPgSets = 500;
constexpr int kPgNumberText = 200;

// What a data set draws with.
struct PgSetStyle {
    int styleA = 4;          // the default marker symbol
    int styleB = 2;          // its absolute value is the marker kind
    int styleC = 0;
    int colour1 = 0;
    int colour2 = 0;         // the colour of the set's markers
    int count = 1;
    int markerNumber = -1;   // negative: style A
    float markerSize = -1;   // not above 0: the kind's own size
};

// Where an axis of one side is drawn: at a given value of the other axis, or found by itself.
struct PgAxisPosition {
    bool given = false;
    float value = 0;
};

// The graph type 1..11 (any other becomes 4); only type 7 has markers drawn.
using PgGraphType = int;
// The option word of a graph: bit 0 the 3D frame, bits 2, 8 and 4 the colour mode, 3 and 5 reset
// styles, 6 polar, 7 the half-category shift of type 8, 9 the depth fraction rule.
using PgOptionWord = int;

struct PgStateType {
    // The plot area, fractions of the graphics area's ranges.
    float areaX1 = 0.1f, areaY1 = 0.1f, areaX2 = 0.9f, areaY2 = 0.9f;
    // The units as passed (x and y may run backwards), their signed ranges, and low and high ends.
    float xmin = 0, ymin = 0, zmin = 0, xmax = 1, ymax = 1, zmax = 1;
    float xRange = 1, yRange = 1, zRange = 1;
    float lowX = 0, highX = 1, lowY = 0, highY = 1;
    float radialReference = 1;       // the radial value at the full radius of a polar graph

    // The graph (set by the graph set-up): type 1..11, data sets 1..500, values per set and the
    // second and third counts of the 3D graphs with their real copies.
    PgGraphType type = 4;
    int sets = kPgSets;
    int values = 1, second = 2, third = 2;
    float valuesReal = 1, valuesLess1 = 0, secondReal = 2, secondLess1 = 1;
    int currentSet = 0;              // the last set whose markers were drawn
    PgOptionWord optionWord = 0;
    bool frame3d = false, oblique = false, polar = false;
    int colourMode = 0;
    float barGap = 0.25f;
    float depthFraction = 0.5f;

    vl::Array1<PgSetStyle, kPgSets> set;

    // Title positions: fractions of the margin between the plot area and the graphics area's edge.
    float titlePos = 0.5f, xTitlePos = 0.7f, yTitlePos = 0.8f;

    // Axis settings, axis 1 x and 2 y.
    vl::Array1<float, 2> tickSize;          // factor of the tick length
    vl::Array1<float, 2> tickAngle;         // radians
    vl::Array1<float, 2> numberAngle;       // degrees
    vl::Array1<int, 2> explicitCount;       // 0 or less: ticks found by the scale
    vl::Array1<std::vector<float>, 2> tickValues;  // ascending
    vl::Array1<PgAxisPosition, 2> xAxisAt;  // side 1 and 2: the y value of the x axis
    vl::Array1<PgAxisPosition, 2> yAxisAt;  // side 1 and 2: the x value of the y axis
    float xNumberPos = 0.38f;               // fraction of the margin below the plot
    float yNumberGap = 1.5f;                // multiple of the tick length
    int decimals = -1;                      // negative: automatic

    // The oblique projection of the 3D graphs: view angle in degrees, the projection factors
    // and the depth fraction the set-up chooses.
    float viewAngle = 0;
    float projection1 = 0.5f, projection2 = 0.70710677f, projection3 = 0.70710677f;

    int markerClip = 0;                     // 1: markers are clipped to the plot area
    bool missingOption = false;             // no routine turns it on in this program
    float missingValue = 0;
    bool logRadius = false;
    float logRadiusRange = 1;
    float markerX = 0, markerY = 0;         // the marker sizes of the set being drawn

    // The text of the last axis number, blank-padded.
    std::array<char, kPgNumberText> numberText{};
};
extern PgStateType PgState;

// The start values, units 0..1 and a graph of type 4 with 500 sets of one value; the graphics
// start-up calls it.
void YYPgInitState();

// The plot area; each fraction is taken only when 0 <= x1, y1 < 1 and 0 < x2, y2 <= 1.
void IPgArea(float x1, float y1, float x2, float y2);
void IPgUnits(float xmin, float ymin, float xmax, float ymax);
// An empty x or y range, or a z range that does not increase, becomes 0..1 (error 16).
void IPgUnitsXYZ(std::optional<float> xmin, std::optional<float> ymin, std::optional<float> zmin,
                 std::optional<float> xmax, std::optional<float> ymax, std::optional<float> zmax);
// "P" or "p" clips markers to the plot area; anything else does not.
void IPgOptionLetter(std::string_view letters);

void IPgTitlePos(float position);
void IPgXTitlePos(float position);
void IPgYTitlePos(float position);
// side 1 or 2; the value of the other axis at which this one is drawn, absent: found by itself.
void IPgXAxisValue(int side, std::optional<float> value = std::nullopt);
void IPgYAxisValue(int side, std::optional<float> value = std::nullopt);
void IPgXTickSize(float size);
void IPgYTickSize(float size);
void IPgAxisDecimals(int decimals);
// count 0 or less returns to ticks found by the scale; with values, they replace the stored ones.
void IPgXTickValues(std::optional<std::span<const float>> values, int count);
void IPgYTickValues(std::optional<std::span<const float>> values, int count);
// The tilt of ticks and number offsets and the angle of the number texts, both in degrees.
void IPgXNumberAngle(float tickAngle, float textAngle);
void IPgYNumberAngle(float tickAngle, float textAngle);
void IPgXNumberPos(float fraction);
void IPgYNumberGap(float gap);

// Presentation units to the graphics area's user units.
void IPgToGraphics(float x, float y, float& gx, float& gy);
float YYPgXToGraphics(float x);
float YYPgYToGraphics(float y);

// True when the letter, or its lower-case form, occurs in the text.
bool YYCharIndex(std::string_view text, char letter);

#pragma once
// Presentation graphs: starting a graph (type, data sets, counts, option word, the styles of a
// reset), the style and marker of a data set, the titles, the plot-area border and the markers
// of a scatter graph (type 7).
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "toolkit/graphics/charts/pgstate.h"

// The option word's bits: see PgOptionWord; the 3D frame of bit 0 is the oblique mode for types
// 5 to 8 and 10.
void IPgNewGraph(PgGraphType type, int sets, int values, std::optional<PgOptionWord> options = std::nullopt,
                 std::optional<int> reset = std::nullopt);
// The set-up behind it, with the three counts of the 3D graphs.
void YYPgSetupGraph(PgGraphType type, int sets, int first, int second, int third, PgOptionWord options, int reset);
// Nothing unless 1 <= set <= 500; the count only when above 0.
void IPgStyle(int set, std::optional<int> styleA = std::nullopt, std::optional<int> styleB = std::nullopt,
              std::optional<int> styleC = std::nullopt, std::optional<int> colour1 = std::nullopt,
              std::optional<int> colour2 = std::nullopt, std::optional<int> count = std::nullopt);
// The size becomes 0 (the kind's own size) when absent.
void IPgMarker(int set, std::optional<int> number = std::nullopt, std::optional<float> size = std::nullopt);

// Letters "L", "R" (place along the plot), "C" (centred); for the y title "9" turns it by 90
// degrees and "R" by 270, else its characters are stacked; "T" and "B" put it at the top or bottom.
void IPgTitle(std::string_view text, std::string_view letters = "");
void IPgXTitle(std::string_view text, std::string_view letters = "");
void IPgYTitle(std::string_view text, std::string_view letters = "");
// axis 0 the main title, 1 the x title, 2 the y title; position from the plot area outwards.
void YYPgTitleText(int axis, std::string_view text, std::string_view letters, float position);
void IPgBorder();

// The markers of the graph's next data set at (x[i], y[i]), the first count points.
void IPgPlotMarker(std::span<const float> x, std::span<const float> y, std::optional<int> count = std::nullopt);
// The same with a colour for each point when given.
void YYPgDrawMarker(std::span<const float> x, std::span<const float> y, std::optional<std::span<const int>> colours,
                    std::optional<int> count);
// The centre of a polar graph and its radii in graphics units (r along x, rk along y), round on
// the output being drawn.
void YYPgPolarFrame(float& cx, float& cy, float& r, float& rk);
// The pixel aspect (width / height) of the output being drawn: the hardcopy's while only it draws.
float YYPgOutputAspect();

namespace vl {
// Runs the drawing once for each open output on its own (the screen, then an open hardcopy),
// so that what must look round is computed for each.
void pgEachOutput(const std::function<void()>& draw);
}  // namespace vl

#pragma once
// Line types, line widths and the fill pattern of the 2D graphics.
#include <optional>

// 0 solid, 1..7 dashed (any other type or none: solid); emitted to the screen and the hardcopy.
void IGrLineType(std::optional<int> type = std::nullopt);
// Widths for the screen (windows, fields, bitmaps), the hardcopy and memory pictures; each is
// taken only when given and above 0.
void IGrLineWidth(std::optional<int> screen = std::nullopt, std::optional<int> hardcopy = std::nullopt,
                  std::optional<int> metafile = std::nullopt);
// style 0 none, 1 hatch, 2 cross-hatch, 3 half-tone, 4 solid; negative hatches draw no outline.
// density 1..5 (default 2), angle 1..4 (default 3). Shapes read the pattern as they draw.
void IGrFillPattern(int style, std::optional<int> density = std::nullopt, std::optional<int> angle = std::nullopt);

#pragma once
// Lays a text out in a rectangle of the graphics area (user units), line by line.
#include <optional>
#include <string_view>

// Lines break at line feeds, carriage returns and blanks; spacing scales the line step (1).
// Option bits: 1 justify full lines, 2 draw every line even outside the rectangle, 4 shrink the
// characters until the whole text fits, 8 measure with the width table alone. length: the text's
// declared length (trailing blanks are ignored). WInfoGraphics 16 and 17 tell where the text was
// cut for the screen and for the hardcopy.
void IGrTextBlock(float x1, float y1, float x2, float y2, std::string_view text,
                  std::optional<float> spacing = std::nullopt, std::optional<int> options = std::nullopt,
                  std::optional<int> length = std::nullopt);

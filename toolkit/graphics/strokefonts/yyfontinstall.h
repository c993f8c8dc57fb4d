#pragma once
// Replaces the whole current stroke font (target 1: the OpenGL text font) with the given one.
// Flags: bit value 1 line font, bit value 2 a glyph in position 127 for code 128 (then 96 low
// entries are taken, else 95). The name is cut to 260 characters; the installed weight becomes 0.
// A glyph string longer than the store, or a start entry outside 1 to its length + 1, installs
// nothing: such a font could only draw from beyond its own glyphs.
#include <array>
#include <optional>
#include <string_view>

void YYFontInstall(float cellWidth, float cellHeight, float designWidth, float designHeight, int characterBits,
                   int flags, int defaultSpacing, std::string_view name, std::string_view glyphs,
                   const std::array<int, 96>& lowOffsets, const std::array<int, 96>& highOffsets,
                   std::optional<int> target = {});

#pragma once
// Font selection, offered by the toolkit (no routine of this program calls it).
#include <span>
#include <string_view>

// Face name (in and out), point size, style (TextStyleBit bold and italic) in and out; the character set
// comes back as the Western one, since the dialog offers no choice of script, and the template
// argument has nothing left to choose. Answer 1 chosen, 2 not; errors 0.
void YYFontDialog(int& answer, int& pointSize, int& style, int& characterSet, int templateNumber, int& error,
                  int& extendedError, std::span<char> faceName, std::string_view title);

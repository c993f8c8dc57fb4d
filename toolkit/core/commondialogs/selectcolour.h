#pragma once
// The colour dialog. Colours are packed red + 256 x green + 65536 x blue.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The 16 custom colours the toolkit keeps for the whole run (all 0 at start).
extern std::array<int, 16> CustomColours;

// The colour in and out; the title ("Colour" when absent); custom colours, when given, replace
// the toolkit's before the dialog. After OK the colours the user edited stay the toolkit's;
// the caller's array is not written. The answer is the last answer (WInfoDialog 15).
void WSelectColour(int& colour, std::optional<std::string_view> title = std::nullopt,
                   std::optional<std::span<const int, 16>> custom = std::nullopt);
// The dialog under the placed modal discipline; answer 1 or 2, error and extended error 0 (the
// dialog cannot fail here).
void YYColourDialog(int& colour, std::array<int, 16>& custom, int& answer, int& error, int& extendedError,
                    const std::string& title);

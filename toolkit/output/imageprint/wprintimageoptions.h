#pragma once
// What every Print command calls before it prints a picture: the page set-up of the image print
// device, whose confirmed values go into the image print options. The outcome is the last
// answer: 1 when the user confirmed, 2 otherwise (nothing is to be printed then).
#include <optional>
#include <span>
#include <string_view>

// Units: a PrintUnits code (0 points, 1 inches, 2 cm, 3 mm), else the locale's; destination: the
// file or print command offered and, after OK, the one confirmed (blank-padded to its length;
// absent: the image print options' own); title: the dialog's title (its first 100 characters).
void WPrintImageOptions(std::optional<int> units = std::nullopt, std::optional<std::span<char>> destination = std::nullopt,
                        std::optional<std::string_view> title = std::nullopt);

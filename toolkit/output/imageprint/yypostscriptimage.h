#pragma once
// The PostScript or EPS picture of image printing, written line by line on unit 1 from the
// captured pixels (ImageDumpPixels), at the picture size, margins and paper of the options.
#include <optional>
#include <string_view>

void YYPostScriptImage(std::optional<std::string_view> title);

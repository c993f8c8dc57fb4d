#pragma once
// Saves the pixels under the current graphics area of the current drawable (a window, a memory
// bitmap or a dialog field): into an image file chosen by the name's extension (bmp, pcx, jpg
// or jpeg; any other, or none, gives PNG), or onto the clipboard when the name is absent or
// blank. Failures are reported under "IGrSaveImage"; a memory metafile as the drawable gives
// SaveFromMetafile and nothing is written.
#include <optional>
#include <string_view>

void IGrSaveImage(std::optional<std::string_view> fileName = std::nullopt);

#pragma once
// Prints the graphics area of the current drawable as one bit image on the image print device.
// file: the output instead of the configured one (devices 2 and 4; the printer's file when it
// prints to a file); title: the PostScript title and the printer document's name.
// The PDF printer that stands in for a missing system printer asks for its file, proposing
// `proposedPdf`.
#include <optional>
#include <string_view>

#include "toolkit/output/drivers/yyprinterdocument.h"

void IGrPrintImage(std::optional<std::string_view> file = std::nullopt, std::optional<std::string_view> title = std::nullopt,
                   std::string_view proposedPdf = DefaultPicturePdf);

#pragma once
// Printing a picture drawn anew for the printer. A picture of the program lives in a memory
// bitmap that a drawing routine fills and a field shows; printed as that bitmap, it would be a
// screen image stretched to the page. Here the routine draws once more, onto the printer's
// page: lines, figures and text in the printer's resolution, the picture's proportions kept.
#include <functional>
#include <optional>
#include <string_view>

#include "toolkit/output/drivers/yyprinterdocument.h"

// On the system printer (image print device 10): `draw`, which draws the picture into memory
// bitmap `bitmap` as it always does, draws it onto a page of one document titled `title`,
// fitted into the picture area of the image print options and centred there; the bitmap keeps
// what it held. On the other image print devices (files of bit images) the graphics area of the
// current drawable goes out as IGrPrintImage prints it. The PDF printer that stands in for a
// missing system printer proposes the file `proposedPdf`. Failures are reported under
// "IGrPrintImage".
void printPictureRedrawn(int bitmap, const std::function<void()>& draw, std::optional<std::string_view> file,
                         std::optional<std::string_view> title, std::string_view proposedPdf = DefaultPicturePdf);

#pragma once
// Printing a picture on the system printer: one document of one page, on which the captured
// pixels are stretched to the picture size at the picture offsets from the paper corner.
// Printing to a file, or on the PDF printer that stands in when the system has none, writes PDF.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/drawing/printer.h"

// The PDF file a picture's print proposes when the caller names none.
constexpr std::string_view DefaultPicturePdf = "dorvdump.pdf";

// The settings of a document on the chosen printer (the page set-up's printer and paper, else
// the default printer's as looked up), landscape for orientation 1; none when there is no printer.
std::optional<plat::PrintSettings> YYPrinterDeviceContext(int orientation, int copies);
// Opens the document; status 0, or 1 when it cannot be opened (YYPrinterDocumentError tells
// why). Sizes and offsets in points. Without an output name the PDF printer asks for its file,
// proposing `proposedFile`.
void YYPrinterStartDocument(int width, int height, int xOffset, int yOffset, int orientation, int copies, int& status,
                            std::string_view documentName, std::string_view outputName,
                            std::string_view proposedFile = DefaultPicturePdf);
// Why the last document could not be opened: ENODEV no printer, ECANCELED the file question
// cancelled, EIO the printer or file refused; 0 after an opening.
int YYPrinterDocumentError();
// Why the last document could not be opened or finished, in the system's words with the PDF
// file's name ("/a/b.pdf: Permission denied"); empty when it did not fail or no reason is known.
const std::string& YYPrinterDocumentFailure();
// The page of the open document (nullptr when none is open), its resolution in pixels per inch,
// and the next page (false when no document is open).
plat::Surface* YYPrinterDocumentPage();
int YYPrinterDocumentResolution();
bool YYPrinterDocumentNewPage();
// The number of colours of the chosen printer (2 when it tells nothing).
int YYPrinterColours();
// Stretches the rectangle of the current drawable (rows from the top) onto the page; status 0 or 64.
void YYPrinterImageTransfer(int left, int top, int width, int height, int& status);
// Stretches a pixel array (4 bytes a pixel: red, green, blue, one ignored) onto the page; status 0 or 64.
void YYPrinterPixelTransfer(std::span<const int> pixels, int width, int height, int& status);
// Ends the page and the document (the printing starts, the file is written); false when it could
// not be finished (YYPrinterDocumentFailure tells why).
bool YYPrinterEndDocument();
// The page of the chosen printer in points (short and long side) and its colours; error 0 or
// the reason it cannot be learned (no printer, or one that tells nothing about itself). The
// default printer is looked up when requery is 1 or it never was; a look-up forgets the page
// set-up made before.
void YYPrinterPageSize(int requery, int& shortSide, int& longSide, int& colours, int& error);
// The chosen (else the default) printer's resolution and page in printer pixels; false when it
// tells nothing about itself or no printer was looked up or chosen.
bool YYPrinterReference(int& dpi, int& width, int& height);

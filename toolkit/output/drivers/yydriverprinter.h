#pragma once
// The system printer as a hardcopy device (device 10): the picture as vector graphics on the
// pages of one printer document, or in a PDF file when printing to a file. Each element is drawn
// as it comes on the printer's instance of the drawing layer.

void YYDriverPrinter(int element);

// Opens the document with its first page (when none is open) and the drawing layer on it. Sizes
// and offsets in points; dpi and colours of the printer out; failed 1 with the reason (an errno
// value) in error when it cannot be opened. Orientation not 0: landscape.
void YYPrinterStartDoc(int width, int height, int xOffset, int yOffset, int& dpiX, int& dpiY, int& colours, int& failed,
                       int& error, int orientation, int copies, const char* documentName, const char* outputName);
// A new page after an ended one (the first is open from the start).
void YYPrinterStartPage();
// Ends the page; the next page starts only when something is drawn on it.
void YYPrinterEndPage();
// Ends the document: the printing starts, or the file is written.
void YYPrinterEndDoc();

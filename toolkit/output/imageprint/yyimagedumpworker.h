#pragma once
// Printing what is drawn as one bit image on the image print device: a PostScript or EPS file
// (device 2), a raster printer file (4) or the system printer (10).
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "toolkit/output/drivers/yyprinterdocument.h"

// The graphics area to print, in pixels of the drawable, rows counted from the top.
struct ImageCaptureAreaType {
    int left = 0, right = -1, top = 0, bottom = -1;
    int width = 0, height = 0;
    int drawableHeight = 0;
};
extern ImageCaptureAreaType ImageCaptureArea;

// Fills a pixel array (red + 256 green + 65536 blue, rows from the top) with the rectangle at
// (left, top); status 0 or BitmapPutGetFailed.
using ImagePixelSource = std::function<void(std::span<int> pixels, int left, int top, int width, int height, int& status)>;
// Prints the rectangle on the open printer page; status 0 or 64.
using ImagePrinterTransfer = std::function<void(int left, int top, int width, int height, int& status)>;

// Prints the capture area on the image print device. A file destination that is a print command
// sends the picture to the scratch file, runs the command on it and deletes it; when the capture
// or a write failed, the command is not run. Failures are reported under CurrentRoutineName.
// The PDF printer standing in for a missing system printer proposes `proposedPdf`.
void YYImageDumpWorker(const ImagePixelSource& source, const ImagePrinterTransfer& transfer,
                       std::optional<std::string_view> file, std::optional<std::string_view> title,
                       std::string_view proposedPdf = DefaultPicturePdf);

// Opens the system printer's document for a picture of the image print options (their printer,
// paper, picture area, copies; a PDF file when printing to one, `file` naming it instead of the
// configured one), under `title`; false, reported under CurrentRoutineName, when it cannot be.
// The PDF printer that stands in for a missing system printer asks for its file, proposing
// `proposedPdf`.
bool YYImagePrinterDocument(std::optional<std::string_view> file, std::optional<std::string_view> title,
                            std::string_view proposedPdf = DefaultPicturePdf);

// The colour of the captured pixel at a column and row offset within the capture area.
void YYImagePixelRgb(int column, int row, int& red, int& green, int& blue);

// The captured pixels while a file picture is written (the PostScript and raster writers read
// them through YYImagePixelRgb); white where the capture failed.
struct CapturedImage {
    std::span<const int> pixels;
    int width = 0, height = 0;
};
extern CapturedImage ImageDumpPixels;

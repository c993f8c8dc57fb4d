#pragma once
// Image files and the clipboard from the pixels of the current drawable.
#include <functional>

struct Dib;

// ImageFileKind.
enum ImageFileKind : int { ImageClipboard = 0, ImageBmp = 1, ImagePcx = 2, ImagePng = 15, ImageJpeg = 19 };

// The pixels of the rectangle left..right x top..bottom of the current drawable (rows counted
// from the top) as an image of the kind: onto the clipboard, or into the file (replaced whole,
// or left as it was when writing fails). Any other kind does nothing. error: 0, 1 the file
// cannot be created, 2 a write failed, 3 the JPEG file cannot be closed (secondary: the system's
// code), ZlibFailed compression failed (zlib's status), ImageSaveApiFailed the pixels cannot be
// captured, ClipboardFailed the clipboard cannot be reached, JpegFailed the JPEG library's message
// (its code).
void YYImageWrite(int kind, int left, int top, int right, int bottom, int quality, int resolution, int& error,
                  int& secondary, const char* fileName);

// Makes the bitmap of an image file: the bitmap, or nullptr with the error and its secondary value.
using DibCapture = std::function<const Dib*(int& error, int& secondary)>;
// Writes a BMP, PCX, PNG or JPEG file of width x height pixels from a bitmap of bitmapWidth
// columns and bitCount bits a pixel that `capture` makes where the format's order puts it: a
// BMP file is made after its capture, a PCX file and its header before it, a PNG file before
// it, and the JPEG encoder is started before it. colourCount is the display's (PCX: three planes
// from 256 on, else one of palette indices). Errors as above.
void imageFileWrite(int kind, int width, int height, int bitmapWidth, int bitCount, const DibCapture& capture,
                    int quality, int resolution, int colourCount, int& error, int& secondary, const char* fileName);
// Writes a captured bitmap as a BMP, PCX, PNG or JPEG file of `width` columns (the bitmap may
// be one column wider) at the JPEG quality and the resolution in dots per inch; colourCount is
// the display's (PCX: three planes from 256 on, else one of palette indices). Errors as above.
void YYImageWriteDib(int kind, const Dib& dib, int width, int quality, int resolution, int colourCount, int& error,
                     int& secondary, const char* fileName);

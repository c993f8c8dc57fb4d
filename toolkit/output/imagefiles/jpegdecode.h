#pragma once
// JPEG files of one (grey) or three (colour) components into a 24-bit bitmap, through the
// codec glue's row operations; the library opens the file by name.
#include "toolkit/output/imagefiles/decodedimage.h"

// 0; FileOpenFailed the file cannot be opened, FileCloseFailed it cannot be closed (secondary: the
// system's code); JpegFailed the library's message (secondary: its code); ImageFormatUnsupported
// other component counts or a picture past kImagePixelLimit.
int decodeJpeg(const char* name, DecodedImage& image, int& secondary);

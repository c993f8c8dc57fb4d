#pragma once
// Pixel arrays of packed colours (red + 256 x green + 65536 x blue), row after row from the
// top, moved between the program and the current drawable. Positions are device pixels of the
// drawable, rows counted from the top. status: 0, or BitmapPutGetFailed when the drawable's pixels
// cannot be read or written (no drawable, a printer page, an array smaller than width x height).
#include <span>

// Reads the rectangle into the array; pixels outside the drawable read as black.
void YYCapturePixels(std::span<int> pixels, int left, int top, int width, int height, int& status);
// Draws the array 1:1 with its top left at (left, top); what falls outside the drawable is left out.
void YYPixelsPut(std::span<const int> pixels, int left, int top, int width, int height, int& status);
// Draws the part of the array inside a drawable of the given size, mixed with what is there by
// the mode: with t a transparency, each channel becomes (255 - t) s / 255 + t d / 255 of the
// array's colour s and the present one d (t 0 puts s, t 255 leaves d). Mode 0: t is each
// value's top byte; 1: t is the transparency argument for every pixel; 2: values whose top byte
// is 255 are left, the others mixed by the transparency argument; any other mode leaves all.
void YYPixelsBlend(std::span<const int> pixels, int left, int top, int width, int height, int drawableWidth,
                   int drawableHeight, int mode, int transparency, int& status);

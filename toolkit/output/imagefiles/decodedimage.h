#pragma once
// A picture read from an image file, as every decoder leaves it: a device-independent bitmap
// (rows bottom-up, colour table of blue, green, red, 0) that the drawing hands to the platform
// and the loader turns into packed colours. One decoder per format serves both; where the two
// read a format differently, the difference is a rule below.
//
// Nothing in a file is trusted: sizes are computed in 64 bits and checked against the file's
// size, the format's limits and kImagePixelLimit before anything is allocated. A file that
// fails is refused with 27 (impossible values) or 2 (data missing).
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/output/imagefiles/dib.h"

// Pixels one picture may have, shared by every decoder: far above any picture the program
// writes (a page at 600 dots per inch), far below what a forged header could ask for.
inline constexpr long long kImagePixelLimit = 1LL << 26;

struct ImageRules {
    bool pixels = true;                // false: the colour table alone
    // PCX plane lines as long as the header says (the drawing), or as the width needs rounded
    // up to an even count of bytes (the loader).
    bool pcxLinesFromHeader = true;
    bool pcxPaletteMarker = false;     // a 256-colour PCX palette must follow the byte 12
    // The stream may end in the picture's last plane line once its pixels are there, without the
    // line's pad bytes (the loader), or must fill the line (the drawing).
    bool pcxLastPadOptional = false;
    // A BMP colour table as long as the colours-used count says (the drawing), or as the space
    // between the header and the pixels holds (the loader).
    bool bmpColoursUsed = true;
    // A BMP compression field that does not fit the bit count read by the bit count (the
    // loader: 8 and 4 bits run-length coded whenever it is not 0, 16 bits 5-6-5 only for 3, 1,
    // 24 and 32 bits plain), or refused like an unknown layout (the drawing).
    bool bmpCompressionByBits = false;
    // The pixels as many bytes as the header's image size says when it gives one, a file without
    // them refused with 2 (the drawing); or as many as the rows need (the loader).
    bool bmpHeaderImageSize = true;
    bool iconMask = false;             // read an icon's AND mask
    // Also report a missing PCX palette marker and PNG data past their buffer under the name
    // in CurrentRoutineName.
    bool reportUnderCurrentRoutine = false;
    // A file cut short inside its rows still gives the rows it holds (the loader), or nothing
    // (the drawing, which also refuses a file too short for its rows before allocating them).
    bool keepCutRows = false;
    // PNG data inflated through the public WUnCompress, which reports a zlib failure under its
    // own name, the decoder then failing with 2 (the loader); or zlib's failure given back as
    // ZlibFailed with its status (the drawing).
    bool pngInflateByWUnCompress = false;
};

struct DecodedImage {
    // A run-length bitmap keeps its stream in bits as stored (compression 1: 8 bits, 2: 4 bits).
    Dib dib;
    bool alpha = false;                 // 32-bit rows carry alpha in their fourth byte
    // An icon's AND mask: rows bottom-up of ceil(width / 8) bytes padded to 4, a bit 1 marks a
    // transparent pixel.
    std::vector<std::uint8_t> mask;
    // Rows whole before the file was cut short, counted from the top row when cutFromTop, else
    // from the bottom; -1 when the picture is whole. Only these rows reach the caller's pixels.
    long long rowsBeforeCut = -1;
    bool cutFromTop = false;
    bool zeroPixelsFirst = false;       // pixels a cut leaves unwritten read 0 (1- and 4-bit PCX)
    int width() const { return dib.header.width; }
    int height() const { return dib.header.height; }
};

// Starts a bottom-up bitmap of the size and bit count with a zeroed colour table of `entries`;
// 27 when the size is impossible or past kImagePixelLimit, else 0. Its rows come from
// allocateDecodedRows (zeroed; 27 when memory runs out), once the file has shown it can fill
// them, or are a run-length stream.
int startDecodedImage(DecodedImage& image, long long width, long long height, int bitCount, int entries);
int allocateDecodedRows(DecodedImage& image);

// The picture's width x height pixels packed as red + 256 x green + 65536 x blue, the top row
// first, into pixels (at least width x height values). With a transparency value (0xFF000000)
// an AND-mask bit 1 adds it, and alpha rows give 255 - alpha in the top byte. A run-length
// stream writes only the pixels it names; 2 when it ends before its end of bitmap, else 0. A
// picture cut short writes only the rows it holds and gives 2.
int decodedPixels(const DecodedImage& image, std::span<int> pixels, std::uint32_t transparency);

// The colour table as 256 packed colours, entries past the table 0.
void decodedPalette(const DecodedImage& image, std::span<int, 256> palette);

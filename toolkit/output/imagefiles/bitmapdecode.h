#pragma once
// Bitmaps as BMP, icon and cursor files store them: a BMP's file header and info (or core)
// header, or an icon image's info header; the colour table; rows padded to 4 bytes, bottom-up
// or (a BMP of negative height) top-down; 8- and 4-bit run-length streams; an icon's AND mask;
// and PNG streams inside either.
#include "toolkit/output/imagefiles/decodedimage.h"

struct BitmapPlace {
    bool icon = false;     // an icon or cursor image, its header at `offset`
    long long offset = 0;
    int width = 0, height = 0;  // an icon image's size, from its directory entry
};

// Decodes the bitmap from the image source `handle` into image: rows stored top-down are put in
// their place, a run-length stream is kept as stored. The colour table is read up to 256
// entries, no further than the pixel data's offset; the rows from that offset (after the colour
// table when it points into the headers). 0, 2 data missing, 27 impossible values; a PNG stream
// inside gives what YYPngDecode gives (secondary: zlib's status).
int decodeBitmapImage(int handle, const BitmapPlace& place, const ImageRules& rules, DecodedImage& image,
                      int& secondary);

// The drawing's BMP reader: opens the named file (1 with the system's error code when it cannot
// be opened), checks the "BM" signature (27) and decodes it; a bitmap header cut short is 27.
int YYBmpFileRead(const char* name, DecodedImage& image, int& secondary);

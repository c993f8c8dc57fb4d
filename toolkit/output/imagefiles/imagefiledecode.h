#pragma once
// The drawing's decoders, chosen by the kind its caller gives (no look at the content first).
#include "toolkit/output/imagefiles/decodedimage.h"

// kind: 1 BMP, 2 PCX, 15 PNG, 19 JPEG; the drawing's rules (PCX plane lines as long as the
// header says, the 256-colour palette taken without its marker). 0, or the decoder's error: 1
// the file cannot be opened (secondary: the system's code), 27 for another kind.
int decodeImageFile(int kind, const char* name, DecodedImage& image, int& secondary);

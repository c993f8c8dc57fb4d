#pragma once
// The paper comments of a PostScript picture: the "%%DocumentMedia: " line and the
// setpagedevice line, kept for image printing, and the hexadecimal digits of a pixel.
#include <string>
#include <string_view>

#include "toolkit/base/fixedtext.h"

// The two lines the last PostScript picture of image printing was built with.
struct ImagePrintMediaLines {
    vl::FixedText<48> media;
    vl::FixedText<60> pageDevice;
};
extern ImagePrintMediaLines ImagePrintMedia;

// Builds both lines for a paper name and its size in points. In the name "(" and blanks become
// "_" and ")" a blank, so that the media name is one word.
void YYPostScriptMedia(std::string_view name, int width, int height);
// The same for a row (1 to 22) of the paper table.
void YYPostScriptPaperMedia(int row);
// Six lower-case hexadecimal digits, red, green, blue, high digit first, into text[0..5].
void YYHexRgb(int red, int green, int blue, char* text);
// An integer right-aligned in the width; asterisks when it does not fit.
std::string rightAligned(int value, int width);

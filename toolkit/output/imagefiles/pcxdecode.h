#pragma once
// PCX files of version 0 to 5 with run-length encoding: one 1-bit plane, four 1-bit planes (16
// colours from the header), one 8-bit plane (256 colours from the file's end) or three 8-bit
// planes (red, green, blue). Rows from the top; each row holds its plane lines one after the
// other, each a sequence of runs.
#include <cstdint>
#include <vector>

#include "toolkit/output/imagefiles/decodedimage.h"

// The run-length bytes of a PCX file from offset 128, read in blocks of 40000 bytes.
class PcxStream {
public:
    explicit PcxStream(int handle);
    bool next(std::uint8_t& byte);

private:
    int handle_;
    std::vector<std::uint8_t> block_;
    std::size_t at_ = 0, length_ = 0;
};

// One run: a byte of 192 or more gives its low 6 bits as the count and the next byte as the
// value (a count of 0 gives no pixels), any other byte is a value of count 1. 0, or 2 when the
// stream ends.
int YYPcxRunRead(int& value, int& count, PcxStream& file);

// 0; 27 no PCX signature or encoding, an unknown plane layout, an empty picture or plane lines
// shorter than its width where the header's line length is read; 2 the data end early, or the
// 256-colour palette is missing (a file shorter than header and palette, or, by the rule, no
// marker byte 12 before it). A run that reaches past the end of a plane line is cut there.
int decodePcx(int handle, const ImageRules& rules, DecodedImage& image);

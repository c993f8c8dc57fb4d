#pragma once
// The picture count, scaling mode and VDC extent of a binary CGM, taken by walking its element
// headers: the few elements that decide these values are read, every other one is skipped by its
// length. Nothing of the file is trusted: a length that runs past the end is a short read, and
// values are never read past the bytes an element brought.
#include <cstdint>
#include <span>
#include <string_view>

// Size of the parameter buffer; a longer partition is read this far and the rest skipped.
constexpr int CgmParameterBuffer = 32767;

// With empty memory the file is read, otherwise the bytes. Picture count and scaling mode start
// at 0, the scale factor (millimetres per VDC unit) is written only for metric scaling. Width
// and height come from MAXIMUM VDC EXTENT, else VDC EXTENT, else 1000 x 1000. A file that cannot
// be opened reports error 1 and writes nothing; a short read or a missing END METAFILE reports
// error 2, both under "IGrFileInfo", and the values found so far are returned.
void YYCgmFileInfo(std::string_view name, std::span<const std::uint8_t> memory, int& pictures, int& width,
                   int& height, int& scalingMode, float& scaleFactor);
// The big-endian integer at the 1-based position of the parameters: 16 bits signed for precision
// 16, else 32 bits. Bytes past the parameters count as 0.
int YYCgmInteger(std::span<const std::uint8_t> parameters, int position, int precision);
// The real at the 1-based position: form 0 an IEEE single stored big-endian, any other form
// fixed point (a signed 16-bit whole part and an unsigned 16-bit fraction of 65536ths).
float YYCgmReal(std::span<const std::uint8_t> parameters, int position, int form);

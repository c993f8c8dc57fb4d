#pragma once
// The JPEG codec glue: the toolkit's one JPEG operation at a time over the installed JPEG
// library, one row at a time or whole images, with files opened by name. The library's errors
// never end the process: its fatal-error handler records the message, sets the abort flag and
// jumps back into the glue, and the operation comes back with the flag set.
//
// Every operation starts by clearing the message code and the abort flag; a start must be followed
// by its finish, which is safe after any failure. Status: 0, FileOpenFailed the file cannot be
// opened (secondary: the system's error code), FileCloseFailed it cannot be closed (likewise),
// JpegFailed the library recorded a message, its last fatal error or else its first warning
// (secondary: the library's message code; its text is vl::jpegLastMessage(), for the error
// reporter).
#include <cstdint>
#include <span>

struct jpeg_common_struct;

// Opens the file for writing and starts compressing width x height pixels of red, green and
// blue: the library's defaults, the density in dots per inch, the quality with baseline tables.
void YYJpegWriteStart(const char* name, int width, int height, int quality, int resolution, int& status,
                      int& secondary);
// Writes one row of 3 x width bytes; abort out: the abort flag (no more rows are taken then).
void YYJpegWriteRow(const std::uint8_t* row, int& abort);
void YYJpegWriteFinish(int& status, int& secondary);

// Opens the file and starts decompressing without fancy upsampling and block smoothing: RGB
// for colour files, one grey sample for greyscale ones.
void YYJpegReadStart(const char* name, int& width, int& height, int& components, int& status, int& secondary);
// Reads the next row into width x components bytes; abort out as for writing.
void YYJpegReadRow(std::uint8_t* destination, int& abort);
void YYJpegReadFinish(int& status, int& secondary);

// Reads only the header: size, components and the density in dots per inch (from dots per
// centimetre truncated; 0 and 0 when the file gives only an aspect ratio).
void YYJpegFileInfo(int& width, int& height, int& components, int& xResolution, int& yResolution, int& status,
                    int& secondary, const char* name);
// Decodes a whole file into packed colours (red + 256 x green + 65536 x blue), row after row
// from the top; grey samples become equal red, green and blue. Pixels beyond the array's size
// are not stored.
void YYJpegDecode(std::span<int> pixels, int& status, int& secondary, const char* name);
// Encodes width x height packed colours; bottomUp non-zero writes the last row first.
void YYJpegEncode(std::span<const int> pixels, int width, int height, int quality, int resolution, int bottomUp,
                  int& status, int& secondary, const char* name);

// The library's replaced handlers (installed by every operation).
void YYJpegErrorExit(jpeg_common_struct* info);
void YYJpegOutputMessage(jpeg_common_struct* info);

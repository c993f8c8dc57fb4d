#pragma once
// Where the image decoders take their bytes from: an open toolkit file, or with handle -1 the
// image held in memory (a PNG resource). Both kinds answer the same two operations, and the
// decoders never learn which one they read.
#include <cstdint>
#include <vector>

struct ImageMemorySourceType {
    std::vector<std::uint8_t> bytes;  // the whole image
    int position = 1;                 // 1-based index of the next byte
    int size = 0;                     // bytes in the image
};
extern ImageMemorySourceType ImageMemorySource;

// Reads up to n bytes at the position and moves on; the count read, fewer at the end, 0 after a
// failure.
int YYImageSourceRead(int handle, std::uint8_t* buffer, int n);
// Mode 0 from the start (offset 0-based), 1 relative, 2 from the end. The offset comes back as
// the new 0-based position, or -1 when the position would leave the image (memory) or the seek
// failed (file); the position is then unchanged.
void YYImageSourceSeek(int handle, int& offset, int mode);

// The size of the source in bytes, the position left where it was; -1 when it cannot be told.
long long imageSourceSize(int handle);
// Reads count bytes at the 0-based offset; false unless all of them came.
bool imageSourceReadAt(int handle, long long offset, std::uint8_t* buffer, long long count);

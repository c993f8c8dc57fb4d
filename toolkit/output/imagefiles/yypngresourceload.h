#pragma once
// A PNG image held in memory (a resource) into a memory bitmap.
#include <cstdint>

// Decodes the length bytes of PNG data through the image loader's memory source into memory
// bitmap `number` (1..), over its whole size. error: 0, the loader's error, or BitmapPutGetFailed
// when the bitmap is not in use or its pixels cannot be set.
void YYPngResourceLoad(int number, int length, int& error, const std::uint8_t* data);

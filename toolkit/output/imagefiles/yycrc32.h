#pragma once
// The CRC-32 of PNG chunks (the reflected polynomial EDB88320), from a table built on the first
// request of the run.
#include <cstddef>
#include <cstdint>

std::uint32_t YYCrc32(const std::uint8_t* buffer, std::size_t length);
// crc = YYCrc32(buffer, length), for callers that pass everything by reference.
void YYPngCrc(const int& length, std::uint32_t& crc, const std::uint8_t* buffer);

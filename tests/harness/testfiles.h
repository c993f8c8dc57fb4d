#pragma once
// A file of a test read back or written whole, byte for byte.
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// A file's bytes; empty when it cannot be read.
std::string fileBytes(const std::string& path);
// The same bytes as unsigned values, for the binary formats.
std::vector<unsigned char> fileByteValues(const std::string& path);
// Writes the bytes as the whole file, made anew.
void writeFileBytes(const std::string& path, std::string_view bytes);
void writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace harness

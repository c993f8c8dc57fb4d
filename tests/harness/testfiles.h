#pragma once
// A file of a test read back or written whole, byte for byte, and the lines of a text written
// with CR LF line ends.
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
// Writes a JPEG file cut a few bytes into its compressed data (just after the start of scan),
// as a transfer cut short leaves it; false (and nothing written) when the file has no such data.
bool writeJpegCutInItsScan(const std::string& whole, const std::string& cut);

// An administrator opens files whatever their permissions say. A test of a file that cannot be
// opened takes that right from the calling thread, as an ordinary user is without it, and gives
// it back; for an ordinary user nothing changes. The scope does both.
void setPermissionOverride(bool on);
struct WithoutPermissionOverride {
    WithoutPermissionOverride() { setPermissionOverride(false); }
    ~WithoutPermissionOverride() { setPermissionOverride(true); }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
};

// What becomes of text after the last CR LF: a line of its own, nothing, or a failure of the
// running test (and nothing) when the text must end with a line end.
enum class LastLine { Kept, Dropped, MustEnd };
// The lines of a text whose lines end in CR LF, the line ends stripped.
std::vector<std::string> crlfLines(const std::string& text, LastLine last);
// The lines of a text file whose lines end in LF or CR LF, the line ends stripped; none when it
// cannot be read.
std::vector<std::string> textFileLines(const std::string& path);

}  // namespace harness

#pragma once
// An image file written whole or not at all: the bytes go to a temporary file beside the
// target, buffered, and only a complete file is renamed over the target. A file that fails
// half-way, or is abandoned, is removed and an older file of the target's name stays.
#include <cstddef>
#include <string>
#include <vector>

class ImageFileOut {
public:
    ImageFileOut() = default;
    ~ImageFileOut();  // abandons an uncommitted file
    ImageFileOut(const ImageFileOut&) = delete;
    ImageFileOut& operator=(const ImageFileOut&) = delete;

    // Creates the temporary file for the target: 0, or 1 with the system's error code (a
    // folder that cannot be written, a target that is a folder or a read-only file).
    int create(const std::string& target, int& osError);
    // Appends bytes; false once a write has failed (osError then tells why).
    bool write(const void* bytes, std::size_t count);
    int osError() const { return error_; }
    // Writes what is buffered, closes and renames over the target: 0, or 2 with the system's
    // error code.
    int commit(int& osError);
    // The temporary file, for a writer that opens it by name.
    const std::string& temporaryName() const { return temporary_; }

private:
    bool writeThrough(const char* bytes, std::size_t count);
    bool flush();
    void abandon();

    std::string target_, temporary_;
    int fd_ = -1;
    int error_ = 0;
    int mode_ = 0644;
    std::vector<char> buffer_;
};

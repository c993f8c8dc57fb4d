#pragma once
// The toolkit's general input/output unit as the graphics file identification uses it: one text
// file at a time, read as records of 128 characters (a longer line is cut, a shorter one padded
// with blanks; CR LF and LF both end a line), rewound and closed. Nothing is reported here: the
// callers decide what a failure means.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

constexpr int GeneralUnitRecord = 128;
using TextRecord = std::array<char, GeneralUnitRecord>;

class GeneralUnit {
public:
    GeneralUnit() = default;
    ~GeneralUnit() { close(); }
    GeneralUnit(const GeneralUnit&) = delete;
    GeneralUnit& operator=(const GeneralUnit&) = delete;

    // Opens an existing regular file for reading; false when it cannot be opened.
    bool open(std::string_view name);
    bool isOpen() const { return handle_ >= 0; }
    // 1 a record was read, 0 the end of the file, -1 a read error (status() tells which).
    int read(TextRecord& record);
    void rewind();
    void close();
    // The system's error code of the last failed read.
    int status() const { return status_; }

private:
    // The next byte, or -1 at the end, -2 on an error.
    int next();
    int handle_ = -1;
    int status_ = 0;
    std::vector<char> buffer_;
    int filled_ = 0, at_ = 0;
};

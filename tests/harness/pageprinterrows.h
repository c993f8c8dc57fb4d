#pragma once
// The rows of a page printer's file read back: between the start and end sequences each row is
// a transfer command ESC * b <count> W (V for a plane before the last) and the count's bytes.
#include <cstddef>
#include <string>
#include <vector>

namespace harness {

struct PagePrinterRow {
    std::string digits;  // the count as written
    char terminator = 'W';
    std::string bytes;
};

// The rows from `from` up to `stop`; a failure of the running test, and the rows read so far,
// when a row is not such a command or runs past `stop`.
std::vector<PagePrinterRow> pagePrinterRows(const std::string& file, std::size_t from, std::size_t stop);

}  // namespace harness

/*
 * Walks the file from row to row, using each count to find the next command; the first mismatch
 * fails the test and ends the walk.
 */
#include "tests/harness/pageprinterrows.h"

#include <gtest/gtest.h>

namespace harness {

std::vector<PagePrinterRow> pagePrinterRows(const std::string& file, std::size_t from, std::size_t stop) {
    const std::string command = std::string(1, '\x1b') + "*b";
    std::vector<PagePrinterRow> rows;
    std::size_t at = from;
    while (at < stop) {
        if (file.compare(at, command.size(), command) != 0) {
            ADD_FAILURE() << "no row command at byte " << at;
            return rows;
        }
        const std::size_t first = at + command.size();
        const std::size_t end = file.find_first_not_of("0123456789", first);
        // Digits running to the end of the file make end npos, which the comparison with stop
        // catches before file[end] is read.
        if (end == first || end >= stop || (file[end] != 'W' && file[end] != 'V')) {
            ADD_FAILURE() << "no count ended by W or V at byte " << first;
            return rows;
        }
        PagePrinterRow row{.digits = file.substr(first, end - first), .terminator = file[end], .bytes = {}};
        const std::size_t count = std::stoul(row.digits);
        if (end + 1 + count > stop) {
            ADD_FAILURE() << "row at byte " << at << " runs past the end sequence";
            return rows;
        }
        row.bytes = file.substr(end + 1, count);
        rows.push_back(std::move(row));
        // Stepping by the count keeps an escape byte inside the data from passing for a command:
        // with at 0 and count 12, end is 5 and the next row starts at 18.
        at = end + 1 + count;
    }
    return rows;
}

}  // namespace harness

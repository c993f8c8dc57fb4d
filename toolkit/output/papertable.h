#pragma once
// The paper sizes the hardcopy options and image printing choose from.
#include <array>

struct PaperRow {
    const char* name;  // up to 9 characters
    int width, height; // points, upright
};
// Rows 1 to 22 at [0] to [21].
extern const std::array<PaperRow, 22> PaperTable;

// Set 1 (the hardcopy options) or 2 (image printing): the row becomes option 33 and its size the
// set's paper width and height. Other sets and rows outside 1 to 22 do nothing.
void YYHardcopyPaper(int set, int row);

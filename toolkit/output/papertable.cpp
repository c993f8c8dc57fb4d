/*
 * Turns a one-based paper row into a size in points and stores it with the row number, for either
 * of two option sets that share the one table.
 */
#include "toolkit/output/papertable.h"

#include "toolkit/output/hardcopystate.h"

// The order matters: the row number itself is stored as the PaperSize option, so moving a row
// changes what a stored number selects.
const std::array<PaperRow, 22> PaperTable = {{
    {"A0", 2384, 3370},       {"A1", 1684, 2384},       {"A2", 1190, 1684},       {"A3", 842, 1190},
    {"A4", 595, 842},         {"A5", 420, 595},         {"Executive", 522, 756},  {"Legal", 612, 1008},
    {"Letter", 612, 792},     {"Tabloid", 792, 1224},   {"B0", 2837, 4010},       {"B1", 2002, 2837},
    {"B2", 1418, 2002},       {"B3", 1001, 1418},       {"B4", 708, 1001},        {"B5", 499, 708},
    {"B0 (JIS)", 2920, 4127}, {"B1 (JIS)", 2064, 2920}, {"B2 (JIS)", 1460, 2064}, {"B3 (JIS)", 1032, 1460},
    {"B4 (JIS)", 729, 1032},  {"B5 (JIS)", 516, 729},
}};

void YYHardcopyPaper(int set, int row) {
    // Tested before anything is written, so a refused call leaves the option and both sizes
    // matching.
    if (row < 1 || row > 22 || (set != 1 && set != 2)) return;
    // Row 9 reads [8], Letter: 612 by 792.
    const PaperRow& p = PaperTable[static_cast<std::size_t>(row - 1)];
    HardcopyStateType& s = HardcopyState;
    if (set == 1) {
        s.HardcopyOption(HardcopyOptionCode::PaperSize) = row;
        s.PaperWidth = p.width;
        s.PaperHeight = p.height;
    } else {
        s.ImagePrintOption(HardcopyOptionCode::PaperSize) = row;
        s.ImagePaperWidth = p.width;
        s.ImagePaperHeight = p.height;
    }
}

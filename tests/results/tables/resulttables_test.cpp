// The tables along the piles (dialog 174) and at the pile heads (dialog 178): the rows of the
// marked piles, their bands, the values of every quantity, and a table made again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/tables/loadpileheadresultstable.h"
#include "results/dialog/resultquantity.h"
#include "results/tables/loadresultstable.h"
#include "results/tables/resulttablerows.h"
#include "tests/results/tables/tablesfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int Along = 174, AlongGrid = 1104, Heads = 178, HeadGrid = 1515;
// The two band colours alternate by a pile's place in the list of marked piles, not by its number:
// the first listed pile is Blue, the second Peach, the third Blue again.
constexpr int Blue = 16769476, Peach = 14674687;

class ResultTables : public Tables {
protected:
    // Clears the marks of all MAXPILES piles before setting the given ones, because group leaves
    // its piles marked. An empty list therefore means that no pile is marked.
    static void markOnly(std::initializer_list<int> piles) {
        for (int i = 1; i <= MAXPILES; ++i) PILE3DSELECT(i) = 0;
        for (int p : piles) PILE3DSELECT(p) = 1;
    }
    // Both readers take the column before the row, and both count from 1.
    static std::string along(int column, int row) { return cell(Along, AlongGrid, column, row); }
    static std::string head(int column, int row) { return cell(Heads, HeadGrid, column, row); }
};

TEST_F(ResultTables, FourPilesListEveryNodeInBandsPerPile) {
    // 50 elements give 51 nodes a pile, so four piles fill 4 x 51 = 204 rows and pile 2 begins at
    // row 52. Node 2 lies at 20 x 1 / 50 = 0.400 m.
    group(4, 20, 50);
    LOADRESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(rows(Along, AlongGrid), 204);
    EXPECT_EQ(columns(Along, AlongGrid), 16);
    EXPECT_EQ(grid(Along, AlongGrid).lineColour, 12632256);
    EXPECT_EQ(along(1, 1), "1");
    EXPECT_EQ(along(2, 1), "1");
    EXPECT_EQ(along(3, 1), "0.000");
    EXPECT_EQ(along(3, 2), "0.400");
    EXPECT_EQ(along(2, 51), "51");
    EXPECT_EQ(along(3, 51), "20.000");
    EXPECT_EQ(along(1, 52), "2");
    EXPECT_EQ(along(2, 52), "1");
    EXPECT_EQ(along(3, 52), "0.000");
    EXPECT_EQ(along(1, 204), "4");
    // The rows are the first and last of each pile, where a band shifted by one row would show.
    // The columns are the first, one in the middle and the last, since the colour must span the
    // whole row.
    for (const auto& [row, colour] : std::array<std::pair<int, int>, 8>{
             {{1, Blue}, {51, Blue}, {52, Peach}, {102, Peach}, {103, Blue}, {153, Blue}, {154, Peach}, {204, Peach}}})
        for (int column : {1, 9, 16}) EXPECT_EQ(background(Along, AlongGrid, column, row), colour) << row << ", " << column;
    const Dialog* d = findDialogById(Along);
    EXPECT_TRUE(d->record.shown);
    EXPECT_EQ(d->record.showType, 3);
}

TEST_F(ResultTables, EachMarkedPileTakesItsOwnLength) {
    group(5, 10, 50);
    // The lengths now differ from the common 10 m, so a depth worked out with another pile's
    // length is noticed. Pile 4 is 40 m long: its node 2, in row 51 + 2 = 53, lies at 40 x 1 / 50
    // = 0.800 m.
    for (int i = 1; i <= 5; ++i) PILELG(i) = 10.0 * i;
    markOnly({2, 4});
    LOADRESULTSTABLE();
    ASSERT_EQ(rows(Along, AlongGrid), 102);
    EXPECT_EQ(along(1, 1), "2");
    EXPECT_EQ(along(3, 51), "20.000");
    EXPECT_EQ(along(1, 52), "4");
    EXPECT_EQ(along(3, 53), "0.800");
    EXPECT_EQ(along(3, 102), "40.000");
}

// Node 2 of pile 1 carries the values; the table at the heads reads them at node 1 of pile 2.
TEST_F(ResultTables, EveryQuantityIsTabulatedInItsColumn) {
    group(2, 20, 50);
    // The pairs are chosen for round resultants: 3 and 4 give 5, 6 and 8 give 10, 0.3 and 0.4 give
    // 0.5. Displacements are stored in metres and shown in millimetres. The x column reads the UW
    // array for displacement, shear and soil reaction, but the UV array for the moment. The moment
    // pair -12.5 and 0 shows that a resultant carries no sign.
    DISPUW(1, 2) = 0.003, DISPUV(1, 2) = 0.004;
    BMUV(1, 2) = -12.5, BMUW(1, 2) = 0;
    SFUW(1, 2) = -6, SFUV(1, 2) = 8;
    SRUW(1, 2) = 0.3, SRUV(1, 2) = -0.4;
    PAFORCE(1, 2) = -1234.5678;
    // Row 2 is pile 1, node 2 in the table along the piles but pile 2, node 1 in the head table.
    // Copying the values there lets one expected text serve both tables, while row 1 stays zero in
    // both.
    for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW, &PAFORCE}) (*a)(2, 1) = (*a)(1, 2);
    LOADRESULTSTABLE();
    LOADPILEHEADRESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);
    struct Case {
        const char* heading;
        int along, head;  // columns; 0 none
        const char* text;
    };
    const Case cases[] = {
        {"Ux (mm)", 4, 2, "3.000"},      {"Uz (mm)", 5, 3, "4.000"},       {"Uxz (mm)", 6, 4, "5.000"},
        {"Mx (kN.m)", 7, 5, "-12.500"},  {"Mz (kN.m)", 8, 6, "0.000"},     {"Mxz (kN.m)", 9, 7, "12.500"},
        {"Qx (kN)", 10, 8, "-6.000"},    {"Qz (kN)", 11, 9, "8.000"},      {"Qxz (kN)", 12, 10, "10.000"},
        {"SRx (kN/m)", 13, 0, "0.300"},  {"SRz (kN/m)", 14, 0, "-0.400"},  {"SRxz (kN/m)", 15, 0, "0.500"},
        {"Fy (kN)", 16, 11, "-1234.568"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(heading(Along, AlongGrid, c.along), c.heading);
        EXPECT_EQ(along(c.along, 2), c.text) << c.heading;
        EXPECT_EQ(along(c.along, 1), "0.000") << c.heading;
        // The three SR quantities have no column in the head table, which leaves it the pile
        // number and ten quantities, 11 columns in all.
        if (!c.head) continue;
        EXPECT_EQ(heading(Heads, HeadGrid, c.head), c.heading);
        EXPECT_EQ(head(c.head, 2), c.text) << c.heading;
        EXPECT_EQ(head(c.head, 1), "0.000") << c.heading;
    }
    EXPECT_EQ(heading(Along, AlongGrid, 1), "Pile No");
    EXPECT_EQ(heading(Along, AlongGrid, 3), "Depth (m)");
    EXPECT_EQ(columns(Heads, HeadGrid), 11);
}

TEST_F(ResultTables, TheHeadTableHasARowPerMarkedPileInAlternatingBands) {
    group(6, 15, 40);
    for (int i = 1; i <= 6; ++i) DISPUW(i, 1) = 0.001 * i;
    // Read by mistake, this value would show as 1000.000 in the row of pile 3 instead of 3.000.
    DISPUW(3, 2) = 1;  // not at the head
    markOnly({1, 3, 6});
    LOADPILEHEADRESULTSTABLE();
    ASSERT_EQ(rows(Heads, HeadGrid), 3);
    const std::array<const char*, 3> piles = {"1", "3", "6"}, ux = {"1.000", "3.000", "6.000"};
    // Pile 3 is second in the list and so takes Peach, although its number is odd like that of
    // pile 1.
    const std::array<int, 3> bands = {Blue, Peach, Blue};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(head(1, r), piles[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(head(2, r), ux[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(background(Heads, HeadGrid, 1, r), bands[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(background(Heads, HeadGrid, 11, r), bands[static_cast<std::size_t>(r - 1)]);
    }
    EXPECT_TRUE(findDialogById(Heads)->record.shown);
}

TEST_F(ResultTables, ASecondCallKeepsNothingOfTheFirst) {
    // The first fill has 4 x 26 = 104 rows along the piles and 4 at the heads. The second must
    // shrink them to 26 and 1, and pile 3, now first in the list, must move to the Blue band.
    group(4, 20, 25);
    for (int i = 1; i <= 4; ++i) DISPUW(i, 1) = 0.001 * i;
    LOADRESULTSTABLE();
    LOADPILEHEADRESULTSTABLE();
    markOnly({3});
    LOADRESULTSTABLE();
    LOADPILEHEADRESULTSTABLE();
    ASSERT_EQ(rows(Along, AlongGrid), 26);
    EXPECT_EQ(along(1, 1), "3");
    EXPECT_EQ(along(4, 1), "3.000");
    EXPECT_EQ(background(Along, AlongGrid, 1, 1), Blue);
    ASSERT_EQ(rows(Heads, HeadGrid), 1);
    EXPECT_EQ(head(1, 1), "3");
    EXPECT_EQ(background(Heads, HeadGrid, 1, 1), Blue);
}

TEST_F(ResultTables, NoMarkedPileLeavesOneEmptyRow) {
    group(3, 20, 25);
    // Both tables are filled once with marked piles, so the blank row checked below also proves
    // that old values and band colours were removed. The grids then keep one row, not zero, and
    // its background reads -1 instead of a band colour.
    LOADRESULTSTABLE();
    LOADPILEHEADRESULTSTABLE();
    markOnly({});
    LOADRESULTSTABLE();
    LOADPILEHEADRESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(rows(Along, AlongGrid), 1);
    ASSERT_EQ(rows(Heads, HeadGrid), 1);
    for (int column : {1, 2, 3, 16}) EXPECT_EQ(along(column, 1), "") << column;
    for (int column : {1, 2, 11}) EXPECT_EQ(head(column, 1), "") << column;
    EXPECT_EQ(background(Along, AlongGrid, 1, 1), -1);
    EXPECT_EQ(background(Heads, HeadGrid, 1, 1), -1);
}

// Past the 10000 rows the table once had: every pile is there to its toe.
TEST_F(ResultTables, AllNodesOf197MarkedPilesAreListed) {
    // 197 is the smallest number of piles with 51 nodes that passes 10000 rows: 196 give 9996 and
    // 197 give 10047. The last pile gets its own length, so the final depth of 12.500 can only
    // come from that pile.
    group(197, 30, 50);
    PILELG(197) = 12.5;
    LOADRESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(rows(Along, AlongGrid), 10047);
    EXPECT_EQ(along(1, 10047), "197");
    EXPECT_EQ(along(2, 10047), "51");
    EXPECT_EQ(along(3, 10047), "12.500");
    EXPECT_EQ(background(Along, AlongGrid, 16, 10047), Blue);
}

// The table as it was filled a cell at a time (the pile, the node and the row's colours), and
// each real column after a first cell that set its format.
void fillCellByCell() {
    using namespace resulttables;
    // Dialog 174 stays loaded when this function returns, so the caller has to unload it before
    // building the table another way. At least one pile must be marked, because the first value of
    // each column is read unconditionally.
    WDialogLoad(Along);
    WDialogSelect(Along);
    const PileList list = markedPiles();
    const int nodes = nodesPerPile(), rows = nodes * list.PILENUM;
    YYGridRedrawOff();
    WGridRows(AlongGrid, rows);
    WGridColourLines(AlongGrid, LightGrey);
    int R = 0;
    for (int K = 1; K <= list.PILENUM; ++K)
        for (int J = 1; J <= nodes; ++J) {
            ++R;
            WGridPutCellInteger(AlongGrid, 1, R, list.PILENO[static_cast<std::size_t>(K - 1)]);
            WGridPutCellInteger(AlongGrid, 2, R, J);
            // The band follows K, the place in the list, while the cell in column 1 shows the pile
            // number found at that place.
            WGridColourRow(AlongGrid, R, -1, bandColour(K));
        }
    std::vector<double> column(static_cast<std::size_t>(rows));
    // Pass 0 is the depth and passes 1 to 13 are the result quantities, landing in grid columns 3
    // to 16. The one buffer serves all passes, since R restarts at 0 and every element is
    // overwritten.
    for (int q = 0; q <= 13; ++q) {
        R = 0;
        for (int K = 1; K <= list.PILENUM; ++K) {
            const int P = list.PILENO[static_cast<std::size_t>(K - 1)];
            // The stored doubles are later compared for exact equality, so even a reordering of
            // the depth's multiplication and division could cause a mismatch in the last bit.
            for (int J = 1; J <= nodes; ++J)
                column[static_cast<std::size_t>(R++)] = q == 0 ? PILELG(P) * (J - 1) / NE : resultValue(*resultQuantity(q), P, J);
        }
        WGridPutCellDouble(AlongGrid, 3 + q, 1, column[0], CellFormat);
        WGridPutDouble(AlongGrid, 3 + q, column, rows);
    }
    YYGridRedrawOn(*gridOf(*findDialogById(Along)->field(AlongGrid)));
}

// What a grid holds in its rows in use: every stored value, text, mark and colour of each
// column, its format, and the text each cell shows.
struct Held {
    std::vector<std::string> texts, shown;
    std::vector<std::int32_t> integers;
    std::vector<double> doubles;
    std::vector<std::uint8_t> flags;
    std::vector<GridColourEntry> colours;
    std::string format;
    // Doubles compare by value here, so 0.0 and -0.0 count as equal in the stored numbers. A lost
    // sign could be noticed only through the shown texts.
    bool operator==(const Held&) const = default;
};

std::vector<Held> heldIn(const GridRecord& g) {
    std::vector<Held> held;
    const auto rows = static_cast<std::ptrdiff_t>(g.rowCount);
    // A column's vectors need not be as long as the grid has rows. Taking the smaller of the two
    // sizes drops entries beyond the rows in use and never reads past the end of a shorter vector.
    const auto first = [rows](const auto& v) { return std::vector(v.begin(), v.begin() + std::min<std::ptrdiff_t>(rows, std::ssize(v))); };
    for (int c = 0; c < g.columnCount; ++c) {
        const GridColumn& col = g.columns[static_cast<std::size_t>(c)];
        // The values follow the order of Held's members, so a member added there needs its place
        // here too. The empty braces stand for the shown texts, which the next loop appends.
        Held h{first(col.texts), {}, first(col.integers), first(col.doubles), first(col.flags), first(col.colours), col.control.record.format};
        // Column and row count from 0 in this call, unlike the WGrid calls, which count from 1.
        for (int r = 0; r < g.rowCount; ++r) YYGridCellText(g, c, r, h.shown.emplace_back(), 0);
        held.push_back(std::move(h));
    }
    return held;
}

// Values of both signs, zeros and negative zeros, on two of three piles of different lengths.
TEST_F(ResultTables, TheTableHoldsWhatACellAtATimeFillLeft) {
    group(3, 20, 30);
    PILELG(3) = 7.5;
    for (int i = 1; i <= 3; ++i)
        for (int n = 1; n <= 31; ++n) {
            // Every fourth node is 0.0 and the one after it -0.0; the others are scaled by 10 to
            // the power -2 to 2. For n = 3 the factor is 10 to the power 3 - 2, that is 10.
            double v = (n % 4 == 0) ? 0.0 : (n % 4 == 1 ? -0.0 : std::sin(1.3 * n + i) * std::pow(10.0, n % 5 - 2));
            // The multiplication runs after each array is written, so the nine arrays hold
            // different values, and its negative factor flips the sign from one array to the next,
            // that of the zeros included.
            for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW, &PAFORCE}) (*a)(i, n) = v, v *= -3.1;
        }
    markOnly({1, 3});
    fillCellByCell();
    // heldIn returns copies, so the expected contents outlive the unloading of the dialog below.
    // Unloading acts on the selected dialog, and it makes LOADRESULTSTABLE start without the grid
    // that was just filled by hand.
    const std::vector<Held> wanted = heldIn(grid(Along, AlongGrid));
    WDialogSelect(Along);
    WDialogUnload();
    LOADRESULTSTABLE();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(rows(Along, AlongGrid), 62);
    const std::vector<Held> held = heldIn(grid(Along, AlongGrid));
    // The sizes must agree before the loop, which indexes both lists by the length of one.
    ASSERT_EQ(held.size(), wanted.size());
    for (std::size_t c = 0; c < held.size(); ++c) EXPECT_TRUE(held[c] == wanted[c]) << "column " << c + 1;
}

}  // namespace

// Dialog 156's fields for a pile and the group summary 147: every field's source and format
// against values written out by hand, the cap fields apart from the pile, the pile menu, the
// refresh for another pile, and the summary's columns, separators and CSV file.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/tables/displaypilecapresults.h"
#include "results/tables/showpilecapresults.h"
#include "tests/results/pilecapfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

struct Expected {
    int field;
    const char* text;
};

// Pile 2 of three, of a rectangular section 1.2 m wide, with a distinct value in every
// component of its head results; the cap loaded and displaced.
class CapFields : public PileCapResults {
protected:
    void SetUp() override {
        PileCapResults::SetUp();
        PILEN = 3;
        for (int i = 1; i <= 3; ++i) {
            PILETYPEG(i) = 1;
            PILELG(i) = 20;
            PILEXG(i) = 2.0 * i;
            PILEZG(i) = 0;
            for (int j = 1; j <= 6; ++j) DISPPILEGC(i, j) = FORCEPILEGC(i, j) = 0;
        }
        P1SECTION(2) = 1.2;
        PILETYPEG(2) = 2;
        PILELG(2) = 18.25;
        PILEXG(2) = -1.5;
        PILEZG(2) = 2.25;
        const double disp[6] = {0.0123456, -0.004, 0.00251, 0.0000123456789, -0.0002, 0.000333};
        const double force[6] = {1234.567891, -20.5, 35.25, 1.5, -60.125, 70};
        const double load[6] = {1500, -250.5, 1000, 12.25, -7.5, 300};
        const double cap[6] = {0.0123456, -0.0314159, 0.005, 0.0000123456789, -0.00025, 0.0001};
        for (int j = 1; j <= 6; ++j) {
            DISPPILEGC(2, j) = disp[j - 1];
            FORCEPILEGC(2, j) = force[j - 1];
            LOADRESULTANT(j) = load[j - 1];
            DISPTPILECAPGC(j) = cap[j - 1];
        }
    }
};

// The pile's seventeen fields: in its axes y is PILEHEADDOF 1 (twist 4), z is 2 (rotation 5)
// and x is 3 (rotation 6).
const std::vector<Expected> pile2 = {
    {1426, "2"},          {1428, "18.250"},       {1430, "1.200"},        {1432, "-1.500"},
    {1434, "2.250"},      {1401, "0.01235"},      {1403, "0.00251"},      {1405, "-0.00400"},
    {1439, "0.0000123457"}, {1409, "0.0003330000"}, {1411, "-0.0002000000"}, {1413, "1234.56789"},
    {1415, "35.25000"},   {1417, "-20.50000"},    {1419, "1.50000"},      {1421, "70.00000"},
    {1423, "-60.12500"},
};
// The cap: actions from the load resultant, the vertical component first in each group.
const std::vector<Expected> capFields = {
    {1377, "-250.50"},      {1375, "1500.00"},       {1379, "1000.00"},      {1381, "-7.50"},
    {1383, "12.25"},        {1385, "300.00"},        {1392, "-0.03142"},     {1393, "0.01235"},
    {1394, "0.00500"},      {1395, "-0.0002500000"}, {1396, "0.0000123457"}, {1397, "0.0001000000"},
};

TEST_F(CapFields, EveryFieldShowsItsComponentInItsFormat) {
    DISPLAYPILECAPRESULTS(2);
    EXPECT_EQ(WInfoError(1), 0);
    for (const Expected& e : pile2) EXPECT_EQ(text(156, e.field), e.text) << e.field;
    for (const Expected& e : capFields) EXPECT_EQ(text(156, e.field), e.text) << e.field;
    EXPECT_EQ(field(156, 1443).imageId, 2013);
    EXPECT_EQ(field(156, 1444).imageId, 2015);
    EXPECT_EQ(field(156, 1443).imageKind, 1);
}

TEST_F(CapFields, TheCapFieldsDoNotDependOnThePileAndAChosenPileShowsWhatItsOpeningShowed) {
    DISPLAYPILECAPRESULTS(2);
    std::vector<std::string> opened;
    for (const Expected& e : pile2) opened.push_back(text(156, e.field));
    DISPLAYPILECAPRESULTS(1);
    for (const Expected& e : capFields) EXPECT_EQ(text(156, e.field), e.text) << e.field;
    EXPECT_EQ(text(156, 1426), "1");
    EXPECT_EQ(text(156, 1401), "0.00000");

    // Choosing pile 2 in the menu writes the same seventeen texts and leaves the cap alone.
    LOADRESULTANT(1) = 9999;
    UPDATEPILECAPRESULTS(2);
    EXPECT_EQ(WInfoError(1), 0);
    for (std::size_t k = 0; k < pile2.size(); ++k) EXPECT_EQ(text(156, pile2[k].field), opened[k]) << pile2[k].field;
    EXPECT_EQ(text(156, 1375), "1500.00");
}

TEST_F(CapFields, ThePileMenuListsEveryPileInThreeCharactersWithThePileChosen) {
    PILEN = 100;
    DISPLAYPILECAPRESULTS(12);
    const Field& menu = field(156, 1264);
    ASSERT_EQ(menu.options.size(), 100u);
    EXPECT_EQ(menu.options[0], "  1");
    EXPECT_EQ(menu.options[11], " 12");
    EXPECT_EQ(menu.options[99], "100");
    EXPECT_EQ(menu.current, 12);
}

TEST_F(CapFields, APileOutsideTheGroupWritesTheCapAndTheMenuAndLeavesThePileFields) {
    DISPLAYPILECAPRESULTS(2);
    LOADRESULTANT(1) = 42;
    for (int pile : {0, 4, -1}) {
        DISPLAYPILECAPRESULTS(pile);
        UPDATEPILECAPRESULTS(pile);
        EXPECT_EQ(WInfoError(1), 0) << pile;
        EXPECT_EQ(text(156, 1375), "42.00");
        EXPECT_EQ(field(156, 1264).options.size(), 3u);
        EXPECT_EQ(field(156, 1264).current, 0);
        for (const Expected& e : pile2) EXPECT_EQ(text(156, e.field), e.text) << e.field;
    }
}

// A section number outside the table's 1..100 (no model the program keeps holds one) has no
// first dimension to show: the diameter reads 0, the pile's other fields stay its own.
TEST_F(CapFields, ASectionOutsideTheTableShowsTheDiameterZero) {
    for (int section : {0, 101, -1}) {
        PILETYPEG(2) = section;
        DISPLAYPILECAPRESULTS(2);
        EXPECT_EQ(text(156, 1430), "0.000") << section;
        EXPECT_EQ(text(156, 1428), "18.250") << section;
        SHOWPILECAPRESULTS();
        EXPECT_EQ(cell(1314, 2, 1), "0.000") << section;
    }
}

// The pile grid saved as the summary's button saves it, line by line; no lines if the save failed.
std::vector<std::string> savedPileGrid() {
    WGridSave(1314, "piles.csv", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    std::vector<std::string> lines;
    if (WInfoError(1) != 0) return lines;
    std::ifstream in("piles.csv");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The summary's pile rows and the dialog 156 field that shows the same value.
const std::vector<std::pair<int, int>> summaryRows = {
    {1, 1430}, {2, 1428}, {3, 1432}, {4, 1434}, {6, 1403}, {7, 1401}, {8, 1405}, {9, 1409},
    {10, 1439}, {11, 1411}, {13, 1413}, {14, 1415}, {15, 1417}, {16, 1419}, {17, 1421}, {18, 1423},
};

TEST_F(CapFields, TheSummaryHasAColumnPerPileWithDialog156sValuesAndTwoEmptySeparators) {
    PILEN = 12;
    SHOWPILECAPRESULTS();
    EXPECT_EQ(WInfoError(1), 0);
    const GridRecord& g = *gridOf(field(147, 1314));
    ASSERT_EQ(g.columnCount, 12);
    EXPECT_EQ(g.columnHeader[1].text, "Pile No  1");
    EXPECT_EQ(g.columnHeader[12].text, "Pile No 12");
    EXPECT_EQ(g.lineColour, 12632256);
    ASSERT_EQ(g.rowLabels.size(), 18u);
    // Each label is its line of the dialog's data, with the blank that closes the line.
    EXPECT_EQ(g.rowLabels[0], "Pile Diameter (m) ");
    EXPECT_EQ(g.rowLabels[4], " ");
    EXPECT_EQ(g.rowLabels[11], " ");
    EXPECT_EQ(g.rowLabels[17], "Moment Mz (kN.m) ");
    for (int pile = 1; pile <= 12; ++pile) {
        int filled = 0;
        for (int row = 1; row <= 18; ++row) filled += !cell(1314, pile, row).empty();
        EXPECT_EQ(filled, 16) << pile;
        EXPECT_EQ(cell(1314, pile, 5), "");
        EXPECT_EQ(cell(1314, pile, 12), "");
    }
    shown(147, "pilegroupsummary");
    DISPLAYPILECAPRESULTS(2);
    for (const auto& [row, f] : summaryRows) EXPECT_EQ(cell(1314, 2, row), text(156, f)) << row;

    // The cap grids, six values each in CAPDOF order.
    EXPECT_EQ(gridOf(field(147, 1312))->columnHeader[0].text, "Pile Cap Actions");
    EXPECT_EQ(gridOf(field(147, 1316))->columnHeader[0].text, "Pile Cap Results");
    const char* actions[6] = {"1500.00", "-250.50", "1000.00", "12.25", "-7.50", "300.00"};
    const char* deformations[6] = {"0.01235", "-0.03142", "0.00500", "0.0000123457", "-0.0002500000", "0.0001000000"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(cell(1312, 1, k), actions[k - 1]) << k;
        EXPECT_EQ(cell(1316, 1, k), deformations[k - 1]) << k;
    }
    // The cap grids have no scroll bar: their six rows all stand whole in view.
    for (int grid : {1312, 1316}) EXPECT_GE(gridOf(field(147, grid))->pageRows, 6) << grid;
}

// Values too wide for the thirteen characters of their row's format show the conversion's
// overflow text in the summary's cells and so in its file; the sign alone can tip a value over.
// The cells are texts, so that each row keeps its own format.
TEST_F(CapFields, ValuesTooWideForTheirFormatShowTheOverflowText) {
    struct Case {
        double& target;
        double value;
        int grid, row;
        const char* shown;
    };
    const Case cases[] = {
        {FORCEPILEGC(2, 1), 123456789.125, 1314, 13, "**********"},  // "(F13.5)"
        {FORCEPILEGC(2, 3), 9999999.12345, 1314, 14, "9999999.12345"},
        {FORCEPILEGC(2, 2), -9999999.5, 1314, 15, "**********"},
        {DISPPILEGC(2, 6), 12.5, 1314, 9, "12.5000000000"},          // "(F13.10)"
        {DISPPILEGC(2, 4), -12.5, 1314, 10, "**********"},
        {PILELG(2), 1.0e10, 1314, 2, "**********"},                  // "(F13.3)"
        {LOADRESULTANT(1), 1.0e10, 1312, 1, "**********"},           // "(F13.2)"
        {DISPTPILECAPGC(1), -2.5e8, 1316, 1, "**********"},          // "(F13.5)"
    };
    for (const Case& c : cases) c.target = c.value;
    SHOWPILECAPRESULTS();
    EXPECT_EQ(WInfoError(1), 18);
    for (const Case& c : cases) EXPECT_EQ(cell(c.grid, c.grid == 1314 ? 2 : 1, c.row), c.shown) << c.grid << " " << c.row;
    EXPECT_EQ(cell(1314, 2, 16), "1.50000");
    for (int grid : {1312, 1314, 1316}) EXPECT_EQ(gridOf(field(147, grid))->columns[0].type, GridCellText) << grid;
    shown(147, "pilegroupsummaryoverflow");

    const std::vector<std::string> lines = savedPileGrid();
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[2].find("10000000000"), std::string::npos);
    EXPECT_NE(lines[2].find("**********"), std::string::npos);
    EXPECT_NE(lines[14].find("9999999.12345"), std::string::npos);
}

TEST_F(CapFields, AnotherAnalysisWithFewerPilesShowsOnlyItsPilesAndTheFileHoldsThePilesAlone) {
    PILEN = 500;
    SHOWPILECAPRESULTS();
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_EQ(gridOf(field(147, 1314))->columnCount, 500);
    EXPECT_EQ(gridOf(field(147, 1314))->columnHeader[500].text, "Pile No500");
    PILEN = 3;
    SHOWPILECAPRESULTS();
    EXPECT_EQ(gridOf(field(147, 1314))->columnCount, 3);

    const std::vector<std::string> lines = savedPileGrid();
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_NE(lines[0].find("Pile No  1"), std::string::npos);
    EXPECT_NE(lines[0].find("Pile No  3"), std::string::npos);
    EXPECT_NE(lines[13].find("1234.56789"), std::string::npos);
    std::stringstream all;
    for (const std::string& l : lines) all << l << '\n';
    for (const char* cap : {"Pile Cap", "Shear Force FX", "Rotation X (Rad)", "1500.00"}) EXPECT_EQ(all.str().find(cap), std::string::npos) << cap;
}

}  // namespace

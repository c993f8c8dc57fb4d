// Grid files: what is written, what is read, and round trips of every cell type through
// comma- and tab-separated files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/harness/guiharness.h"
#include "tests/harness/testfiles.h"
#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;
constexpr int kPiles = 1484, kLabelled = 1488;

class GridFiles : public Grids {
protected:
    static std::string path(const char* name) { return harness::testPath(name); }
    static std::string write(const char* name, const std::string& content) {
        harness::writeFileBytes(path(name), content);
        return path(name);
    }
    GridRecord& labelled() {
        GridRecord* g = build(167, kLabelled, "7 4 165 \n40\nFirst\nSecond\nThird\nFourth\n");
        if (!g) throw std::runtime_error("the labelled grid was not built");
        return *g;
    }
};

std::string cell(const GridRecord& g, int column, int row) {
    std::string t;
    YYGridCellText(g, column, row - 1, t, 2);
    return t;
}

// Every cell's text, labels and headings of a grid, for comparing a grid with its reloaded self.
std::vector<std::string> contents(const GridRecord& g) {
    std::vector<std::string> v;
    for (int c = 0; c <= g.columnCount; ++c) v.push_back(YYGridGetColumnLabel(g, c));
    for (int r = 1; r <= g.rowCount; ++r) {
        v.push_back(YYGridGetRowLabel(g, r - 1));
        for (int c = 0; c < g.columnCount; ++c) {
            std::string t;
            YYGridCellText(g, c, r - 1, t, 0);
            v.push_back(t);
        }
    }
    return v;
}

// Row 1 with a value of every type, row 2 empty, row 3 with a blank-ended text.
void fillEveryType(GridRecord& g) {
    WGridLabelColumn(kLabelled, 0, "Pile");
    WGridPutCellString(kLabelled, TextCol + 1, 1, "say \"hi\", then");
    WGridPutCellInteger(kLabelled, IntegerCol + 1, 1, -42);
    WGridPutCellReal(kLabelled, RealCol + 1, 1, 0.5f);
    WGridPutCellDouble(kLabelled, DoubleCol + 1, 1, 1.25e-3, "(ES12.4)");
    WGridPutCellString(kLabelled, ButtonCol + 1, 1, "Go");
    WGridPutCellString(kLabelled, CheckCol + 1, 1, "Fixed");
    WGridPutCellCheckBox(kLabelled, CheckCol + 1, 1, 1);
    const std::vector<std::string> options{"Pinned", "Rigid"};
    const std::vector<int> choices{2, 0, 1, 1};
    WGridPutMenu(kLabelled, MenuCol + 1, options, 2, choices, 4);
    WGridPutCellString(kLabelled, TextCol + 1, 3, "\"quoted\"");
    WGridPutCellDouble(kLabelled, DoubleCol + 1, 3, -7.5);
    WGridPutCellInteger(kLabelled, IntegerCol + 1, 4, 2147483647);
    (void)g;
}

TEST_F(GridFiles, AGridSavedLoadsBackCellForCellInBothKinds) {
    GridRecord& g = labelled();
    fillEveryType(g);
    const std::vector<std::string> before = contents(g);
    // Without enclosing quotes a comma-separated text may not hold a comma.
    struct Case { const char* name; int saveOptions; };
    for (const Case& c : {Case{"grid.csv", 2 | 16}, Case{"grid.TSV", 2 | 16}, Case{"grid.tsv", 1 | 2 | 16},
                          Case{"grid.txt", 2 | 16}, Case{"grid", 2 | 16}}) {
        WGridSave(kLabelled, path(c.name), std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.saveOptions);
        ASSERT_EQ(WInfoError(1), 0) << c.name;
        YYGridClear(kLabelled);
        for (int col = 0; col <= 7; ++col) WGridLabelColumn(kLabelled, col, "x");
        for (int r = 1; r <= 4; ++r) WGridLabelRow(kLabelled, r, "x");
        WGridLoad(kLabelled, path(c.name), std::nullopt, 2 | 16);
        EXPECT_EQ(WInfoError(1), 10) << c.name << ": the empty numeric fields of row 2";
        EXPECT_EQ(contents(g), before) << c.name;
    }
    // The separator and the quoting by kind.
    WGridSave(kLabelled, path("a.csv"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2 | 16);
    const std::string csv = harness::fileBytes(path("a.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "\"Pile\",\"Name\",\"Count\",\"Real\",\"Length (m)\",\"Go\",\"On\",\"\"\r\n");
    EXPECT_NE(csv.find("\r\n\"First\",\"say \"\"hi\"\", then\",-42,\""), std::string::npos) << csv;
    EXPECT_NE(csv.find(",\"Go\",Yes,\"Rigid\"\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\"Second\",\"\",,\"\",\"\",\"\",No,\r\n"), std::string::npos) << csv;
    WGridSave(kLabelled, path("a.TSV"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    const std::string tsv = harness::fileBytes(path("a.TSV"));
    EXPECT_NE(tsv.find("\r\nFirst\tsay \"hi\", then\t-42\t"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("\r\nSecond\t\t\t\t\t\tNo\t\r\n"), std::string::npos) << tsv;
    // Option 1: inner quotes still doubled, none around; the field reads back as it was.
    WGridPutCellString(kLabelled, TextCol + 1, 1, "say \"hi\"");
    WGridSave(kLabelled, path("bare.csv"), 1, 1, 1, 1, 1);
    EXPECT_EQ(harness::fileBytes(path("bare.csv")), "say \"\"hi\"\"\r\n");
    WGridLoad(kLabelled, path("bare.csv"));
    EXPECT_EQ(cell(g, TextCol, 1), "say \"hi\"");
    // An empty file that should start with the heading line: the rows emptied, the headings kept.
    WGridLoad(kLabelled, write("empty.csv", ""), std::nullopt, 2);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(YYGridGetColumnLabel(g, 0), "Pile");
    EXPECT_EQ(YYGridGetRowLabel(g, 0), "");
    EXPECT_EQ(cell(g, TextCol, 1), "");
}

TEST_F(GridFiles, BlocksUndefinedValuesAndTrailingBlanks) {
    GridRecord& g = piles();
    WGridRows(kPiles, 3);
    WGridPutCellInteger(kPiles, 2, 1, 5);
    WGridPutCellDouble(kPiles, 4, 1, 2.5, "(F5.2)");
    WGridSave(kPiles, path("block.csv"), 2, 4, 1, 2, 4);
    const std::string text = harness::fileBytes(path("block.csv"));
    EXPECT_EQ(text.substr(0, 2), "5,");
    EXPECT_EQ(text.substr(text.find('\n')), "\n-999,\"-999.00\",\"*****\"\r\n") << "in the columns' formats";
    WGridLoad(kPiles, path("block.csv"));
    double v = 0;
    WGridGetCellDouble(kPiles, 1, 2, v);
    EXPECT_EQ(v, -999) << "an undefined value reads back as that value";

    WGridLoad(kPiles, write("blanks.csv", "\"ab  \",\"cd  \"\r\n"), std::nullopt, 8);
    EXPECT_EQ(cell(g, TextCol, 1), "ab  ");
    WGridLoad(kPiles, write("blanks.csv", "\"ab  \"\r\n"));
    EXPECT_EQ(cell(g, TextCol, 1), "ab");
}

TEST_F(GridFiles, FieldsAsTheReaderTakesThem) {
    GridRecord& g = piles();
    WGridRows(kPiles, 8);
    const std::vector<std::string> options{"Pinned", "Rigid"};
    WGridPutMenu(kPiles, 7, options, 2, {}, 0);
    // Column 6 is a check box; column 7 a menu.
    WGridLoad(kPiles, write("in.csv",
                            ",,,,,yes,\r\n,,,,,YES  \r\n,,,,,Yes,rigid\r\n,,,,,1\r\n,,,,,Y\r\n\"a,b\",,,,,\r\n\"c\nd\"\n"));
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(YYGridGetCheckBox(g, CheckCol, r - 1), r <= 3 ? 1 : 0) << r;
    EXPECT_EQ(cell(g, MenuCol, 3), "Rigid");
    EXPECT_EQ(cell(g, MenuCol, 1), "") << "an empty menu field chooses nothing";
    EXPECT_EQ(cell(g, TextCol, 6), "a,b") << "a comma inside quotes";
    EXPECT_EQ(cell(g, TextCol, 7), "\"c") << "a line feed ends the line even inside quotes";
    EXPECT_EQ(cell(g, TextCol, 8), "d\"");
    // A TSV field is taken as it stands.
    WGridLoad(kPiles, write("in.tsv", "say \"hi\"\tx\n"));
    EXPECT_EQ(cell(g, TextCol, 1), "say \"hi\"");
    // A field longer than the read buffer grows it.
    const std::string caption(70000, 'x');
    WGridLoad(kPiles, write("long.csv", ",,,,\"" + caption + "\"\r\nnext\r\n"), std::nullopt, 16);
    EXPECT_EQ(cell(g, ButtonCol, 1), caption);
    EXPECT_EQ(cell(g, TextCol, 2), "next");
    // The end of the file ends a last line without its line feed.
    WGridLoad(kPiles, write("nolf.csv", "one\r\ntwo"));
    EXPECT_EQ(cell(g, TextCol, 2), "two");
    EXPECT_EQ(cell(g, TextCol, 3), "");
}

TEST_F(GridFiles, WhatTheGridCannotTakeIsReported) {
    GridRecord& g = piles();
    WGridRows(kPiles, 3);
    const std::vector<std::string> options{"Pinned", "Rigid"};
    WGridPutMenu(kPiles, 7, options, 2, {}, 0);
    ErrorReports reports;
    struct Case { const char* content; int addRows; Reports reported; int lastError; std::vector<std::string> texts; int rows; };
    const Case cases[] = {
        {"a\nb,,,,,,,x\nc\n", 0, {{1054, "WGridLoad"}}, 1054, {"a", "", ""}, 3},
        {"a\nb\nc\nd\n", 0, {{1054, "WGridLoad"}}, 1054, {"a", "b", "c"}, 3},
        {"a\nb\nc\nd\ne\n", 1, {}, 0, {"a", "b", "c", "d", "e"}, 5},
        {"a,abc\nb,1.5.2\nc,\n", 0, {}, 10, {"a", "b", "c"}, 5},
        {"a,,,,,,Fixed\n", 0, {{1055, "WGridLoad"}}, 1055, {"a", "", ""}, 5},
    };
    for (const Case& c : cases) {
        WGridPutCellInteger(kPiles, 2, 1, 9);
        WGridLoad(kPiles, write("e.csv", c.content), c.addRows);
        EXPECT_EQ(reports.take(), c.reported) << c.content;
        EXPECT_EQ(WInfoError(1), c.lastError) << c.content;
        EXPECT_EQ(g.rowCount, c.rows) << c.content;
        for (std::size_t r = 0; r < c.texts.size(); ++r) EXPECT_EQ(cell(g, TextCol, int(r) + 1), c.texts[r]) << c.content;
    }
    EXPECT_EQ(cell(g, MenuCol, 1), "Pinned") << "an unmatched text chooses the first option";
    // Rows may be added up to the capacity, and no further.
    std::string lines;
    for (int r = 0; r <= g.rowCapacity; ++r) lines += "x\n";
    WGridLoad(kPiles, write("many.csv", lines), 1);
    EXPECT_EQ(reports.take(), (Reports{{1054, "WGridLoad"}}));
    EXPECT_EQ(g.rowCount, g.rowCapacity);
    EXPECT_EQ(cell(g, TextCol, g.rowCapacity), "x");
    // Non-numeric texts empty their cells.
    WGridLoad(kPiles, write("n.csv", "a,abc\n"));
    EXPECT_EQ(WInfoError(1), 12);
    EXPECT_EQ(cell(g, IntegerCol, 1), "");

    // Out of range: the cell keeps its value.
    GridRecord* h = build(162, 1486, "2 5 166 \n");
    ASSERT_NE(h, nullptr);
    WGridPutCellDouble(1486, 1, 1, 2.0);
    WGridLoad(1486, write("r.csv", "100\n3\n"));
    EXPECT_EQ(reports.take(), (Reports{{1009, "WGridLoad"}}));
    double v = 0;
    WGridGetCellDouble(1486, 1, 1, v);
    EXPECT_EQ(v, 2.0);
    WGridGetCellDouble(1486, 1, 2, v);
    EXPECT_EQ(v, 3.0);

    WGridLoad(1486, path("missing.csv"));
    EXPECT_EQ(WInfoError(1), 1);
    WGridSave(1486, path("no/such.csv"));
    EXPECT_EQ(WInfoError(1), 1);
}

// A file that gives fewer bytes than its size (a kernel attribute file claims a page and holds a
// line) has not been read whole: the load is a read failure, not a success, and the rows after
// what was read keep their cells.
TEST_F(GridFiles, AFileThatEndsBeforeItsSizeIsAReadFailure) {
    std::string shortFile;
    for (const char* p : {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state", "/sys/kernel/profiling"}) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::error_code e;
        const auto size = std::filesystem::file_size(p, e);
        if (!e && !held.empty() && size > held.size()) {
            shortFile = p;
            break;
        }
    }
    if (shortFile.empty()) GTEST_SKIP() << "no file here gives fewer bytes than its size";
    GridRecord& g = piles();
    WGridRows(kPiles, 3);
    WGridPutCellString(kPiles, TextCol + 1, 3, "kept");
    ErrorReports reports;
    WGridLoad(kPiles, shortFile);
    EXPECT_EQ(reports.take(), (Reports{{2, "WGridLoad"}}));
    EXPECT_EQ(WInfoError(1), 2);
    EXPECT_EQ(cell(g, TextCol, 3), "kept");
}

}  // namespace

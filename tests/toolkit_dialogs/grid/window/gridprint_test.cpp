// Grid printing: the settings from the printer and from the options dialog, the pages the grid
// is laid out on (recorded), and one document printed into a PDF file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/printers.h"
#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/outsidereaders.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/model/yygridregisterclasses.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Prints grids on a printer that keeps its pages in memory, and in the last test into a real PDF
// file. The fixture installs a printer source whose printers write into its Recorded member; the
// helpers there read texts and lines back out of the canvases' call strings. A test opens a grid
// window, fills a settings set through page(), prints with print() and compares what was recorded.
// Pages are appended, so a test that reads a second print assigns an empty Recorded first. The
// printer source and the settings outlive a test, which is why SetUp and TearDown reset them.
constexpr int kPiles = 1484, kLabelled = 1488;

// Pages drawn on recording canvases (text cells 8 x 16 pixels, ascent 13).
struct Recorded {
    // The name passed to startDocument; empty while no document was started.
    std::string document;
    std::vector<std::unique_ptr<plat::RecordingCanvas>> pages;
    // Set by RecordingPrinter::endDocument, so it shows that the job reached its end and did not
    // merely draw its pages.
    bool ended = false;
    // The texts of a page, in order.
    std::vector<std::string> texts(std::size_t page) const {
        // Page numbers count from 0, and at() throws for a page that was not printed, which fails
        // the test instead of reading past the vector.
        std::vector<std::string> out;
        // A call reads "text 100,120 left Clay layer": the inner find stops at the blank after the
        // coordinates, the outer one at the blank after the alignment, and the rest, blanks
        // included, is the text.
        for (const std::string& call : pages.at(page)->calls)
            if (call.rfind("text ", 0) == 0) out.push_back(call.substr(call.find(' ', call.find(' ', 5) + 1) + 1));
        return out;
    }
    // The vertical lines of a page, all of them or those at x.
    int verticals(std::size_t page) const {
        const std::vector<std::string>& c = pages.at(page)->calls;
        int n = 0;
        // A line is a moveTo directly followed by a lineTo, so the loop looks at pairs and starts
        // at 1; a page with fewer than two calls gives 0.
        for (std::size_t k = 1; k < c.size(); ++k) {
            if (c[k - 1].rfind("moveTo ", 0) != 0 || c[k].rfind("lineTo ", 0) != 0) continue;
            // Both words take seven characters with their blank. What stands before the comma is
            // x: "96,120" to "96,168" counts as vertical, "96,120" to "200,120" does not.
            const std::string from = c[k - 1].substr(7), to = c[k].substr(7);
            n += from.substr(0, from.find(',')) == to.substr(0, to.find(','));
        }
        return n;
    }
    int verticals(std::size_t page, int x) const {
        const std::vector<std::string>& c = pages.at(page)->calls;
        // The comma belongs to the search text, otherwise x 9 would also match a line at 96.
        const std::string at = std::to_string(x) + ",";
        int n = 0;
        for (std::size_t k = 1; k < c.size(); ++k)
            n += c[k - 1].rfind("moveTo " + at, 0) == 0 && c[k].rfind("lineTo " + at, 0) == 0;
        return n;
    }
    // Whether a page has a horizontal line from x at height y.
    bool horizontalFrom(std::size_t page, int x, int y) const {
        const std::vector<std::string>& c = pages.at(page)->calls;
        // With its comma the ending ",96" does not match a height of 196. The line must start
        // exactly at x, and one that ends where it starts is not accepted.
        const std::string end = "," + std::to_string(y);
        for (std::size_t k = 1; k < c.size(); ++k)
            if (c[k - 1] == "moveTo " + std::to_string(x) + end && c[k].rfind("lineTo ", 0) == 0 && c[k].ends_with(end) &&
                c[k] != "lineTo " + std::to_string(x) + end)
                return true;
        return false;
    }
    // Counts by beginning, not by the whole text: "r" takes in "r1" as well as "r150".
    int count(std::size_t page, const std::string& prefix) const {
        int n = 0;
        for (const std::string& t : texts(page)) n += t.rfind(prefix, 0) == 0;
        return n;
    }
};

// Stands in for a printer by noting what it is asked to do. It holds a reference to the Recorded
// it fills, which must outlive it.
class RecordingPrinter : public GridPrinter {
public:
    RecordingPrinter(Recorded& r, int dpi) : r_(r), dpi_(dpi) {}
    int dpiX() const override { return dpi_; }
    int dpiY() const override { return dpi_; }
    bool startDocument(const std::string& name) override {
        r_.document = name;
        return true;
    }
    plat::Canvas& startPage() override {
        // The canvases are held by pointer, so the reference handed out stays valid when later
        // pages make the vector grow.
        r_.pages.push_back(std::make_unique<plat::RecordingCanvas>(2000, 2000));
        return *r_.pages.back();
    }
    void endPage() override {}
    bool endDocument() override {
        r_.ended = true;
        return true;
    }

private:
    Recorded& r_;
    int dpi_;
};

class GridPrinting : public GridEditWindows {
protected:
    void SetUp() override {
        GridEditWindows::SetUp();
        // Makes the next YYPrintSettingsInit ask the printer again, so that the settings of an
        // earlier test are not taken over.
        GridClassSet.pageSetupFetched = false;
        // One printer pixel for one screen pixel.
        setGridPrinterSource([this](const PageSetupRecord&) {
            // Each print gets a printer of its own, yet all of them write into the same Recorded.
            return std::make_unique<RecordingPrinter>(recorded, DisplayInfo.pixelsPerInch);
        });
    }
    void TearDown() override {
        // The source captured this fixture, so it has to go before the fixture does.
        setGridPrinterSource(nullptr);
        plat::setPrinterMetricsSource(nullptr);
        GridClassSet.pageSetupFetched = false;
        GridEditWindows::TearDown();
    }
    // Letter paper in thousandths of an inch with the margins given.
    static GridPrintSettingsSet& page(int set, int left, int top, int right, int bottom) {
        // Initialised before the page is written, so that the printer's values cannot replace the
        // ones set here. The reference returned is to the live set: a test changes a member and
        // the next print uses it.
        YYPrintSettingsInit();
        GridPrintSettingsSet& s = gridPrintSettings(set);
        s.page.inches = true;
        s.page.paperWidth = 8500;
        s.page.paperHeight = 11000;
        s.page.left = left, s.page.top = top, s.page.right = right, s.page.bottom = bottom;
        return s;
    }
    // Rows and columns count from 0 here, both ends included, while the WGrid calls that fill the
    // cells count from 1. The result stays 0 unless YYGridPrint sets it.
    int print(int set, int firstRow, int lastRow, int firstColumn, int lastColumn, const char* name = "Table") {
        int printed = 0;
        YYGridPrint(child, 0, printed, firstRow, lastRow, firstColumn, lastColumn, set, name);
        return printed;
    }
    Recorded recorded;
};

TEST_F(GridPrinting, SettingsStartFromThePrinterAndTakeTheirCodes) {
    for (const int colours : {2, 16777216}) {
        // Without this the second pass would keep the settings fetched for the first printer.
        GridClassSet.pageSetupFetched = false;
        plat::setPrinterMetricsSource([colours](const std::string&, plat::PrinterMetrics& m) {
            m = {600, 600, 0, 0, 5100, 6600, 5100, 6600, colours};
            return true;
        });
        YYPrintSettingsInit();
        // Code 9 reads 0 for no colours, 1 for text colours and 2 for backgrounds too. A printer
        // of two colours starts both sets at 0, the other one at 2.
        const int expected = colours == 2 ? 0 : 1;
        EXPECT_EQ(YYPageSetupInfo(9, 1), expected * 2) << colours;
        EXPECT_EQ(YYPageSetupInfo(9, 2), expected * 2) << colours;
        // The same default margin in either unit: thousandths of an inch or hundredths of a
        // millimetre.
        EXPECT_EQ(gridPrintSettings(1).page.left, gridPrintSettings(1).page.inches ? 1000 : 2500);
    }
    GridPrintSettingsSet& s = page(1, 1000, 500, 1000, 750);
    struct Case {
        int code, value, reads, readsCode;
    };
    // The scale, code 10, is held between 10 and 400: 5 reads back as 10, 1000 as 400, and 150
    // stays. A 3 given for code 7 reads back as 0.
    const Case cases[] = {
        {10, 5, 10, 10}, {10, 1000, 400, 10}, {10, 150, 150, 10}, {6, 0, 0, 6}, {6, 1, 1, 6}, {7, 3, 0, 7},
        {8, 1, 1, 8}, {9, 1, 1, 9}, {9, 2, 2, 9}, {9, 0, 0, 9}, {3, 36, 36, 3}, {1, 360, 360, 1}, {38, 3, 3, 38},
    };
    for (const Case& c : cases) {
        YYPageSetupSet(c.code, c.value, 1);
        EXPECT_EQ(YYPageSetupInfo(c.readsCode, 1), c.reads) << c.code << " " << c.value;
    }
    // 2 keeps portrait and exchanges the margins' differences where across is larger; landscape
    // exchanges the paper's sides.
    s.page.left = 500, s.page.right = 1500, s.page.top = 500, s.page.bottom = 700;
    // Across, the margins differ by 1500 - 500 = 1000, down by 700 - 500 = 200. Exchanged, right
    // becomes 500 + 200 = 700 and bottom 500 + 1000 = 1500, while left and top stay.
    YYPageSetupSet(5, 2, 1);
    EXPECT_EQ(s.page.paperWidth, 8500);
    EXPECT_EQ(s.page.right, 500 + 200);
    EXPECT_EQ(s.page.bottom, 500 + 1000);
    YYPageSetupSet(5, 1, 1);
    EXPECT_EQ(YYPageSetupInfo(5, 1), 1);
    EXPECT_EQ(s.page.paperWidth, 11000);
    EXPECT_EQ(s.page.paperHeight, 8500);
    // Back to portrait exchanges the sides a second time, which restores the 8500 across.
    YYPageSetupSet(5, 0, 1);
    EXPECT_EQ(YYPageSetupInfo(5, 1), 0);
    EXPECT_EQ(s.page.paperWidth, 8500);
}

TEST_F(GridPrinting, LaterPagesTakeOneRowMoreWithoutRepeatedHeadings) {
    open(160, kPiles, 0);
    for (int r = 1; r <= 150; ++r) WGridPutCellString(0, 1, r, "r" + std::to_string(r));
    GridPrintSettingsSet& s = page(2, 1000, 1000, 1000, 1000);
    s.repeatHeadings = 0;
    s.rowLines = 1;
    ASSERT_EQ(print(2, 0, 149, 0, 0), 1);
    // H 16, P 24: (1056 - 96 - 96) / 24 = 36 rows, one less for the heading line.
    const int n = (11000 - 2000) * DisplayInfo.pixelsPerInch / 1000 / 24 - 1;
    // At 96 pixels per inch n is 35, and the 150 rows fall on five pages of 35, 36, 36, 36 and 7.
    ASSERT_GE(recorded.pages.size(), 3u);
    EXPECT_EQ(recorded.count(0, "r"), n);
    EXPECT_EQ(recorded.count(1, "r"), n + 1);
    EXPECT_EQ(recorded.count(2, "r"), n + 1);
    // The sum over all pages shows that no row is lost or printed twice where one page ends and
    // the next begins.
    int total = 0;
    for (std::size_t p = 0; p < recorded.pages.size(); ++p) total += recorded.count(p, "r");
    EXPECT_EQ(total, 150);
    EXPECT_EQ(recorded.texts(1).front(), "r" + std::to_string(n + 1)) << "no heading on later pages";
    EXPECT_TRUE(recorded.ended);

    // Repeated headings: every page the same number of rows, each with the heading.
    recorded = {};
    s.repeatHeadings = 1;
    ASSERT_EQ(print(2, 0, 149, 0, 0), 1);
    EXPECT_EQ(recorded.count(1, "r"), n);
    // The first text of the second page is now a heading, so it does not begin with the r of the
    // cells.
    EXPECT_NE(recorded.texts(1).front().rfind("r", 0), 0u);
}

TEST_F(GridPrinting, ColumnsTooBroadGoOnTheNextPageAcrossWithTheLabels) {
    open(167, kLabelled, 0, [](GridRecord& g) {
        // Three such columns take 600 of the 624 pixels and leave too little for the labels beside
        // them, so the third goes to a second page.
        for (int c = 0; c < 3; ++c) g.columns[static_cast<std::size_t>(c)].width = 200;
    });
    WGridPutCellString(0, 1, 2, "left cell");
    WGridPutCellReal(0, 3, 2, 7.25f, "(F6.3)");
    // 624 pixels across at 96 per inch: the labels and two columns of 200.
    GridPrintSettingsSet& s = page(2, 1000, 1000, 1000, 1000);
    s.repeatHeadings = 1;
    ASSERT_EQ(print(2, 0, 3, 0, 2), 1);
    ASSERT_EQ(recorded.pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(recorded.count(p, "First"), 1) << p;
        EXPECT_EQ(recorded.count(p, "Fourth"), 1) << p;
    }
    EXPECT_EQ(recorded.count(0, "left cell"), 1);
    // The value is in the third column, so it may appear on the second page across but not on the
    // first.
    EXPECT_EQ(recorded.count(0, "7.250"), 0);
    EXPECT_EQ(recorded.count(1, "7.250"), 1);
    EXPECT_EQ(recorded.document, "Table");

    // Without repeated headings the second page has no labels.
    recorded = {};
    s.repeatHeadings = 0;
    ASSERT_EQ(print(2, 0, 3, 0, 2), 1);
    ASSERT_EQ(recorded.pages.size(), 2u);
    EXPECT_EQ(recorded.count(1, "First"), 0);
}

// Without row labels the table's verticals are its column lines: the left edge and one after
// each column with them; without, only the line that closes the last column.
TEST_F(GridPrinting, WithoutRowLabelsTheVerticalsAreTheColumnLinesAndTheClosingLine) {
    open(160, kPiles, 0);
    WGridPutCellString(0, 1, 1, "cell");
    GridPrintSettingsSet& s = page(2, 1000, 1000, 1000, 1000);
    // A margin of 1000 thousandths is one inch, so the table's left edge lies at as many pixels as
    // an inch has.
    const int left = DisplayInfo.pixelsPerInch;
    for (const int lines : {1, 0}) {
        recorded = {};
        s.columnLines = lines;
        ASSERT_EQ(print(2, 0, 1, 0, 1), 1);
        ASSERT_EQ(recorded.pages.size(), 1u);
        // The left edge is lined only together with the columns, so the number expected there is
        // the setting itself, 1 or 0.
        EXPECT_EQ(recorded.verticals(0, left), lines) << lines;
        EXPECT_EQ(recorded.verticals(0), lines ? 3 : 1) << lines;
    }
}

TEST_F(GridPrinting, ThePageTopIsLinedOverTheCellsAndTheLabelsOnlyUnderACornerHeading) {
    open(167, kLabelled, 0);
    // An inch down: three rows below the heading line, the fourth on a page of its own.
    GridPrintSettingsSet& s = page(2, 1000, 1000, 1000, 9000);
    s.repeatHeadings = 0;
    const int edge = DisplayInfo.pixelsPerInch;
    ASSERT_EQ(print(2, 0, 3, 0, 1), 1);
    ASSERT_GE(recorded.pages.size(), 2u);
    // Looks along the top of the second page for the first x right of the margin where a
    // horizontal line starts. It gives up at 2000, the width of the canvas, so 2000 means that no
    // line was found.
    const int cellsStart = [&] {
        int x = edge + 1;
        while (x < 2000 && !recorded.horizontalFrom(1, x, edge)) ++x;
        return x;
    }();
    EXPECT_GT(cellsStart, edge) << "the cells start after the labels";
    EXPECT_LT(cellsStart, 2000);
    EXPECT_FALSE(recorded.horizontalFrom(1, edge, edge)) << "no heading on this page: no line over the labels";
    // Column 0 is the corner above the row labels; once it has a text, the first page is lined
    // over the labels as well.
    WGridLabelColumn(0, 0, "Pile");
    recorded = {};
    ASSERT_EQ(print(2, 0, 3, 0, 1), 1);
    EXPECT_TRUE(recorded.horizontalFrom(0, edge, edge)) << "over the corner heading";
}

TEST_F(GridPrinting, HugeMarginsStillEndTheJob) {
    open(167, kLabelled, 0);
    for (int r = 1; r <= 4; ++r) WGridPutCellString(0, 1, r, "cell");
    // The margins add up to 16000 across and 20000 down, more than the paper has. With no room
    // left, the print must still take a row and a column on each page or it would not come to an
    // end.
    page(2, 8000, 10000, 8000, 10000);
    ASSERT_EQ(print(2, 0, 3, 0, 2), 1);
    EXPECT_TRUE(recorded.ended);
    // One row and one column a page at most, and every cell printed.
    EXPECT_LE(recorded.pages.size(), 12u);
    // Four rows by three columns give at most 12 pages, but the text stands in the first column
    // alone, once in each row.
    int cells = 0;
    for (std::size_t p = 0; p < recorded.pages.size(); ++p) cells += recorded.count(p, "cell");
    EXPECT_EQ(cells, 4);
    // A column cut to the room left keeps room for a character of each cell.
    for (const auto& p : recorded.pages) {
        for (const std::string& call : p->calls) {
            if (call.rfind("setClip ", 0) == 0) {
                // The width follows the blank after the clip's coordinates, and stoi stops at the
                // first character that is no digit. 8 is the width of one character on these
                // canvases.
                EXPECT_GE(std::stoi(call.substr(call.find(' ', 8) + 1)), 8) << call;
            }
        }
    }
}

TEST_F(GridPrinting, ColoursAndChecksAsTheSettingsSay) {
    open(160, kPiles, 0);
    WGridPutCellCheckBox(0, 6, 1, 1);
    // The calls name colours in decimal: the text's 0x0000FF is 255 and the background's 0x00FF00
    // is 65280.
    WGridColourCell(0, 1, 1, 0x0000FF, 0x00FF00);
    WGridPutCellString(0, 1, 1, "red");
    GridPrintSettingsSet& s = page(2, 500, 500, 500, 500);
    s.printColours = s.printBackgrounds = 0;
    ASSERT_EQ(print(2, 0, 0, 0, 5), 1);
    const std::vector<std::string>& calls = recorded.pages[0]->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setTextColour 255"), 0);
    // With backgrounds off, no fill of whatever colour may be on the page.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("fill", 0) == 0; }), 0);
    // The tick in the symbol face.
    EXPECT_EQ(recorded.count(0, "\xFC"), 1);

    recorded = {};
    s.printColours = s.printBackgrounds = 1;
    ASSERT_EQ(print(2, 0, 0, 0, 5), 1);
    // Taken anew, because emptying recorded destroyed the canvas that the first reference pointed
    // into.
    const std::vector<std::string>& coloured = recorded.pages[0]->calls;
    EXPECT_EQ(std::count(coloured.begin(), coloured.end(), "setTextColour 255"), 1);
    EXPECT_EQ(std::count_if(coloured.begin(), coloured.end(),
                            [](const std::string& c) { return c.rfind("fill", 0) == 0 && c.ends_with(" 65280"); }),
              1);
}

// The grid field's own colours stand for every colour a cell leaves unset, also where the
// column has colours for each cell: in the window's copy of the grid, on the screen and on paper.
TEST_F(GridPrinting, CellsWithoutColoursTakeTheGridFieldsOwnOnTheScreenAndOnPaper) {
    open(160, kPiles, 0, [this](GridRecord&) {
        // Set before the window opens, so that the window's copy of the grid has to bring the
        // field's colours along.
        Field& f = fieldOf(160, kPiles);
        f.record.foreground = 0x0000FF;
        f.record.background = 0x00FFFF;
    });
    WGridColourCell(0, 1, 1, 0x00FF00, -1);  // a text colour of its own, no background
    WGridPutCellString(0, 1, 1, "own");
    WGridPutCellString(0, 1, 2, "field");
    struct Case { int row, text, back; };
    for (const Case& c : {Case{0, 0x00FF00, 0x00FFFF}, Case{1, 0x0000FF, 0x00FFFF}}) {
        // Started at -1, the value for an unset colour, so a colour that is not filled in fails
        // the comparison.
        int text = -1, back = -1;
        gridCellColours(grid(), 0, c.row, text, back);
        EXPECT_EQ(text, c.text) << c.row;
        EXPECT_EQ(back, c.back) << c.row;
    }
    GridPrintSettingsSet& s = page(2, 500, 500, 500, 500);
    s.printColours = s.printBackgrounds = 1;
    ASSERT_EQ(print(2, 0, 1, 0, 0), 1);
    const std::vector<std::string>& calls = recorded.pages[0]->calls;
    // 65280 is the first cell's own 0x00FF00, 255 the field's 0x0000FF in the second; the field's
    // background 0x00FFFF, 65535, fills both cells.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setTextColour 65280"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setTextColour 255"), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("fill", 0) == 0 && c.ends_with(" 65535"); }),
              2);
}

TEST_F(GridPrinting, TheWindowsCommandsPrintUntitledAndTellTheProgram) {
    open(167, kLabelled, 0);
    WGridPutCellString(0, 1, 2, "block cell");
    WGridPutCellString(0, 1, 4, "outside");
    // Row 1 and column 0 counted from 0: the cell filled above as column 1, row 2.
    YYGridSelect(grid(), 1, 1, 0, 0);
    WMessageEnable(MenuSelect, 1);
    WDialogLoad(32112);
    // Queued before the command, since the command returns only after its dialog has been
    // answered. Button 1 accepts, 2 cancels.
    clickLater(32112, 1);
    YYGridWindowCommand(child, GridCmdPrintSelection);
    EXPECT_EQ(recorded.document, "Untitled");
    ASSERT_NE(findDialogById(32112), nullptr) << "loaded before the command: still loaded";
    EXPECT_EQ(findDialogById(32112)->record.shown, 0) << "but out of sight";
    ASSERT_EQ(recorded.pages.size(), 1u);
    EXPECT_EQ(recorded.count(0, "block cell"), 1);
    EXPECT_EQ(recorded.count(0, "outside"), 0);
    // The program learns of the print through the message slot, with the command's number as the
    // value.
    const SlotRecord m = harness::takeSlot();
    EXPECT_EQ(m.type, MenuSelect);
    EXPECT_EQ(m.value1, GridCmdPrintSelection);

    // Cancelled: nothing printed, nothing told.
    recorded = {};
    WDialogLoad(32112);
    clickLater(32112, 2);
    YYGridWindowCommand(child, GridCmdPrint);
    EXPECT_TRUE(recorded.pages.empty());
    EXPECT_NE(harness::takeSlot().type, MenuSelect);
}

// A printer whose document cannot be finished (a PDF file not written), for the reason given.
class FailingPrinter : public RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;
    // The base is not called, so the pages are recorded as usual while ended stays false.
    bool endDocument() override { return false; }
    // Becomes the second line of the message the user sees.
    std::string failure() const override { return "No space left on device"; }
};

TEST_F(GridPrinting, APrintThatDidNotComeAboutIsNeitherToldAsPrintedNorSilent) {
    open(167, kLabelled, 0);
    WMessageEnable(MenuSelect, 1);
    struct Case {
        bool printerFound;
        const char* told;   // nullptr: no message (the printer was not had)
    };
    for (const Case& c : {Case{false, nullptr}, Case{true, "Unable to print the table\nNo space left on device"}}) {
        // The source replaces the fixture's and is set again in each pass, as it refers to that
        // pass's case.
        setGridPrinterSource([&](const PageSetupRecord&) -> std::unique_ptr<GridPrinter> {
            if (!c.printerFound) return nullptr;
            return std::make_unique<FailingPrinter>(recorded, DisplayInfo.pixelsPerInch);
        });
        // The questions asked are kept in one growing list, so each pass compares with the length
        // it started from.
        const std::size_t before = harness::answers().asked().size();
        // Scripted before the print, and only where a message is expected.
        if (c.told) harness::answers().answerMessageBox(1);
        WDialogLoad(32112);
        clickLater(32112, 1);
        YYGridWindowCommand(child, GridCmdPrint);
        const auto& asked = harness::answers().asked();
        ASSERT_EQ(asked.size(), before + (c.told ? 1 : 0)) << c.printerFound;
        if (c.told) {
            EXPECT_EQ(asked.back().text, c.told);
            EXPECT_EQ(asked.back().title, "Print Error");
        }
        EXPECT_NE(harness::takeSlot().type, MenuSelect) << c.printerFound;
        // The command leaves a dialog that was loaded before it in place; it is unloaded here
        // because the next pass loads it again.
        WDialogSelect(32112);
        WDialogUnload();
    }
}

// A printer that notes which window is current when the document starts.
class WindowNotingPrinter : public RecordingPrinter {
public:
    WindowNotingPrinter(Recorded& r, int dpi, int& current) : RecordingPrinter(r, dpi), current_(current) {}
    bool startDocument(const std::string& name) override {
        // Noted at the start of the document, while the print is still running; what is current
        // afterwards would not show it.
        current_ = WindowTable.currentWindow;
        return RecordingPrinter::startDocument(name);
    }

private:
    int& current_;
};

// Asked for while another window is current, the print runs with its own window current; the
// other one is current again afterwards.
TEST_F(GridPrinting, ThePrintRunsWithItsWindowCurrentAndGivesTheOtherOneBackAfter) {
    open(167, kLabelled, 0);
    // No window has this number, so it remains if no document was started.
    int during = -1;
    setGridPrinterSource([&](const PageSetupRecord&) {
        return std::make_unique<WindowNotingPrinter>(recorded, DisplayInfo.pixelsPerInch, during);
    });
    WindowSelect(0);
    WDialogLoad(32112, 32112, child);
    clickLater(32112, 1);
    int printed = 0;
    YYGridPrintDialog(child, 0, 0, 0, 0, printed);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(during, child);
    EXPECT_EQ(WindowTable.currentWindow, 0);
}

TEST_F(GridPrinting, CheckBoxesKeepTheColumnsCaptionPlaceWhereTheirRowsHaveNone) {
    open(160, kPiles, 0);
    WGridPutCellCheckBox(0, 6, 1, 1);
    page(2, 1000, 1000, 1000, 1000);
    // Captions start half a character, 4 of the 8 pixels, right of the column's edge.
    const int left = DisplayInfo.pixelsPerInch, halfCharacter = 4;
    // The x of the tick on the first page.
    const auto tickAt = [&] {
        for (const std::string& call : recorded.pages.at(0)->calls)
            if (call.rfind("text ", 0) == 0 && call.ends_with("\xFC")) return std::stoi(call.substr(5));
        // Lies left of both expected places, so a missing tick fails either comparison.
        return -1;
    };
    // A caption in another row: row 1 alone prints its tick where captions start; none in the
    // column: the tick is centred.
    for (const char* caption : {"Fixed", ""}) {
        recorded = {};
        // Column 6 counted from 1 is the printed column 5, and row 2 lies outside the one row
        // printed. The second pass empties the same cell, leaving the column without a caption.
        WGridPutCellString(0, 6, 2, caption);
        ASSERT_EQ(print(2, 0, 0, 5, 5), 1);
        if (*caption) {
            EXPECT_EQ(tickAt(), left + halfCharacter);
        } else {
            EXPECT_GT(tickAt(), left + halfCharacter);
        }
    }
}

TEST_F(GridPrinting, AGridWithoutColumnsPrintsItsRowLabels) {
    open(167, kLabelled, 0, [](GridRecord&) { WGridColumns(kLabelled, 0, {}); });
    page(2, 1000, 1000, 1000, 1000);
    // A last column of -1 lies before the first, an empty range of columns; the labels must come
    // out all the same.
    ASSERT_EQ(print(2, 0, 3, 0, -1), 1);
    ASSERT_EQ(recorded.pages.size(), 1u);
    EXPECT_EQ(recorded.count(0, "First"), 1);
    EXPECT_EQ(recorded.count(0, "Fourth"), 1);
}

TEST_F(GridPrinting, TheOptionsDialogStoresWhatTheUserChose) {
    open(167, kLabelled, 0);
    page(1, 1000, 1000, 1000, 1000);
    // Starts from row lines on, repeated headings on and no colours, so that each click below has
    // something to change.
    YYPageSetupSet(6, 1, 1);
    YYPageSetupSet(8, 1, 1);
    YYPageSetupSet(9, 0, 1);
    WDialogLoad(32112);
    clickLater(32112, 1002);  // row lines off
    clickLater(32112, 1005);  // headings on the first page only
    clickLater(32112, 1010);  // text and background colours
    clickLater(32112, 1);
    WDialogSelect(32112);
    int button = 0;
    WPrintGridOptions(1, 1, child, button);
    EXPECT_EQ(button, 1);
    EXPECT_EQ(YYPageSetupInfo(6, 1), 0);
    EXPECT_EQ(YYPageSetupInfo(8, 1), 0);
    EXPECT_EQ(YYPageSetupInfo(9, 1), 2);

    // A scale typed beyond its limits is stored at the limit.
    struct Typed {
        // Keys are typed behind the scale shown. A 0 makes 100 into 1000, stored as 400; the next
        // pass finds that 400, removes its three digits and types 5, stored as 10.
        std::vector<int> keys;
        int stored;
    };
    using namespace plat::key;
    for (const Typed& t : {Typed{{End, '0'}, 400}, Typed{{End, Backspace, Backspace, Backspace, '5'}, 10}}) {
        plat::Control& scale = *findDialogById(32112)->field(1012)->control;
        scale.focusInput();
        for (int k : t.keys) plat::postKey(scale, k);
        clickLater(32112, 1);
        WPrintGridOptions(1, 1, child, button);
        EXPECT_EQ(YYPageSetupInfo(10, 1), t.stored);
    }
    WDialogUnload();
}

TEST_F(GridPrinting, APdfDocumentHoldsThePagesAndTheCells) {
    // Without the recording source the print goes to the device that the settings name.
    setGridPrinterSource(nullptr);
    open(167, kLabelled, 0);
    WGridPutCellString(0, 1, 3, "Clay layer");
    const std::filesystem::path pdf = harness::testPath("grid-print.pdf");
    // A file left from an earlier run could otherwise pass for this print's output.
    std::filesystem::remove(pdf);
    GridPrintSettingsSet& s = page(2, 1000, 1000, 1000, 1000);
    s.page.names.device = pdf.string();
    ASSERT_EQ(print(2, 0, 3, 0, 6), 1);
    const std::string info = harness::standardOutput("pdfinfo " + pdf.string());
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    // The name given to the print is found in the file's information.
    EXPECT_NE(info.find("Table"), std::string::npos) << info;
    const std::string text = harness::standardOutput("pdftotext " + pdf.string() + " -");
    EXPECT_NE(text.find("Clay layer"), std::string::npos) << text;
    // The label of row 3, the row that holds the cell's text, read back from the finished file.
    EXPECT_NE(text.find("Third"), std::string::npos) << text;
    std::filesystem::remove(pdf);
}

}  // namespace

// Numbers shown as they are: the axis numbers of a results plot keep their decimal point on the
// screen, and a table cell whose number is wider than its format shows the number (fewer
// decimals or an exponent), never a row of stars.
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kResultsPlot = 140, kLoadCases = 163, kCaseGrid = 1472, kLoadsOk = 1496;
constexpr int kLoadSummary = 176, kSummaryGrid = 1115;

bool ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The numbers written along the top of the plot box, read from the pixels of the band that
// holds them: the labels (runs of ink apart by more than a glyph's gap) and, among them, those
// with a point (a speck of one or two pixels standing on the labels' baseline).
struct TopLabels {
    int labels = 0, points = 0;
};

TopLabels readTopLabels(const QImage& plot, int top, int bottom, int left, int right) {
    // The baseline: the lowest row that many glyphs stand on (a tick's end below is no text).
    int baseline = top;
    for (int y = top; y < bottom; ++y) {
        int count = 0;
        for (int x = left; x < right; ++x) count += ink(plot, x, y);
        if (count >= 10) baseline = y;
    }
    // The labels' rows: those with ink up from the baseline; a blank row parts them from the
    // title above, whose descenders may share a column with a point.
    const auto rowInk = [&](int y) {
        for (int x = left; x < right; ++x)
            if (ink(plot, x, y)) return true;
        return false;
    };
    int labelsTop = baseline;
    while (labelsTop > top && rowInk(labelsTop - 1)) --labelsTop;
    top = labelsTop;
    TopLabels out;
    int lastInk = -100;
    for (int x = left; x < right; ++x) {
        bool column = false;
        for (int y = top; y <= baseline; ++y) column = column || ink(plot, x, y);
        if (!column) continue;
        if (x - lastInk > 6) ++out.labels;
        lastInk = x;
        // A point: ink on the baseline only, in a column no wider than two pixels, with blank
        // columns on either side above it.
        const auto onlyBaseline = [&](int cx) {
            for (int y = top; y < baseline; ++y)
                if (ink(plot, cx, y)) return false;
            return ink(plot, cx, baseline);
        };
        const auto blank = [&](int cx) {
            for (int y = top; y <= baseline; ++y)
                if (ink(plot, cx, y)) return false;
            return true;
        };
        if (onlyBaseline(x) && blank(x - 1) && (blank(x + 1) || (onlyBaseline(x + 1) && blank(x + 2)))) ++out.points;
    }
    return out;
}

}  // namespace

FLOW(NumbersShown, TheResultsPlotsAxisNumbersKeepTheirPoint) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Axial Force Fy vs. Depth"});
    ASSERT_TRUE(p.dialogShown(kResultsPlot));
    const QImage plot = p.grab(flows::Target::dialogArea(kResultsPlot));
    // The value axis numbers (-750.0 ... 750.0 for the new project) stand above the box, read
    // in the picture: a pixel in from the field's corner at 4, 4, past its sunken edge, to the
    // picture's own right border.
    const TopLabels top = readTopLabels(plot, 13, 35, 56, 499);
    EXPECT_GE(top.labels, 5);
    EXPECT_EQ(top.points, top.labels);
}

FLOW(NumbersShown, ACellTooNarrowForItsNumberShowsItInFewerDecimals) {
    flows::newProject(p);
    p.menu({"Define", "Loading on Pile Cap"});
    p.doubleClickCell(kLoadCases, kCaseGrid, 1, 3);
    p.typeText("99999999999");
    p.key(flows::Tab);
    const std::string shown = p.cellText(kLoadCases, kCaseGrid, 1, 3);
    EXPECT_EQ(shown.find('*'), std::string::npos) << shown;
    EXPECT_EQ(std::stod(shown), 99999999999.0) << shown;
    // The cell keeps the number itself, and the dialog stores it.
    EXPECT_EQ(p.read([] {
        const Field* f = findDialogById(kLoadCases)->field(kCaseGrid);
        return f->grid->columns[2].doubles[0];
    }), 99999999999.0);
    p.click(kLoadCases, kLoadsOk);

    // The load summary is neither read back nor exported: a load one character too wide for its
    // two decimals shows the conversion's overflow text.
    p.menu({"Project", "Load Information"});
    ASSERT_TRUE(p.dialogShown(kLoadSummary));
    EXPECT_EQ(p.cellText(kLoadSummary, kSummaryGrid, 4, 3), "**********");
}

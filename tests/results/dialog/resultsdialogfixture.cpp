/*
 * Prepares dialog 140 and a uniform pile group for the tests, and reads back what the program put
 * into the dialog or drew. The project lives in global arrays, so group() must run before the
 * dialog is opened or the plot drawn. draw() keeps its bitmap in a member that the pixel readers
 * use and TearDown() destroys, so pixels can be read only after a draw.
 */
#include "tests/results/dialog/resultsdialogfixture.h"

#include <array>
#include <stdexcept>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/surface.h"
#include "platform/windows/userinput.h"
#include "results/dialog/resultsplot.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "tests/results/plotpixels.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

void ResultsDialog::SetUp() {
    ProgramTest::SetUp();
    // A fatal failure in the base set-up ends only that function, so it has to be checked here.
    if (HasFatalFailure()) return;
    // The debug file of this test's own directory: the next line creates it there.
    YYDebugFileName("debug");
    WDialogLoad(140);
    WDialogSelect(140);
    ASSERT_EQ(WInfoError(1), 0);
}

void ResultsDialog::TearDown() {
    if (bitmap > 0) WBitmapDestroy(bitmap);
    ProgramTest::TearDown();
}

void ResultsDialog::group(int piles, double length, double top, int elements) {
    PILEN = piles;
    NE = elements;
    PILETOPRL = top;
    for (int i = 1; i <= piles; ++i) {
        PILELG(i) = length;
        PILEXG(i) = 1.5 * (i - 1);
        PILEZG(i) = 0;
        // All MAXNODES nodes are cleared, not just the elements + 1 in use.
        for (int n = 1; n <= MAXNODES; ++n)
            for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW, &PAFORCE}) (*a)(i, n) = 0;
    }
}

void ResultsDialog::draw(int k) {
    WDialogSelect(140);
    // A second draw in one test replaces the bitmap, so the old one is released first.
    if (bitmap > 0) WBitmapDestroy(bitmap);
    bitmap = 0;
    WBitmapCreate(bitmap, WInfoDialogField(1169, 3), WInfoDialogField(1169, 4));
    ASSERT_GT(bitmap, 0);
    IGrSelect(DrawableBitmap, bitmap);
    RESULTSPLOT(k);
}

int ResultsDialog::pixelAt(float x, float y) const { return pixelAtUnits(*selectableBitmap(bitmap), x, y); }

bool ResultsDialog::near(float x, float y, int colour) const {
    return colourNearUnits(*selectableBitmap(bitmap), x, y, colour);
}

Field& ResultsDialog::field(int id) { return harness::dialogField(140, id); }

int ResultsDialog::tickOf(int pile) {
    WDialogSelect(140);
    // Stays -1 if no state is written, which matches neither tick value.
    int state = -1;
    WGridGetCellCheckBox(1319, 1, pile, state);
    return state;
}

std::string ResultsDialog::cell(int grid, int column, int row) {
    WDialogSelect(140);
    std::array<char, 64> text{};
    WGridGetCellString(grid, column, row, text);
    // Takes all 64 characters, then strips padding blanks and nulls.
    std::string s(text.data(), text.size());
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

std::string ResultsDialog::heading(int grid, int column) {
    GridRecord* g = gridOf(field(grid));
    // Column 1 is element 1, so the size must exceed the column number.
    if (!g || static_cast<int>(g->columnHeader.size()) <= column) return "?";
    return g->columnHeader[static_cast<std::size_t>(column)].text;
}

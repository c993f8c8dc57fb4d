/*
 * Gives each result test the two curve dialogs, their picture bitmaps and a way to read back what
 * was drawn. SetUp runs the base fixture first, then makes the bitmaps and hooks in the p-y
 * plotter; TearDown undoes this and leaves the base for last. In between, a test fills the shared
 * result arrays, for instance through headCurves, runs a plot or table routine, and inspects the
 * bitmaps by pixel or the dialogs by field and cell.
 */
#include "tests/results/resultcurvesfixture.h"

#include <stdexcept>

#include "input/inputstate.h"
#include "input/load/pycurvesplothook.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/drawing/surface.h"
#include "results/plots/pycurvesplot.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "tests/results/plotpixels.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

void makeBitmap(int& number, int dialog, int picture) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    // The size queries name only the field, so the dialog has to be loaded and selected before
    // them.
    WBitmapCreate(number, WInfoDialogField(picture, 3), WInfoDialogField(picture, 4));
}

}  // namespace

void ResultCurves::SetUp() {
    ProgramTest::SetUp();
    // A fatal assertion in the base leaves only the base's own SetUp, so it has to be asked for
    // here.
    if (HasFatalFailure()) return;
    // The debug file of this test's own directory: the next line creates it there.
    YYDebugFileName("debug");
    makeBitmap(PICTUREBITMAPS.HEADCURVEBITMAP, 143, 1221);
    makeBitmap(PICTUREBITMAPS.PYCURVEBITMAP, 103, 1200);
    setPyCurvesPlotter(PYCURVESPLOT);
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_GT(PICTUREBITMAPS.HEADCURVEBITMAP, 0);
}

void ResultCurves::TearDown() {
    // The hook outlives the test, so it is cleared before the bitmaps go.
    setPyCurvesPlotter(nullptr);
    for (int* b : {&PICTUREBITMAPS.HEADCURVEBITMAP, &PICTUREBITMAPS.PYCURVEBITMAP}) {
        if (*b > 0) WBitmapDestroy(*b);
        *b = -1;
    }
    ProgramTest::TearDown();
}

void ResultCurves::headCurves(int piles) {
    PILEN = piles;
    for (int p = 1; p <= piles; ++p)
        for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
            // Runs from 0 at point 1 to 1 / p at point 50; for pile 2 the last point has 0.5,
            // hence 0.0185 and 1000 in compression.
            const double share = (j - 1) / 49.0 / p;
            MODE3DISPCG(p, j) = 0.037 * share;
            MODE3FORCECG(p, j) = 2000 * share;
            MODE3DISPTG(p, j) = 0.010 * share;
            MODE3FORCETG(p, j) = 800 * share;
            MODE4TWISTG(p, j) = 0.002 * share;
            MODE4TORQUEG(p, j) = 300 * share;
        }
}

bool ResultCurves::near(int bitmap, float x, float y, int colour) {
    return colourNearUnits(*selectableBitmap(bitmap), x, y, colour);
}

std::vector<int> ResultCurves::pixels(int bitmap) {
    // Pixel (x, y) ends up at index y * width + x.
    const plat::Surface* s = selectableBitmap(bitmap);
    std::vector<int> all;
    for (int y = 0; y < s->height(); ++y)
        for (int x = 0; x < s->width(); ++x) all.push_back(s->pixel(x, y));
    return all;
}

bool ResultCurves::anywhere(int bitmap, int colour) {
    // The colour must match exactly, at whatever place.
    for (int p : pixels(bitmap))
        if (p == colour) return true;
    return false;
}

int ResultCurves::fieldPixel(int dialogId, int id, int x, int y) {
    return field(dialogId, id).control->drawnImage()->pixel(x, y);
}

Dialog& ResultCurves::dialog(int id) {
    Dialog* d = findDialogById(id);
    // Stops the test with the missing id instead of dereferencing a null pointer.
    if (!d) throw std::runtime_error("no dialog " + std::to_string(id));
    return *d;
}

Field& ResultCurves::field(int dialogId, int id) { return harness::dialogField(dialogId, id); }

GridRecord& ResultCurves::grid(int dialogId, int id) { return harness::dialogGrid(dialogId, id); }

std::string ResultCurves::cell(int dialogId, int gridId, int column, int row) {
    return harness::cellText(grid(dialogId, gridId), column, row);
}

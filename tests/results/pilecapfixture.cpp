/*
 * Makes the two picture bitmaps at the size of the fields that show them, and reads results back
 * as text or pixels. SetUp stores the bitmap numbers in the shared PICTUREBITMAPS, where the plots
 * find them, and TearDown clears them again. The pixel readers convert points through the current
 * graphics units, so they must run while the units of the plot in question are still set.
 */
#include "tests/results/pilecapfixture.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "input/inputstate.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/windows/userinput.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

// The dialog is loaded and selected first because the field's width (3) and height (4) are read
// from the selected dialog.
int pictureBitmap(int dialog, int field) {
    WDialogLoad(dialog);
    WDialogSelect(dialog);
    int number = 0;
    WBitmapCreate(number, WInfoDialogField(field, 3), WInfoDialogField(field, 4));
    return number;
}

}  // namespace

void PileCapResults::SetUp() {
    ProgramTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so it has to be checked
    // for here.
    if (HasFatalFailure()) return;
    PICTUREBITMAPS.CAPRESULTBITMAP = pictureBitmap(156, 1276);
    PICTUREBITMAPS.CAPCONTOURBITMAP = pictureBitmap(158, 1317);
    WDialogLoad(147);
    ASSERT_EQ(WInfoError(1), 0);
    ASSERT_GT(PICTUREBITMAPS.CAPRESULTBITMAP, 0);
    ASSERT_GT(PICTUREBITMAPS.CAPCONTOURBITMAP, 0);
}

void PileCapResults::TearDown() {
    for (int* b : {&PICTUREBITMAPS.CAPRESULTBITMAP, &PICTUREBITMAPS.CAPCONTOURBITMAP}) {
        // A test may leave 0 or -1 here, and neither is a bitmap to destroy.
        if (*b > 0) WBitmapDestroy(*b);
        *b = 0;
    }
    ProgramTest::TearDown();
}

Field& PileCapResults::field(int dialog, int id) { return harness::dialogField(dialog, id); }

std::string PileCapResults::text(int dialog, int id) { return std::string(vl::stripped(field(dialog, id).text)); }

std::string PileCapResults::cell(int grid, int column, int row) {
    WDialogSelect(147);
    std::array<char, 64> t{};
    WGridGetCellString(grid, column, row, t);
    return std::string(vl::stripped(vl::untilZero({t.data(), t.size()})));
}

int PileCapResults::pixelAt(int bitmap, float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    return selectableBitmap(bitmap)->pixel(ix, iy);
}

std::unique_ptr<plat::Surface> PileCapResults::shown(int dialog, const std::string& name) {
    WDialogSelect(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 2);
    plat::processPendingEvents();
    std::unique_ptr<plat::Surface> s = findDialogById(dialog)->host->render();
    if (const char* dir = std::getenv("VL_SHOT_DIR")) {
        std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
        out << "P6\n" << s->width() << ' ' << s->height() << "\n255\n";
        for (int y = 0; y < s->height(); ++y)
            for (int x = 0; x < s->width(); ++x) {
                const int p = s->pixel(x, y);
                // Red sits in the low byte, so 200 + 256 * 30 + 65536 * 40 is written as 200, 30,
                // 40, the byte order P6 needs.
                out.put(static_cast<char>(p & 255)).put(static_cast<char>(p >> 8 & 255)).put(static_cast<char>(p >> 16 & 255));
            }
    }
    return s;
}

int PileCapResults::fieldPixel(const plat::Surface& s, int dialog, int id, float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    // The units give a pixel within the picture; a field at (20, 30) turns pixel (5, 7) into (25,
    // 37) of the drawing.
    const plat::Rect g = fieldClientArea(field(dialog, id));
    return s.pixel(g.x + ix, g.y + iy);
}

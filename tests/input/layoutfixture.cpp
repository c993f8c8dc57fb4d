/*
 * Prepares the pile layout dialogs around each test and reads back what they drew. The bitmap made
 * in SetUp is held by number in the global PILEPICTUREBITMAP until TearDown destroys it.
 * rowOfPiles only writes the model and draws nothing itself, while the other helpers only read
 * pixels.
 */
#include "tests/input/layoutfixture.h"

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilepositiondialog.h"
#include "model/inputpara.h"
#include "platform/dialoghost.h"
#include "platform/userinput.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/winfobitmap.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

using namespace pilelayout;

void LayoutDialogs::SetUp() {
    SoilDialog::SetUp();
    for (int dialog : {PileLayoutDialog, LayoutPlotDialog}) WDialogLoad(dialog);
    // The field queries below name no dialog, so the one holding LayoutPicture has to be selected
    // first.
    WDialogSelect(LayoutPlotDialog);
    int number = 0;
    WBitmapCreate(number, WInfoDialogField(LayoutPicture, 3), WInfoDialogField(LayoutPicture, 4));
    PILEPICTUREBITMAP = number;
    LOADPILEPOSLIST();
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_EQ(WInfoError(1), 0);
}

void LayoutDialogs::TearDown() {
    WBitmapDestroy(PILEPICTUREBITMAP);
    PILEPICTUREBITMAP = -1;
    SoilDialog::TearDown();
}

// Entries beyond n keep their old values; only PILEN shortens the group.
void LayoutDialogs::rowOfPiles(int n) {
    PILEN = n;
    for (int i = 1; i <= n; ++i) {
        PILETYPEG(i) = 1;
        PILEXG(i) = 1.5 * (i - 1);
        PILEZG(i) = 0;
        PILELG(i) = 20.0;
        PILEXBG(i) = PILEZBG(i) = PILEALPHAG(i) = PILEBETAG(i) = 0;
    }
}

int LayoutDialogs::drawnPixel(int dialog, int id, int x, int y) {
    return fieldOf(dialog, id).control->drawnImage()->pixel(x, y);
}

int LayoutDialogs::bitmapPixel(int number, int x, int y) { return memoryBitmap(number)->pixel(x, y); }

std::vector<int> LayoutDialogs::pixelsOf(int dialog, int id) {
    const plat::Surface& s = *fieldOf(dialog, id).control->drawnImage();
    std::vector<int> all;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) all.push_back(s.pixel(x, y));
    // Pixel (x, y) lands at index y * width + x: in a field 100 wide, (3, 2) is at 203.
    return all;
}

LayoutDialogs::Point LayoutDialogs::centreOf(int dialog, int id, int colour) {
    const plat::Surface& s = *fieldOf(dialog, id).control->drawnImage();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            // Integer division sets the corner: in a 300 by 240 image, x below 50 together with y
            // below 40 is skipped.
            if (x < s.width() / 6 && y < s.height() / 6) continue;
            if (s.pixel(x, y) != colour) continue;
            sx += x;
            sy += y;
            ++n;
        }
    return n == 0 ? Point{-1, -1} : Point{sx / n, sy / n};
}

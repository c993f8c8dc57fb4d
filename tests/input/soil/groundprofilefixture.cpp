/*
 * Builds the state the ground profile is drawn from and reads pixels of the result back. SetUp
 * needs the dialog loaded and selected before it can size the bitmap; it then leaves the bitmap's
 * handle in GROUNDPROFILEBITMAP and fills the global layer, pile and load arrays. draw is given no
 * project, so those globals are its input. pixelAt comes after draw, since it converts with the
 * units the drawing leaves in force.
 */
#include "tests/input/soil/groundprofilefixture.h"

#include "input/inputstate.h"
#include "input/soil/pilegroundprofile.h"
#include "model/calculatetotalvellisontforce.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

void GroundProfile::SetUp() {
    SoilDialog::SetUp();
    WDialogLoad(130);
    WDialogSelect(130);
    int n = 0;
    WBitmapCreate(n, WInfoDialogField(1369, 3), WInfoDialogField(1369, 4));
    GROUNDPROFILEBITMAP = n;
    // A failed assertion leaves SetUp at once: the project is not filled and googletest skips the
    // test body, but TearDown still runs.
    ASSERT_GT(n, 0);
    ASSERT_EQ(WInfoError(1), 0);
    sampleProject();
}

void GroundProfile::TearDown() {
    WBitmapDestroy(GROUNDPROFILEBITMAP);
    GROUNDPROFILEBITMAP = -1;
    SoilDialog::TearDown();
}

void GroundProfile::sampleProject() {
    struct Layer {
        const char* name;
        int soilClass, water, code;
        double thickness, weight, strength;
        int colour;
    };
    const Layer layers[3] = {{"Fill", 1, 0, 11, 2, 0, 0, IGrRGB(10, 20, 30)},
                             {"Soft Clay", 2, 1, 21, 8, 18, 35, IGrRGB(236, 232, 156)},
                             {"Dense Sand", 3, 1, 32, 20, 19, 38, IGrRGB(97, 245, 139)}};
    LAYERNO = 3;
    for (int k = 1; k <= 3; ++k) {
        const Layer& l = layers[k - 1];
        LAYERNAME(k) = l.name;
        LAYERTYPE(k) = l.soilClass;
        WATERTABLE(k) = l.water;
        LAYERTHK(k) = l.thickness;
        // Cleared first so that the rows not set below read zero instead of keeping what an
        // earlier test left in the global array.
        for (int r = 1; r <= PYPARAROWS; ++r) PYPARA(r, k) = 0;
        PYPARA(1, k) = l.weight;
        PYPARA(2, k) = l.strength;
        PYPARA(6, k) = l.code;
        LAYERCOLOR(k) = l.colour;
    }
    // Three rows of four piles 1.8 m apart; the outer columns lean outward by 10 degrees.
    PILETOPRL = 10;
    PILEN = 12;
    const double x[4] = {-2.7, -0.9, 0.9, 2.7}, alpha[4] = {10, 0, 0, -10};
    for (int i = 1; i <= 12; ++i) {
        // Piles count along a row first: pile 7 has index 6, so 6 % 4 = 2 gives x = 0.9 and the
        // integer division 6 / 4 = 1 gives z = 0.
        const int column = (i - 1) % 4;
        PILEXG(i) = x[column];
        PILEZG(i) = -1.8 + 1.8 * ((i - 1) / 4);
        PILELG(i) = 24;
        PILEALPHAG(i) = alpha[column];
    }
    PILECOLOR = IGrRGB(174, 94, 255);
    PILECAPCOLOR = IGrRGB(251, 125, 0);
    BOUNDARYOPTION = 1;
    DEFAULTCYCLELOADING = 1;
    LOADNUM = 3;
    const double loads[3][6] = {{100, -2000, 0, 0, 0, 150}, {-50, -1500, 30, 20, 0, 0}, {80, -1000, 0, 0, 10, 0}};
    for (int c = 1; c <= 3; ++c) {
        FX(c) = loads[c - 1][0], FY(c) = loads[c - 1][1], FZ(c) = loads[c - 1][2];
        MX(c) = loads[c - 1][3], MY(c) = loads[c - 1][4], MZ(c) = loads[c - 1][5];
        XCOORD(c) = 0, ZCOORD(c) = 0;
    }
    updateLoadResultant();
}

void GroundProfile::draw() { PILEGROUNDPROFILE(0); }

int GroundProfile::pixelAt(float x, float y) {
    int ix = 0, iy = 0;
    IGrUnitsToPixels(x, y, ix, iy, 1);
    return selectableBitmap(GROUNDPROFILEBITMAP)->pixel(ix, iy);
}

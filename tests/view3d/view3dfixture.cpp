/*
 * Builds the window, dialog and model state each 3D pane test starts from, and gives tests ways to
 * read the result. SetUp starts the toolkit before it opens windows and fills the model last;
 * TearDown stops the toolkit and then resets tables and globals that outlive one test. Between
 * them a test may resize the pane, fetch a picture and count pixels near a colour. The model
 * helpers write straight into the program's global arrays, so their values are shared state.
 */
#include "tests/view3d/view3dfixture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/harness/toolkitstart.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/opengl/wglselect.h"
#include "toolkit/output/toolkitlayers.h"
#include "view3d/vellisont3dview.h"

void View3D::SetUp() {
    bindToolkitLayers();
    res::useCatalogue(nullptr);
    harness::startToolkit();
    // The 3D text settings an earlier scene left would place the letters of the next.
    resetModel3DStart();
    WErrorReportMode(2);
    // Closes any debug file still open from an earlier test, so the next debug line creates one in
    // the directory current at that moment.
    YYDebugFileName("");
    WindowOpen({.flags = 7, .width = 900, .height = 600, .title = "Main"});
    for (int n = 1; n <= 2; ++n) {
        // Starts at a value no pass expects, so the check below fails unless WindowOpenChild
        // really stores the window number.
        int number = -1;
        WindowOpenChild(number, {.flags = FlagInsideParent + FlagNoCaption, .x = 0, .y = 0, .width = 9999,
                                 .height = 9999, .parent = 0});
        ASSERT_EQ(number, n);
    }
    WindowSelect(VIEW3DWINDOW);
    WindowDialog(view3d::Pane);
    ASSERT_EQ(WInfoError(1), 0);
    DEFAULTNEWINPUTFILE();
    VIEW3DSTATE.VIEW3DBITMAP = 0;
}

void View3D::TearDown() {
    WglSelect(0);
    harness::stopToolkit();
    clearDialogTable();
    DialogTable.currentDialogId = 0;
    YYBitmapTableAllocate(-1);
    VIEW3DSTATE.VIEW3DBITMAP = 0;
    plat::processPendingEvents();
    harness::GuiTest::TearDown();
}

void View3D::resizePane(int width, int height) {
    WindowSelect(VIEW3DWINDOW);
    int w = 0, h = 0;
    YYWindowPlace(0, 0, width, height, -1, w, h);
    // Handles the queued window messages before returning, so the caller doesn't look at the pane
    // with the resize still pending.
    plat::processPendingEvents();
}

const plat::Surface& View3D::picture() {
    const DrawingField f = YYDialogDrawingField(YYDialogFind(view3d::Pane), view3d::Picture);
    if (!f.surface) throw std::runtime_error("field 1518 has no image");
    return *f.surface;
}

const plat::Surface& View3D::pictureBitmap() {
    // VIEW3DBITMAP holds the index plus one, which leaves 0 free to mean no bitmap, the value
    // SetUp and TearDown store.
    const plat::Surface* s = YYBitmapSelect(VIEW3DSTATE.VIEW3DBITMAP - 1);
    if (!s) throw std::runtime_error("no picture bitmap");
    return *s;
}

std::vector<std::string> View3D::debugLines() { return harness::debugFileLines(); }

int View3D::bitmapsInUse() {
    int n = 0;
    for (const MemoryBitmapRecord& r : MemoryBitmapTable.records) n += r.width > 0;
    return n;
}

int nearColour(const plat::Surface& s, int x, int y, int colour) {
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int p = s.pixel(x + dx, y + dy);
            // Negative pixel values are not counted, so the result can stay below 25 even on an
            // evenly coloured area.
            if (p < 0) continue;
            bool close = true;
            // The shifts pick red, green and blue in turn. Against a component of 200, 160 still
            // counts and 159 does not.
            for (int shift : {0, 8, 16}) close = close && std::abs(((p >> shift) & 255) - ((colour >> shift) & 255)) <= 40;
            n += close;
        }
    return n;
}

void makeLargestModel() {
    PILEN = 500;
    NE = 100;
    for (int i = 1; i <= 500; ++i) {
        // The remainder gives the column and, on the next line, integer division gives the row.
        // Pile 26 starts the second row at (0, 1.5); pile 500 stands at (36, 28.5).
        PILEXG(i) = (i - 1) % 25 * 1.5;
        PILEZG(i) = (i - 1) / 25 * 1.5;
        PILELG(i) = 30;
        PILETYPEG(i) = 1;
        // Piles divisible by 15, such as 30, are raked in both directions.
        PILEALPHAG(i) = i % 3 == 0 ? -10 : 0;
        PILEBETAG(i) = i % 5 == 0 ? 10 : 0;
    }
    PILE3DSELECT.fill(1);
    LAYERNO = 50;
    for (int k = 1; k <= 50; ++k) {
        LAYERTHK(k) = 1;
        LAYERCOLOR(k) = IGrRGB(100 + k, 150, 200);
    }
    LOADNUM = 50;
    for (int k = 1; k <= 50; ++k) {
        // Only FX varies with the case, from 101 to 150, so the load cases can be told apart by
        // it.
        FX(k) = 100 + k;
        FY(k) = -200;
        FZ(k) = 50;
        MX(k) = 10;
        MY(k) = -20;
        MZ(k) = 30;
    }
}

bool hasErrorLine(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Error=") != std::string::npos; });
}

/*
 * Builds the state that graphics tests run in and takes it down again. SetUp resets the graphics
 * state before it starts the element recorder and opens the window, and the helpers then choose a
 * drawable, set text units or swap the recorder for the bitmap back end. Elements drawn in between
 * are read back by code and channel, and error reports gather in a string.
 */
#include "tests/toolkit_graphics/graphicsfixture.h"


#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/textattributes.h"

void Graphics::SetUp() {
    startGraphics();
    GrState = GrStateType{};
    GrState.colours.defaultModel = 1;
    ElementRecorder::start();
    bitmaps[0] = std::make_unique<plat::Surface>(400, 300);
    bitmaps[1].reset();
    openMainWindow(600, 400, "Test", 2);
}

void Graphics::TearDown() {
    // True after recordReports only. The report hook captures this fixture, so it has to be
    // removed before the fixture is destroyed.
    if (reportMode_ >= 0) {
        WErrorReportMode(reportMode_);
        vl::setErrorReportHooks({});
        reportMode_ = -1;
    }
    GraphicsState.hardcopyOpenCount = 0;
    ElementRecorder::stop();
    harness::GraphicsTest::TearDown();
}

void Graphics::useBackEnd() {
    ElementRecorder::stop();
    bindMemoryBitmaps();
    GraphicsState.bitmapCount = 0;
    YYBitmapTableAllocate(0);
    MemoryBitmapTable.blitMode = 0;
    MemoryBitmapTable.stretchMode = 4;
    MemoryBitmapTable.stretchChosen = false;
    GdiState = GdiStateType{};
    YYGdiScaleDashes();
    WInfoError(1);
}

void Graphics::drawOn(int width, int height) {
    bitmaps[0] = std::make_unique<plat::Surface>(width, height);
    IGrSelect(DrawableBitmap, 1);
    ElementRecorder::clear();
}

void Graphics::textInPixels(float cellWidth, float cellHeight) {
    IGrUnits(0, 0, DeviceArea.width, DeviceArea.height);
    // Sizes are passed as fractions of the drawable: a cell 8 pixels wide on a drawable of 400
    // gives 0.02.
    WGrTextFont(101, std::nullopt, cellWidth / DeviceArea.width, cellHeight / DeviceArea.height);
    IGrTextAttributes(0);
    ElementRecorder::clear();
}

std::vector<RecordedElement> Graphics::recorded(int code, ElementRecorder::Channel channel) {
    std::vector<RecordedElement> out;
    for (const RecordedElement& e : ElementRecorder::elements())
        if (e.code == code && e.channel == channel) out.push_back(e);
    return out;
}

void Graphics::recordReports() {
    vl::ErrorReportHooks hooks;
    hooks.application = [this](int number, std::string_view routine, std::string_view) {
        reports += std::to_string(number) + " " + std::string(routine) + ";";
    };
    vl::setErrorReportHooks(std::move(hooks));
    // Read before mode 5 is set, otherwise TearDown would restore 5.
    reportMode_ = WInfoError(4);
    WErrorReportMode(5);
}

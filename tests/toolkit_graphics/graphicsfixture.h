#pragma once
// A started toolkit with the graphics layer bound and its elements recorded, the main window
// open (600 x 400 pixels of client) and two memory bitmaps standing in for the bitmap table.
#include <memory>
#include <string>

#include "tests/harness/graphicstest.h"
#include "toolkit/graphics/screen/elementrecorder.h"

class Graphics : public harness::GraphicsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The screen back end and the bitmap table, empty, in place of the recorder and the
    // stand-in bitmaps.
    void useBackEnd();
    // Selects stand-in bitmap 1 of the given size as the drawable.
    void drawOn(int width, int height);
    // User units equal to device units over the whole drawable, device fonts in fixed pitch with
    // cells of the given size in pixels, nothing recorded yet.
    static void textInPixels(float cellWidth, float cellHeight);
    // The recorded elements with one code.
    static std::vector<RecordedElement> recorded(int code, ElementRecorder::Channel channel = ElementRecorder::Screen);
    // Error reports go into `reports` ("16 IPgUnitsXYZ;") until the test ends.
    void recordReports();

    std::string reports;

private:
    int reportMode_ = -1;  // the mode before recordReports; -1 while not recording
};

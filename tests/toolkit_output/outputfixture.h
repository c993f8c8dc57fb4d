#pragma once
// A started toolkit with the graphics and output layers bound, a fresh hardcopy state and no
// window; output files go to the test's own directory. Stand-in drivers record the elements
// they are given.
#include <string>
#include <vector>

#include "tests/harness/guiharness.h"
#include "tests/harness/outsidereaders.h"
#include "tests/harness/testfiles.h"

class Output : public harness::GuiTest {
public:
    // Elements the stand-in drivers took, as "device:element".
    static std::vector<std::string> taken;
    // The lines of a text file whose lines end in CR LF.
    static std::vector<std::string> fileLines(const std::string& name);
    // A drawable of the size of a driver's default picture, so that drawable units are its
    // units, clipped at its edges, drawn in black in the RGB colour model.
    static void pictureDrawable(int width, int height);
    // Starts a hard copy of the current driver into the file, without a title.
    static void beginPicture(const std::string& name);
    // Ends the hard copy: the picture and the output.
    static void endPicture();
    // Elements to the current driver: colour 3 (an RGB colour), line 2 and filled rectangle 9.
    static void colour(int rgb);
    static void line(float x1, float y1, float x2, float y2);
    static void box(float x1, float y1, float x2, float y2);
    // A stand-in printer of 600 dpi with a Letter page is the chosen printer, the only one that
    // tells its metrics (false: none).
    static void standInPrinter(bool on);
    // The pixel of a PNG as "#RRGGBB", read by the image converter.
    static std::string pixel(const std::string& png, int x, int y);
    // Whether a PNG holds a dark pixel within two pixels of (x, y).
    static bool inkNear(const std::string& png, int x, int y);

protected:
    void SetUp() override;
    void TearDown() override;

    // The last error, its file code and kind, and its system code, each read once.
    struct Reported {
        int number = 0, fileCode = 0, fileKind = 0, systemCode = 0;
    };
    static Reported reported();

    // Stand-in drivers of devices 2 (its set-up resets the options, records the device and
    // the PostScript flags 11) and 3 (SVG, flags 0).
    static void standInDrivers();
};

#pragma once
// The page set-up dialogs: the printer's Page Setup (dialog 32010) and the PostScript page set-up
// (32105). Both show paper, orientation and margins with a preview of the page; a scale mode
// sizes the picture as a percentage of the largest one that keeps its centre and aspect inside
// the printable part of the paper. The mechanics work on the fields of the current dialog
// (pagesetupids.h): the margins, the scale, the orientation and the preview.
#include <array>
#include <string>

#include "toolkit/base/fixedtext.h"
#include "toolkit/output/pagesetup/optiondialogs.h"
#include "toolkit/output/pagesetup/pagesetupids.h"

// Left, top, right, bottom in display units.
using PageMargins = std::array<double, 4>;

// The state of the scale mode between messages; fit -1 off, 0 the width decides, 1 the height.
struct PageFit {
    double aspect = 0, centreX = 0, centreY = 0, halfExtent = 0;
    int fit = -1;
};

// The field of each margin, in margin order.
constexpr std::array<int, 4> kMarginFields{pagesetup::LeftMargin, pagesetup::TopMargin, pagesetup::RightMargin,
                                           pagesetup::BottomMargin};

// The four margin fields (an empty one reads 0).
PageMargins YYPageMarginsGet();
// The minimum margins of the sides of the paper turned to the orientation (0 portrait, 1
// landscape) from those of the upright paper.
PageMargins minimumMarginsFor(const PageMargins& upright, int orientation);
// The margins moving with the page when it turns to the orientation.
PageMargins rotatedMargins(const PageMargins& m, int toOrientation);
// Writes the margins with the format and spin steps of the display units (a PrintUnits code),
// each field bounded below by its side's minimum.
void putPageMargins(const PageMargins& m, const PageMargins& minimum, int units);
// The orientation the radio buttons show, 0 portrait, 1 landscape; whether Scale is checked.
int pageOrientationShown();
bool pageScaleOn();
// Centre: left and right become their mean, top and bottom theirs.
void centrePageMargins(const PageMargins& minimum, int units);
// Scale check box on: the scale that fits the picture the margins leave; off: the scale field
// cleared and fit -1. Width and height of the paper in display units, in any order; minimum
// margins of the upright paper. Margins that leave no picture keep the scale as it is.
void YYPageScaleSet(double width, double height, const PageMargins& minimum, PageFit& fit);
// The margins of the scale the user chose, written with the format of the units.
void YYPageScaleMargins(double width, double height, const PageMargins& minimum, int units, PageFit& fit);
// While a page set-up dialog runs: field changes reported and an empty real field read as 0;
// both as they were afterwards.
class PageDialogRun {
public:
    PageDialogRun();
    ~PageDialogRun();
    PageDialogRun(const PageDialogRun&) = delete;
    PageDialogRun& operator=(const PageDialogRun&) = delete;
    // Field changes off and on again around a dialog this one opens, if this one switched them on.
    void pauseChanges() const;
    void resumeChanges() const;

private:
    int changesWere_ = 0;
    float undefinedReal_ = 0;
};

// Draws the page with its margins into memory bitmap `bitmap` and puts it into the preview field (-1:
// draws on the field itself). Width and height of the paper in display units.
void YYPagePreview(int bitmap, int orientation, double width, double height);
// The preview's bitmap, made in a slot beyond the program's own (0 when it cannot be made,
// then the preview draws on its field), and released.
int pagePreviewBitmapCreate();
void pagePreviewBitmapDestroy(int bitmap);

// The printer's Page Setup: paper and margins in the units of the unit code (below 2
// thousandths of an inch, else hundredths of a millimetre) in the orientation given (0
// portrait, 1 landscape), copies and the printer's name in and out. Status 1 confirmed, 2
// cancelled, -1 the dialog could not be loaded.
void YYPageSetupDialog(int& paperWidth, int& paperHeight, int& left, int& top, int& right, int& bottom,
                       int& orientation, int& copies, int unitCode, int& status, std::string& printer);

// The working record of the PostScript page set-up; lengths in points.
struct PostScriptPageSetup {
    int pictureWidth = 0, pictureHeight = 0, xOffset = 0, yOffset = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int orientation = 0;  // 0 portrait, 1 landscape
    int paper = 5;        // row 1..22 of the paper table
    int copies = 1;
    int destination = 2;  // 1 a print command, 2 a file
    OutputNameText command;
    OutputNameText fileName;
};
// The PostScript page set-up. Units a PrintUnits code; optionsState the field state of the
// Options button (3 hidden); the file selection runs with fileFlags + 33. Status: the last push
// button (1 OK, 2 Cancel), 0 when the dialog could not be loaded. A non-blank destination
// replaces the record's command or file name and alone receives the confirmed one.
void YYPrintOptionsPostScript(PostScriptPageSetup& setup, int position, int loadOption, int units,
                              int optionsState, int fileFlags, int& status, OutputNameText* destination = nullptr);
// Mode 2 the picture from the margins, mode 1 the margins from the picture; others nothing.
void YYPostScriptPageMargins(PostScriptPageSetup& setup, int mode);

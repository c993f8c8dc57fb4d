#pragma once
// The two sets of grid print settings: set 1 for the grid editing window, set 2 for other grid
// printing. Grid printing fills them from the printer; the grid routines read them and run
// their page set-up.
#include <array>
#include <string>

#include "toolkit/core/commondialogs/pagesetup.h"

struct GridPrintSettingsSet {
    PageSetupRecord page;          // paper and margins in the record's units
    int left = 0, right = 0, top = 0, bottom = 0;   // printable area in printer pixels, at print time
    int scale = 100;               // percent, 10 ... 400
    int rowLines = 1;
    int columnLines = 1;
    int repeatHeadings = 1;
    int printColours = 1;
    int printBackgrounds = 1;
};
extern std::array<GridPrintSettingsSet, 2> GridPrintSettings;
// Set 1 or 2; any other number the second.
GridPrintSettingsSet& gridPrintSettings(int set);

// Fills both sets from the default printer once (again after the grid classes are set up):
// its page, margins of an inch, the locale's units; colours off for a printer of two colours.
void YYPrintSettingsInit();
// Changes one setting of a set, by the codes of YYPageSetupInfo (values in points): 1, 2 the
// printable width, height (moving the right, bottom margin); 3, 4, 34 to 37 margins; 5 0 or 2
// portrait, 1 or 3 landscape (2 and 3 also exchange the margins' differences right - left and
// bottom - top when the first is larger, resp. smaller); 6 to 8 1 on, else off; 9 colours; 10
// scale, clamped to 10 ... 400; 38 copies.
void YYPageSetupSet(int code, int value, int set);
// Code 1, 2 printable width and height, 3, 4 and 34 to 37 margins, all in points; 5 landscape;
// 6, 7, 8 lines and headings; 9 colours 0, 1, 2; 10 scale; 33 0; 38 copies.
int YYPageSetupInfo(int code, int set);
std::string YYPrinterDeviceName(int set);
// Runs the page set-up for a set: units -1 the locale's measurement system, 0 or 1 inches,
// 2 and above millimetres; paper and margins are converted when the units change.
void YYGridPageSetup(int units, int set);

/*
 * Keeps two sets of grid print settings, answers queries about them by code and runs the page
 * set-up on them. Queries and set-up reach a set through the same accessor, so a changed page
 * shows in the next query. Paper sizes and margins stay in the page's own unit, which its inches
 * flag tells, and become points only when asked for.
 */
#include "toolkit/dialogs/grid/gridprintsettings.h"

#include <cmath>

#include "toolkit/base/osservices.h"

std::array<GridPrintSettingsSet, 2> GridPrintSettings;

namespace {

// Page units to points (1/72 inch), with integer division.
int points(const PageSetupRecord& p, int value) { return p.inches ? value * 72 / 1000 : value * 72 / 2540; }

// Millimetres per inch as the page set-up converts them.
constexpr double kInchToMillimetre = 2.54065;

int converted(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

}  // namespace

// Set 1 is the first; any other number gets the second, so the index stays in range.
GridPrintSettingsSet& gridPrintSettings(int set) { return GridPrintSettings[set == 1 ? 0 : 1]; }

int YYPageSetupInfo(int code, int set) {
    const GridPrintSettingsSet& s = gridPrintSettings(set);
    const PageSetupRecord& p = s.page;
    switch (code) {
        // The width between the margins: 8500 less 1000 on either side, in inches, gives 6500 * 72
        // / 1000 = 468 points.
        case 1: return points(p, p.paperWidth - p.left - p.right);
        case 2: return points(p, p.paperHeight - p.top - p.bottom);
        case 3: case 34: return points(p, p.left);
        case 4: case 35: return points(p, p.top);
        case 36: return points(p, p.right);
        case 37: return points(p, p.bottom);
        case 5: return p.deviceMode.orientation == 2 ? 1 : 0;
        case 6: return s.rowLines;
        case 7: return s.columnLines;
        case 8: return s.repeatHeadings;
        case 9: return s.printBackgrounds ? 2 : s.printColours ? 1 : 0;
        case 10: return s.scale;
        case 38: return p.deviceMode.copies;
        default: return 0;
    }
}

std::string YYPrinterDeviceName(int set) { return gridPrintSettings(set).page.names.device; }

void YYGridPageSetup(int units, int set) {
    PageSetupRecord& p = gridPrintSettings(set).page;
    bool inches = units >= 0 && units <= 1;
    if (units == -1) {
        int system = 0;
        YYSystemInfo(24, system);
        inches = system == 1;
    }
    // Converted only when the unit changes, so repeated calls add no rounding; the flag must
    // change together with the six numbers.
    if (inches != p.inches) {
        const double factor = inches ? 1 / kInchToMillimetre : kInchToMillimetre;
        for (int* v : {&p.paperWidth, &p.paperHeight, &p.left, &p.top, &p.right, &p.bottom}) *v = converted(*v, factor);
        p.inches = inches;
    }
    YYPageSetupCommon(p);
}

/*
 * Keeps two independent sets of page and print settings for grids and gives coded access to them.
 * The routines that set, read or show them first run the one-time initialisation, which fills both
 * sets from the same default page. Lengths are held in page units, thousandths of an inch or
 * hundredths of a millimetre as the page's inches flag says, while callers pass and get points.
 * The page set-up routine may switch a set's unit before it hands the page to the common page
 * set-up.
 */
#include "toolkit/dialogs/grid/window/gridprintsettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/drawing/printers.h"
#include "toolkit/core/commondialogs/textprintslots.h"
#include "toolkit/dialogs/grid/model/yygridregisterclasses.h"

std::array<GridPrintSettingsSet, 2> GridPrintSettings;

namespace {

// Page units to points (1/72 inch), with integer division.
int points(const PageSetupRecord& p, int value) { return p.inches ? value * 72 / 1000 : value * 72 / 2540; }

// Millimetres per inch as the page set-up converts them.
constexpr double kInchToMillimetre = 2.54065;

// Rounds to the nearest unit instead of cutting off: 8500 thousandths of an inch become 21596
// hundredths of a millimetre.
int converted(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// Points to page units, with integer division.
int fromPoints(const PageSetupRecord& p, int value) { return p.inches ? value * 1000 / 72 : value * 2540 / 72; }

}  // namespace

// Set 1 is the first entry and any other number the second, so no set number can index outside the
// array. It does not initialise: a change made before YYPrintSettingsInit has run would be
// overwritten by it.
GridPrintSettingsSet& gridPrintSettings(int set) { return GridPrintSettings[set == 1 ? 0 : 1]; }

void YYPrintSettingsInit() {
    if (GridClassSet.pageSetupFetched) return;
    GridClassSet.pageSetupFetched = true;
    PageSetupRecord page;
    page.inches = localeUsesInches();
    YYPageSetupDefault(page);
    plat::PrinterMetrics m;
    // Colours start switched off only when the printer's metrics were obtained and report two
    // colours; a failed query leaves them on.
    const int colour = plat::printerMetrics(page.names.device, m) && m.colours == 2 ? 0 : 1;
    for (GridPrintSettingsSet& s : GridPrintSettings) {
        s = GridPrintSettingsSet{};
        s.page = page;
        s.printColours = s.printBackgrounds = colour;
    }
}

void YYPageSetupSet(int code, int value, int set) {
    YYPrintSettingsInit();
    GridPrintSettingsSet& s = gridPrintSettings(set);
    PageSetupRecord& p = s.page;
    switch (code) {
        // The value is the printable width, stored as the right margin it leaves, so the left
        // margin must be set first. On paper 8500 wide with left margin 500, 540 points are 7500
        // units and give a right margin of 500.
        case 1: p.right = p.paperWidth - fromPoints(p, value) - p.left; break;
        case 2: p.bottom = p.paperHeight - fromPoints(p, value) - p.top; break;
        case 3: case 34: p.left = fromPoints(p, value); break;
        case 4: case 35: p.top = fromPoints(p, value); break;
        case 36: p.right = fromPoints(p, value); break;
        case 37: p.bottom = fromPoints(p, value); break;
        case 5: {
            const bool landscape = value == 1 || value == 3;
            // The paper's sides are swapped only when the orientation really changes, so repeating
            // a call does not turn the paper back.
            if (landscape != (p.deviceMode.orientation == 2)) std::swap(p.paperWidth, p.paperHeight);
            p.deviceMode.orientation = landscape ? 2 : 1;
            p.deviceMode.fields |= FieldOrientation;
            const int across = p.right - p.left, down = p.bottom - p.top;
            if ((value == 2 && across > down) || (value == 3 && across < down)) {
                p.right = p.left + down;
                p.bottom = p.top + across;
            }
            break;
        }
        case 6: s.rowLines = value == 1 ? 1 : 0; break;
        case 7: s.columnLines = value == 1 ? 1 : 0; break;
        case 8: s.repeatHeadings = value == 1 ? 1 : 0; break;
        case 9:
            s.printColours = value > 0 ? 1 : 0;
            s.printBackgrounds = value == 2 ? 1 : 0;
            break;
        case 10: s.scale = std::clamp(value, 10, 400); break;
        case 38:
            p.deviceMode.copies = value;
            p.deviceMode.fields |= FieldCopies;
            break;
        default: break;
    }
}

// Both conversions cut off, so a length can read back a point smaller: 100 points are stored as
// 1388 thousandths and return as 99.
int YYPageSetupInfo(int code, int set) {
    YYPrintSettingsInit();
    const GridPrintSettingsSet& s = gridPrintSettings(set);
    const PageSetupRecord& p = s.page;
    switch (code) {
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

std::string YYPrinterDeviceName(int set) {
    YYPrintSettingsInit();
    return gridPrintSettings(set).page.names.device;
}

void YYGridPageSetup(int units, int set) {
    YYPrintSettingsInit();
    PageSetupRecord& p = gridPrintSettings(set).page;
    // Units -1 follow the locale, 0 and 1 mean inches, and any other value means metric.
    const bool inches = units == -1 ? localeUsesInches() : units >= 0 && units <= 1;
    if (inches != p.inches) {
        const double factor = inches ? 1 / kInchToMillimetre : kInchToMillimetre;
        for (int* v : {&p.paperWidth, &p.paperHeight, &p.left, &p.top, &p.right, &p.bottom}) *v = converted(*v, factor);
        p.inches = inches;
    }
    YYPageSetupCommon(p);
}

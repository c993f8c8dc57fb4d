#pragma once
// Grid printing: the print options dialog, the print command of the grid editing window, and the
// grid laid out on printer pages (row labels on the left, headings on top, cells in the grid's
// font scaled to the printer; a broad grid split across pages, a long one down).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/drawing/canvas.h"
#include "toolkit/core/commondialogs/pagesetup.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/grid/window/gridprintsettings.h"

// The printer a grid is printed on: pages in its device pixels from the paper's top-left corner.
class GridPrinter {
public:
    virtual ~GridPrinter() = default;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // False when the document cannot be opened (nothing is printed).
    virtual bool startDocument(const std::string& name) = 0;
    virtual plat::Canvas& startPage() = 0;
    virtual void endPage() = 0;
    // False when the document could not be finished (a PDF file not written).
    virtual bool endDocument() = 0;
    // Why the start or the end failed, in the system's words; empty when not known.
    virtual std::string failure() const { return {}; }
};
// Where printing finds the printer of a set's page set-up: nullptr when none can be had (the
// stand-in PDF printer's file question cancelled). Tests put their own in place; nullptr: the
// system's printers again.
using GridPrinterSource = std::function<std::unique_ptr<GridPrinter>(const PageSetupRecord& page)>;
void setGridPrinterSource(GridPrinterSource source);

// The print command of grid window n for a range (from 0): the options dialog, then printing
// with the window's settings (set 1); printed 1 when the document was sent.
void YYGridPrintDialog(int n, int firstRow, int lastRow, int firstColumn, int lastColumn, int& printed);
// Print and Print Selection of grid window n: true when printed (false without a block).
bool gridPrintCommand(int n, const GridRecord& g, bool selection);
// Runs the loaded, current print options dialog (32112) for a settings set; button the push
// button that ended it (1 print, 2 cancel). Units for its page set-up as YYGridPageSetup's.
void WPrintGridOptions(int units, int set, int window, int& button);
// Prints a range of cells (from 0) of grid field `field` of the current dialog, or with field
// 0 of grid window n; the document is named after the window's file (set 1) or the name given
// ("Untitled" when there is none). printed 1 when the document was sent.
void YYGridPrint(int n, int field, int& printed, int firstRow, int lastRow, int firstColumn, int lastColumn, int set,
                 std::string_view documentName);

// What one print lays out by: the grid, its settings, the fonts and measures in printer pixels.
struct GridPrintLayout {
    const GridRecord* grid = nullptr;
    const GridPrintSettingsSet* settings = nullptr;
    plat::CanvasFont font, symbolFont;
    int textHeight = 0;        // H
    int pitch = 0;             // P: 3H/2 with row lines, else H
    int averageWidth = 0;
    int glyphWidths[2] = {0, 0};  // a check box's cross (251) and tick (252) in the symbol font
    int left = 0, right = 0, top = 0, bottom = 0;   // the printable area
    int labelWidth = 0;        // the row-label column
    int lineColour = 0;
};
// The row-label column of a page for rows first ... last: its labels (with the corner's heading
// when headings shows them) and its two vertical lines; x moves past it.
void YYGridPrintRowLabels(const GridPrintLayout& l, plat::Canvas& c, int firstRow, int lastRow, bool headings, int& x);

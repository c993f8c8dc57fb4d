// YYGridPrint: a grid onto pages, with its row labels, and the printer a print goes to (declared
// in gridprint.h).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/drawing/printer.h"
#include "platform/drawing/printers.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/commondialogs/yypdfprintfile.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

namespace {

// A print job of the system's printers (or the PDF file that stands in for one).
class JobPrinter : public GridPrinter {
public:
    explicit JobPrinter(plat::PrintSettings s) : settings_(std::move(s)) {}
    int dpiX() const override { return settings_.resolution; }
    int dpiY() const override { return settings_.resolution; }
    // The title has to be in the settings before begin receives them.
    bool startDocument(const std::string& name) override {
        settings_.title = name;
        return job_.begin(settings_);
    }
    // The first page is drawn without newPage; later ones ask for it first. The returned canvas
    // lasts only until endPage, so callers must take the new reference for each page.
    plat::Canvas& startPage() override {
        if (!first_) job_.newPage();
        first_ = false;
        canvas_ = std::make_unique<plat::Canvas>(job_.page());
        return *canvas_;
    }
    void endPage() override { canvas_.reset(); }
    bool endDocument() override { return job_.end(); }
    std::string failure() const override { return job_.failure(); }

private:
    plat::PrintSettings settings_;
    plat::PrintJob job_;
    // Declared after the job so that it is destroyed before it: the canvas draws on a page of that
    // job.
    std::unique_ptr<plat::Canvas> canvas_;
    bool first_ = true;
};

// Builds the job's settings from the page setup. A null result means no print, and YYGridPrint
// then ends without a message.
std::unique_ptr<GridPrinter> systemPrinter(const PageSetupRecord& page) {
    plat::PrintSettings s;
    s.printer = page.names.device;
    // Sizes are in thousandths of an inch or hundredths of a millimetre: 8500 gives 215.9 mm,
    // 21000 gives 210 mm.
    const double mmPerUnit = page.inches ? 0.0254 : 0.01;
    // The shorter side is passed as the width and the turn goes into landscape: paper 29700 wide
    // and 21000 high becomes 210 by 297 mm, landscape.
    s.paperWidthMm = std::min(page.paperWidth, page.paperHeight) * mmPerUnit;
    s.paperHeightMm = std::max(page.paperWidth, page.paperHeight) * mmPerUnit;
    s.landscape = page.paperWidth > page.paperHeight;
    s.copies = std::max(1, page.deviceMode.copies);
    // If the printer gives no usable metrics, the resolution that the settings start with stays.
    if (plat::PrinterMetrics m; plat::printerMetrics(s.printer, m) && m.dpiX > 0) s.resolution = m.dpiX;
    if (!YYPdfPrintFile(s.printer, "grid.pdf", s.pdfFile)) return nullptr;
    return std::make_unique<JobPrinter>(std::move(s));
}

// Returned by reference so that setGridPrinterSource can replace it; until then it is
// systemPrinter.
GridPrinterSource& printerSource() {
    static GridPrinterSource source = systemPrinter;
    return source;
}

void verticalLine(plat::Canvas& c, int x, int from, int to) {
    c.moveTo({x, from});
    c.lineTo({x, to});
}
// An empty span draws nothing, as over the label column of a page that has none.
void horizontalLine(plat::Canvas& c, int from, int to, int y) {
    if (to <= from) return;
    c.moveTo({from, y});
    c.lineTo({to, y});
}

bool hasText(const std::string& s) { return !vl::trimmed(s).empty(); }

// A print that did not come about is told, with the system's reason where it gave one, and
// never counted as printed.
void unableToPrint(const GridPrinter& printer) {
    const std::string why = printer.failure();
    YYMessageBoxShow(0, 3, 1, why.empty() ? std::string("Unable to print the table") : "Unable to print the table\n" + why,
                     "Print Error");
}

// Where the rows of a page end: after a heading line, the rows, and half a line more without
// row lines.
int tableBottom(const GridPrintLayout& l, int rows, bool headings) {
    const int h = l.textHeight;
    // With a text height of 20, ten rows and a heading end at 30 + 300 = 330 below the top with
    // row lines (pitch 30), and at 30 + 200 + 10 = 240 without them (pitch 20).
    return l.top + (headings ? 3 * h / 2 : 0) + rows * l.pitch + (l.settings->rowLines ? 0 : h / 2);
}

// Alignment of a column's printed cells.
enum class CellPlace { Left, Centre, Right, GlyphCentred };

// What measureColumn finds for a column; the width is in printer pixels, before any cut to the
// page.
struct ColumnPrint {
    int width = 0;
    CellPlace place = CellPlace::Left;
};

// Screen pixels to printer pixels at the print's scale.
int scaled(int screenPixels, int printerDpi, int scale) {
    const int screenDpi = DisplayInfo.pixelsPerInch > 0 ? DisplayInfo.pixelsPerInch : 96;
    // Multiplied in 64 bits before the one division: 64 pixels on a 96 dpi screen become 400 at
    // 600 dpi and scale 100.
    return static_cast<int>(static_cast<long long>(screenPixels) * printerDpi * scale / (100LL * screenDpi));
}

// The check box's glyph, 252 ticked and 251 not, and its width in the symbol font.
const char* checkGlyph(const GridRecord& g, int column, int row) {
    return YYGridGetCheckBox(g, column, row) == 1 ? "\xFC" : "\xFB";
}
// The index order must match the one in which YYGridPrint fills glyphWidths: 0 unticked, 1 ticked.
int glyphWidth(const GridPrintLayout& l, std::string_view glyph) { return l.glyphWidths[glyph == "\xFC" ? 1 : 0]; }

// The canvas must have the layout's text font selected, since the captions and texts are measured
// with it; the glyph widths were taken beforehand. The string is a buffer reused between cells.
ColumnPrint measureColumn(const GridPrintLayout& l, plat::Canvas& c, int col, int firstRow, int lastRow, int dpiX,
                          std::string& text) {
    const GridRecord& g = *l.grid;
    const GridColumn& column = g.columns[static_cast<std::size_t>(col)];
    ColumnPrint out;
    int widest = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (column.type == GridCellCheckBox) {
            int w = glyphWidth(l, checkGlyph(g, col, row));
            YYGridCellText(g, col, row, text, 2);
            // The gap of one average character between glyph and caption is the same one
            // printColumn leaves.
            if (hasText(text)) w += l.averageWidth + c.textWidth(gridTrimRight(text));
            widest = std::max(widest, w);
        } else {
            YYGridCellText(g, col, row, text, 1);
            widest = std::max(widest, c.textWidth(text));
        }
    }
    // A column is at least its screen width at the print's scale. The extra average character
    // gives half of one as margin on either side: a widest text of 450 with an average of 12 needs
    // 462.
    out.width = std::max(scaled(column.width, dpiX, l.settings->scale), widest + l.averageWidth);
    switch (column.type) {
        case GridCellText: case GridCellInteger: case GridCellReal: case GridCellDouble: case GridCellPushButton: {
            static constexpr CellPlace kPlaces[] = {CellPlace::Left, CellPlace::Centre, CellPlace::Right};
            // The alignment is used directly as an index, so it must be 0, 1 or 2.
            out.place = kPlaces[YYGridCellAlignment(g, col)];
            break;
        }
        case GridCellCheckBox: {
            // A column with captions anywhere keeps their alignment, also where a selection prints none.
            bool captions = false;
            for (int row = 0; row < g.rowCount && !captions; ++row) {
                YYGridCellText(g, col, row, text, 2);
                captions = hasText(text);
            }
            const res::StyleSet& s = column.control.style;
            // Right moves glyph and caption together to the right edge; the glyph still comes
            // before its caption.
            out.place = !captions ? CellPlace::GlyphCentred
                        : s.has(res::Style::LeftText) && !s.has(res::Style::PushLike) ? CellPlace::Right : CellPlace::Left;
            break;
        }
        default: out.place = CellPlace::Left; break;
    }
    return out;
}

// One page of a group: where its cells start and end, and what it shows.
struct PageState {
    // Pages across that show the same group share this row count.
    int rows = 0;
    bool headings = false;
    bool cornerText = false;
    // Where the row labels end and the first column begins; the page's left edge if it has no
    // labels.
    int cellsStart = 0;
    // The right edge of what has been printed so far; it moves on after each column.
    int x = 0;
};

// A group's first page (split false) or a page across: the row labels when `withLabels`,
// otherwise the table's left edge, on a group's first page only with column lines.
void startPage(const GridPrintLayout& l, plat::Canvas& c, int firstRow, int lastRow, bool withLabels, bool split,
               PageState& p) {
    // Set again for each page, because a new page brings a new canvas.
    c.setFont(l.font);
    c.setTextColour(0);
    c.setOpaqueText(false);
    c.setPen({plat::Pen::Style::Solid, 1, l.lineColour});
    p.x = l.left;
    // This moves p.x past the label column, so cellsStart must be taken after it.
    if (withLabels) YYGridPrintRowLabels(l, c, firstRow, lastRow, p.headings, p.x);
    else if (split || l.settings->columnLines) verticalLine(c, l.left, l.top, tableBottom(l, p.rows, p.headings));
    p.cellsStart = p.x;
}

// Draws the page's horizontal lines, and the right edge of a page that continues across, then ends
// the page. The canvas must not be used afterwards.
void finishPage(const GridPrintLayout& l, plat::Canvas& c, GridPrinter& printer, const PageState& p, bool split) {
    const int h = l.textHeight, bottom = tableBottom(l, p.rows, p.headings);
    // With column lines the last printed column has already drawn this edge. The table's last
    // column draws its own, so only a split needs it here.
    if (split && !l.settings->columnLines) verticalLine(c, p.x, l.top, bottom);
    if (p.headings) {
        // Without a corner text the corner stays open, matching the left line that
        // YYGridPrintRowLabels starts below the heading.
        if (p.cornerText) horizontalLine(c, l.left, p.cellsStart, l.top);
        horizontalLine(c, l.left, p.x, l.top + 3 * h / 2);
    }
    horizontalLine(c, p.cellsStart, p.x, l.top);
    if (l.settings->rowLines) {
        const int cellsTop = l.top + (p.headings ? 3 * h / 2 : 0);
        // The last of these lines falls on tableBottom, where the vertical lines end.
        for (int k = 1; k <= p.rows; ++k) horizontalLine(c, l.left, p.x, cellsTop + k * l.pitch);
    } else {
        horizontalLine(c, l.left, p.x, bottom);
    }
    printer.endPage();
}

// The heading and the cells of one column of a page, at x, w wide.
void printColumn(const GridPrintLayout& l, plat::Canvas& c, int col, const ColumnPrint& cp, int w, int firstRow,
                 const PageState& p, std::string& text) {
    const GridRecord& g = *l.grid;
    const GridPrintSettingsSet& s = *l.settings;
    const int h = l.textHeight, half = l.averageWidth / 2, ascent = c.textMetrics().ascent, x = p.x;
    int cellsTop = l.top;
    if (p.headings) {
        c.setTextColour(0);
        // Label 0 is the corner above the row labels, so column labels start at 1.
        c.text({x + w / 2, l.top + h / 4 + ascent}, YYGridGetColumnLabel(g, col + 1), plat::TextAlign::Center);
        cellsTop += 3 * h / 2;
    }
    const GridColumn& column = g.columns[static_cast<std::size_t>(col)];
    for (int k = 0; k < p.rows; ++k) {
        const int row = firstRow + k;
        const int y = cellsTop + h / 4 + k * l.pitch;  // the text's top
        // With row lines the cell reaches from line to line. Without them it is one text line, and
        // the first and last rows also take the quarter-line margins: at height 20, three rows
        // cover 0 to 25, 25 to 45 and 45 to 70, which is where the table ends. A single row takes
        // both margins.
        int clipTop = s.rowLines ? y - h / 4 : y, clipHeight = l.pitch;
        if (!s.rowLines && k == 0) clipTop -= h / 4, clipHeight += h / 4;
        if (!s.rowLines && k == p.rows - 1) clipHeight += h / 4;
        // Starts one pixel in so that a fill leaves the left column line visible; the right one is
        // drawn after the column.
        const plat::Rect cell{x + 1, clipTop, w, clipHeight};
        // A negative colour means none: the cell's own colour comes first, then the field's, then
        // black text and no fill.
        int fore = -1, back = -1;
        if (s.printColours) {
            YYGridGetColours(g, col, row, fore, back);
            int fieldFore = -1, fieldBack = -1;
            gridFieldColours(g, fieldFore, fieldBack);
            if (fore < 0) fore = fieldFore;
            if (back < 0) back = fieldBack;
        }
        c.setClip(cell);
        // Without printColours the background stays -1, so printBackgrounds alone fills nothing.
        if (s.printBackgrounds && back >= 0) c.fill(cell, back);
        c.setTextColour(s.printColours && fore >= 0 ? fore : 0);
        const int baseline = y + ascent;
        if (column.type == GridCellCheckBox) {
            const char* glyph = checkGlyph(g, col, row);
            YYGridCellText(g, col, row, text, 2);
            const std::string_view caption = gridTrimRight(text);
            const int gw = glyphWidth(l, glyph);
            // Must agree with the width in measureColumn, or a right-aligned pair would no longer
            // fit its column.
            const int pair = gw + (caption.empty() ? 0 : l.averageWidth + c.textWidth(caption));
            const int start = cp.place == CellPlace::GlyphCentred ? x + w / 2 - gw / 2
                              : cp.place == CellPlace::Right   ? x + w - half - pair
                                                               : x + half;
            c.setFont(l.symbolFont);
            c.text({start, baseline}, glyph, plat::TextAlign::Left);
            // The text font returns at once, because later captions, and their widths, depend on
            // the font selected.
            c.setFont(l.font);
            if (!caption.empty()) c.text({start + gw + l.averageWidth, baseline}, caption, plat::TextAlign::Left);
        } else {
            YYGridCellText(g, col, row, text, 1);
            switch (cp.place) {
                case CellPlace::Right: c.text({x + w - half, baseline}, text, plat::TextAlign::Right); break;
                case CellPlace::Centre: c.text({x + w / 2, baseline}, text, plat::TextAlign::Center); break;
                default: c.text({x + half, baseline}, text, plat::TextAlign::Left); break;
            }
        }
        // Otherwise the lines and the next column's heading would be cut to this cell.
        c.clearClip();
    }
}

// A nonzero field means a grid in the current dialog, and n is not used; zero means the grid of
// window n. Null if there is none.
const GridRecord* gridToPrint(int n, int field) {
    if (field != 0) {
        int status = 0;
        return gridOfCurrentDialog(field, status);
    }
    GridWindowRecord* w = gridWindowRecord(n);
    return w && w->grid ? gridOf(*w->grid) : nullptr;
}

}  // namespace

// An empty source brings the system's printers back.
void setGridPrinterSource(GridPrinterSource source) { printerSource() = source ? std::move(source) : systemPrinter; }

// Draws the label column for the rows from firstRow to lastRow inclusive and moves x to its right
// edge. The font and the pen must already be set on the canvas.
void YYGridPrintRowLabels(const GridPrintLayout& l, plat::Canvas& c, int firstRow, int lastRow, bool headings, int& x) {
    const GridRecord& g = *l.grid;
    const int h = l.textHeight, half = l.averageWidth / 2, ascent = c.textMetrics().ascent;
    c.setTextColour(0);
    c.setOpaqueText(false);
    int y = l.top + h / 4;
    bool cornerText = false;
    if (headings) {
        const std::string corner = YYGridGetColumnLabel(g, 0);
        cornerText = hasText(corner);
        if (cornerText) c.text({x + half, y + ascent}, corner, plat::TextAlign::Left);
        // The heading's height is skipped even if the corner is blank, so that labels stay level
        // with their cells.
        y += 3 * h / 2;
    }
    for (int row = firstRow; row <= lastRow; ++row, y += l.pitch)
        c.text({x + half, y + ascent}, YYGridGetRowLabel(g, row), plat::TextAlign::Left);
    const int bottom = tableBottom(l, lastRow - firstRow + 1, headings);
    verticalLine(c, x, headings && !cornerText ? l.top + 3 * h / 2 : l.top, bottom);
    x += l.labelWidth;
    verticalLine(c, x, l.top, bottom);
}

// Prints the given block, counted from 0 and inclusive. The first page is opened early because
// text can only be measured on a canvas. Then groups of rows go down the pages, and each group
// runs across as many pages as its columns need. No grid, no rows or no printer ends it silently;
// a document that fails to start or end is reported. In these cases printed stays 0.
void YYGridPrint(int n, int field, int& printed, int firstRow, int lastRow, int firstColumn, int lastColumn, int set,
                 std::string_view documentName) {
    printed = 0;
    const GridRecord* g = gridToPrint(n, field);
    if (!g) return;
    YYPrintSettingsInit();
    const GridPrintSettingsSet& s = gridPrintSettings(set);
    // Ranges are cut to the grid, so callers may pass larger ones. Only an empty row range ends
    // the print here.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, g->rowCount - 1);
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, g->columnCount - 1);
    if (firstRow > lastRow) return;
    std::unique_ptr<GridPrinter> printer = printerSource()(s.page);
    if (!printer) return;

    std::string name(vl::trimmed(documentName));
    // Set 1 takes its document name from the window's file, whatever name was passed.
    if (set == 1) {
        const GridWindowRecord* w = gridWindowRecord(n);
        name = w ? w->fileName : std::string();
    }
    if (name.empty()) name = "Untitled";
    if (!printer->startDocument(name)) return unableToPrint(*printer);

    GridPrintLayout l;
    l.grid = g;
    l.settings = &s;
    const int dpiX = printer->dpiX(), dpiY = printer->dpiY();
    // Page setup units per inch: a left margin of 500 thousandths, or 1270 hundredths of a
    // millimetre, is 300 pixels at 600 dpi.
    const int u = s.page.inches ? 1000 : 2540;
    const PageSetupRecord& page = s.page;
    l.left = static_cast<int>(static_cast<long long>(page.left) * dpiX / u);
    // The right and bottom margins are turned into positions measured from the paper's left and
    // top edges.
    l.right = static_cast<int>(static_cast<long long>(page.paperWidth - page.right) * dpiX / u);
    l.top = static_cast<int>(static_cast<long long>(page.top) * dpiY / u);
    l.bottom = static_cast<int>(static_cast<long long>(page.paperHeight - page.bottom) * dpiY / u);
    l.font.face = g->font.face;
    l.font.height = std::max(1, scaled(plat::fontPixelSize(g->font.pointSize), dpiY, s.scale));
    l.font.weight = g->font.weight;
    l.font.italic = g->font.italic;
    l.symbolFont = l.font;
    l.symbolFont.face = "Wingdings";
    l.lineColour = s.printColours ? g->lineColour : 0;

    plat::Canvas* c = &printer->startPage();
    c->setFont(l.font);
    const plat::TextMetrics m = c->textMetrics();
    // Kept at 1 or more because the pitch made from it is a divisor below.
    l.textHeight = std::max(1, m.height);
    l.averageWidth = std::max(1, m.averageWidth);
    l.pitch = s.rowLines ? 3 * l.textHeight / 2 : l.textHeight;
    c->setFont(l.symbolFont);
    l.glyphWidths[0] = c->textWidth("\xFB");
    l.glyphWidths[1] = c->textWidth("\xFC");
    // The text font must be back before the columns are measured.
    c->setFont(l.font);

    // Column widths over every printed row; the row-label column over every label.
    std::string text;
    std::vector<ColumnPrint> columns;
    // Stored from the first printed column on, so the page loop looks up col - firstColumn.
    for (int col = firstColumn; col <= lastColumn; ++col)
        columns.push_back(measureColumn(l, *c, col, firstRow, lastRow, dpiX, text));
    int headerFlag = 0, screenLabelWidth = 0;
    YYGridLabelInfo(*g, headerFlag, screenLabelWidth);
    const bool labels = screenLabelWidth > 0, header = headerFlag != 0;
    if (labels) {
        l.labelWidth = scaled(screenLabelWidth, dpiX, s.scale);
        for (int row = 0; row < g->rowCount; ++row)
            l.labelWidth = std::max(l.labelWidth, c->textWidth(YYGridGetRowLabel(*g, row)) + l.averageWidth);
        if (header) l.labelWidth = std::max(l.labelWidth, c->textWidth(YYGridGetColumnLabel(*g, 0)) + l.averageWidth);
    }

    // Every page holds at least one row: margins that leave no room for one would never end the print.
    int perPage = std::max(1, (l.bottom - l.top) / l.pitch - (header ? 1 : 0));
    // The first page is already open from the measuring; the loop must use it once before it asks
    // for another.
    bool firstGroup = true, pageOpen = true;
    for (int r0 = firstRow; r0 <= lastRow;) {
        // Added in 64 bits, so that a large row number plus the page's rows cannot overflow.
        const int r1 = static_cast<int>(std::min<long long>(lastRow, static_cast<long long>(r0) + perPage - 1));
        PageState p;
        p.rows = r1 - r0 + 1;
        p.headings = header && (s.repeatHeadings || firstGroup);
        p.cornerText = labels && p.headings && hasText(YYGridGetColumnLabel(*g, 0));
        if (!pageOpen) c = &printer->startPage();
        pageOpen = false;
        startPage(l, *c, r0, r1, labels, false, p);
        bool firstOnPage = true;
        for (int col = firstColumn; col <= lastColumn; ++col) {
            const ColumnPrint& cp = columns[static_cast<std::size_t>(col - firstColumn)];
            int w = cp.width;
            // A column that does not fit moves whole to the next page: at x 4500, a width of 400
            // passes a right edge of 4800. A page's first column never moves, so the loop always
            // gets on.
            if (!firstOnPage && p.x + w > l.right) {
                finishPage(l, *c, *printer, p, true);
                c = &printer->startPage();
                // The same rows continue across; their labels come again only if headings are
                // repeated.
                startPage(l, *c, r0, r1, labels && s.repeatHeadings, true, p);
                firstOnPage = true;
            }
            // A page's first column is cut to the room left, but keeps one character: cut to
            // nothing it would print none of its cells.
            if (firstOnPage) w = std::max(l.averageWidth, std::min(w, l.right - p.x));
            printColumn(l, *c, col, cp, w, r0, p, text);
            // Only after printColumn, which takes the column's left edge from p.x.
            p.x += w;
            // The last column is always closed; the others only with column lines.
            if (s.columnLines || col == lastColumn) verticalLine(*c, p.x, l.top, tableBottom(l, p.rows, p.headings));
            firstOnPage = false;
        }
        finishPage(l, *c, *printer, p, false);
        // Later pages have no heading line: one row more.
        if (firstGroup && header && !s.repeatHeadings) ++perPage;
        firstGroup = false;
        r0 = r1 + 1;
    }
    // Drawn pages are not yet a print: only a job that ends well sets printed to 1.
    if (!printer->endDocument()) return unableToPrint(*printer);
    printed = 1;
}

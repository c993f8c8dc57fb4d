/*
 * Turns a dialog field into a grid and keeps the numbers its view is drawn from. Creation attaches
 * the record to the field and passes its font on, which fixes the row height, the page and the
 * control's height. The size, the row labels and the columns follow in that order, because each
 * step reads what the one before left in the record: the capacity sizes the columns' storage, and
 * the label width is taken off their room. YYGridLayout then derives scroll limits, bars and
 * visible ranges from the whole. Building the columns does not call it, so those figures stay as
 * they were until it runs.
 */
#include "toolkit/dialogs/grid/model/gridbuild.h"

#include <algorithm>

#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldpreparation.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/table/dialogtable.h"

using res::Style;

namespace {

// What the control's border takes from its height (and, twice, from its width).
int frameExtent(const Field& f) {
    // The client edge is tested first, so a field with both styles counts 2, not 1 or 3.
    if (f.style.has(Style::ClientEdge)) return 2;
    if (f.style.has(Style::Border)) return 1;
    return 0;
}


// The page rows that fit the client height at creation, and the control's height fitted to them.
void fitRows(GridRecord& g, Field& grid) {
    // Neighbouring rows share one line, so a row adds its height less 1. With a row height of 20
    // the pitch is 19, and a client height of 195 holds (195 - 1) / 19 = 10 rows. The lower bound
    // of 1 keeps the division valid for a tiny font.
    const int pitch = std::max(1, g.rowHeight - 1);
    const int n = std::max(1, (g.clientHeight - 1) / pitch);
    g.pageRows = n;
    // Ten rows at pitch 19 need 191 pixels plus the frame, the last 1 being the closing line. A
    // heading takes the place of one row but is 2 pixels taller than the pitch (21 against 19),
    // hence the extra 2.
    if (!g.hasStyle(GridKeepHeight) && !g.transparent)
        grid.geometry.height = pitch * n + 1 + g.frameHeight + (g.hasStyle(GridColumnHeader) ? 2 : 0);
    if (g.hasStyle(GridColumnHeader)) {
        g.headerHeight = g.rowHeight + 1;
        // The heading has used up one of the n rows; at least one row always remains as the page.
        g.pageRows = std::max(1, n - 1);
    }
}

// A class without a cell type gives GridCellNone, and such a column gets flags but no value
// storage in sizeStorage.
GridCellType cellTypeOf(const Field& c) {
    switch (c.cls) {
        case FieldClass::Edit: return GridCellText;
        case FieldClass::IntegerEdit: case FieldClass::IntegerSpin: return GridCellInteger;
        case FieldClass::RealEdit: case FieldClass::RealSpin: return GridCellReal;
        case FieldClass::DoubleEdit: case FieldClass::DoubleSpin: return GridCellDouble;
        case FieldClass::ComboBox: return GridCellMenu;
        case FieldClass::Button: {
            const res::StyleSet& s = c.style;
            // Only a self-toggling check button makes a check box column. It is tested before the
            // others, so a button with the plain Check style alone ends as GridCellNone.
            if (s.has(Style::AutoCheck)) return GridCellCheckBox;
            const bool other = s.has(Style::DefPush) || s.has(Style::Check) || s.has(Style::ThreeState) ||
                               s.has(Style::AutoThreeState) || s.has(Style::Radio) || s.has(Style::AutoRadio) ||
                               s.has(Style::GroupBox) || s.has(Style::OwnerDraw);
            return other ? GridCellNone : GridCellPushButton;
        }
        default: return GridCellNone;
    }
}

bool numericType(GridCellType t) { return t == GridCellInteger || t == GridCellReal || t == GridCellDouble; }

// The hidden model of a column: the template control with the grid's style rules, an empty
// text, the grid's font and the record entries a column keeps.
Field columnControl(const GridRecord& g, const Field& t, GridCellType type, int width, int rowHeight) {
    Field c;
    c.cls = t.cls;
    c.id = t.id;
    c.style = t.style;
    c.style.add(Style::Border);
    const bool readOnly = g.hasStyle(GridReadOnly);
    if (numericType(type) || type == GridCellText) {
        if (readOnly) c.style.add(Style::ReadOnly);
        c.style.add(Style::Multiline);
    }
    // A plain check button does not toggle itself when clicked, so a read-only grid's boxes keep
    // their state.
    if (type == GridCellCheckBox && readOnly) {
        c.style.remove(Style::AutoCheck);
        c.style.add(Style::Check);
    }
    // Only the list style is left, so a value can be chosen but not typed.
    if (type == GridCellMenu) {
        c.style.remove(Style::DropDown);
        c.style.remove(Style::Simple);
        c.style.add(Style::DropDownList);
        c.style.add(Style::VScroll);
    }
    c.visible = false;
    c.enabled = !g.hasStyle(GridDisabled);
    // Read from the finished style, so it is also true when the template control itself was
    // read-only in a grid that is not.
    c.readOnly = c.style.has(Style::ReadOnly);
    c.geometry = {0, 0, width, rowHeight};
    c.font = g.font;
    c.text = type == GridCellCheckBox ? std::string(29, ' ') : std::string();
    const FieldRecord& r = t.record;
    FieldRecord& cr = c.record;
    cr = FieldRecord{};
    cr.value = r.value;
    cr.minimum = r.minimum;
    cr.maximum = r.maximum;
    cr.smallStep = r.smallStep;
    cr.largeStep = r.largeStep;
    cr.stepOrigin = r.stepOrigin;
    cr.upDownBuddy = r.upDownBuddy;
    cr.format = r.format;
    // A text column's limit is set again by YYGridBuildColumns, which replaces a limit of 0 by its
    // default length.
    cr.textLimit = type == GridCellText ? r.textLimit : type == GridCellInteger ? 11 : 0;
    if (r.upDownBuddy) {
        c.rangeMin = t.rangeMin;
        c.rangeMax = t.rangeMax;
    }
    // The index is kept, not shifted: a template list A, B, C with current 1 becomes B, C with
    // current 1, which now means B. With current 3 only two options are left, so the result is 0,
    // no option.
    if (type == GridCellMenu) {
        // The template's first item heads the list in the template only.
        if (t.options.size() > 1) c.options.assign(t.options.begin() + 1, t.options.end());
        // The same index as in the template: past the shortened list, no option.
        c.current = t.current <= static_cast<int>(c.options.size()) ? t.current : 0;
    }
    return c;
}

// The arrays the column's type needs, at `rows` entries; the rows kept keep their cells.
void sizeStorage(GridColumn& col, int rows) {
    const auto n = static_cast<std::size_t>(rows);
    // Every type has flags, since the cell lock lives there. A check box uses two arrays, its
    // state in integers and its own text in texts; a menu keeps its choice in integers, counted
    // from 0.
    col.flags.resize(n, 0);
    if (col.type == GridCellText || col.type == GridCellPushButton || col.type == GridCellCheckBox) col.texts.resize(n);
    if (col.type == GridCellInteger || col.type == GridCellCheckBox || col.type == GridCellMenu) col.integers.resize(n, 0);
    if (col.type == GridCellReal) col.reals.resize(n, 0.0f);
    if (col.type == GridCellDouble) col.doubles.resize(n, 0.0);
    // Colours exist only once a column has been given some; rows added later take the colour of
    // the first row.
    if (!col.colours.empty()) col.colours.resize(n, col.colours.front());
}

}  // namespace

int gridStyleBits(const Field& f) {
    static const std::pair<Style, int> words[] = {
        {Style::HeadingClicks, GridHeadingClicks}, {Style::LabelClicks, GridLabelClicks},
        {Style::NumberedRows, GridNumberedRows}, {Style::LockedColours, GridLockedColours},
        {Style::ReportSelection, GridReportSelection}, {Style::ReportBlockChanges, GridReportBlockChanges},
        {Style::NoRowLabels, GridNoRowLabels}, {Style::KeepHeight, GridKeepHeight},
        {Style::ColumnHeader, GridColumnHeader}, {Style::RowLabels, GridRowLabels},
        {Style::ReadOnly, GridReadOnly}, {Style::EnterNextRow, GridEnterNextRow},
        {Style::ResizeColumns, GridResizeColumns}, {Style::TabCells, GridTabCells},
        {Style::WrapRows, GridWrapRows}, {Style::VScroll, GridVScroll}, {Style::HScroll, GridHScroll}};
    int bits = 0;
    for (const auto& [word, bit] : words)
        if (f.style.has(word)) bits |= bit;
    // The disabled bit comes from the field's state, not from a style word, so it is added after
    // the table.
    if (!f.enabled) bits |= GridDisabled;
    return bits;
}

// The pointer is borrowed from the field. It is null for any other class of field and for a grid
// whose record YYGridDestroy has released.
GridRecord* gridOf(Field& f) { return f.cls == FieldClass::Grid ? f.grid.get() : nullptr; }

GridRecord* gridOfCurrentDialog(int field, int& status) {
    Dialog* d = currentDialog();
    if (!d) {
        status = ToolkitError::NoDialogSelected;
        return nullptr;
    }
    Field* f = d->field(field);
    GridRecord* g = f ? gridOf(*f) : nullptr;
    // An unknown field number and a field that is no grid give the same error.
    status = g ? 0 : ToolkitError::BadField;
    return g;
}

void YYGridCreate(Field& grid, int dialogId) {
    auto g = std::make_shared<GridRecord>();
    g->dialogId = dialogId;
    g->fieldId = grid.id;
    g->style = gridStyleBits(grid);
    const int frame = frameExtent(grid);
    // The frame counts at top and bottom: with a client edge and no scroll bar it is 4, so a
    // control 200 high has a client height of 196. These sizes must stand before the font is set,
    // because fitRows reads them.
    g->frameHeight = 2 * frame + (g->hasStyle(GridHScroll) ? plat::scrollBarExtent() : 0);
    g->clientHeight = std::max(1, grid.geometry.height - g->frameHeight);
    g->clientWidth = std::max(1, grid.geometry.width - 2 * frame - (g->hasStyle(GridVScroll) ? plat::scrollBarExtent() : 0));
    grid.grid = g;
    // The dialog gives its font right after creation.
    YYGridSetFont(*g, grid, grid.font);
}

void YYGridSetFont(GridRecord& g, Field& grid, const plat::FontSpec& font) {
    g.font = font;
    g.rowHeight = plat::dropDownListHeight(font) - 1;
    // The row height must be known before the rows are fitted, and the page before the layout.
    // fitRows does not write the fitted height back to clientHeight, so a second font is fitted to
    // the same room and not to an already rounded one.
    fitRows(g, grid);
    YYGridLayout(g);
}

void YYGridSetSize(GridRecord& g, int rows, int columns) {
    // The column count can differ from the columns actually built until YYGridBuildColumns runs,
    // so code that indexes the columns has to respect both numbers.
    g.rowCount = rows;
    g.columnCount = columns;
    // One slot more than the page, but no more than there are rows: a page of 10 gives 11 slots
    // for 50 rows and 5 slots for 5 rows.
    g.rowSlots = std::min(rows, g.pageRows + 1);
    g.rowCapacity = rows;
    // A grid built already keeps its storage as large as its capacity.
    for (GridColumn& col : g.columns) sizeStorage(col, rows);
    if (!g.rowLabels.empty()) g.rowLabels.resize(static_cast<std::size_t>(rows));
    YYGridLayout(g);
}

int YYGridBuildRowLabels(GridRecord& g, int width, std::string_view text) {
    if (g.rowCount < 0 || g.rowSlots < 0) return -1;
    g.rowLabels.assign(static_cast<std::size_t>(g.rowCount), {});
    // This has to come before the first YYGridBuildColumns, which takes the label width off the
    // client width only once.
    g.rowLabelWidth = YYGridDialogUnits(g, {0, 0, width, 0}).width;

    // The rest of the width's line, then one line per row.
    std::size_t pos = text.find('\n');
    pos = pos == std::string_view::npos ? text.size() : pos + 1;
    // Without labels to read, the position stays just behind the width's line, and that is what is
    // returned.
    const bool readLabels = !g.hasStyle(GridNumberedRows) && !g.hasStyle(GridNoRowLabels);
    for (int r = 0; r < g.rowCount; ++r) {
        std::string& label = g.rowLabels[static_cast<std::size_t>(r)];
        // Once the text runs out, the remaining labels stay empty, or get their row number in a
        // numbered grid.
        if (!readLabels || pos >= text.size()) {
            if (g.hasStyle(GridNumberedRows)) label = std::to_string(r + 1);
            continue;
        }
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        label.clear();
        for (char ch : line)
            if (ch != '\r') label += ch;
        pos = next;
    }
    YYGridRowLabelsRefresh(g);
    // With two rows, "40\nA\r\nB\n" starts at 3, gives the labels A and B, and returns 8, where
    // the caller can go on reading.
    return static_cast<int>(pos);
}

int YYGridBuildColumns(GridRecord& g, const Dialog& templ, std::span<const int> controls, std::span<const int> widths) {
    const int n = g.columnCount;
    if (n < 0) return 0;
    // Columns are made anew, so all earlier cell contents are dropped. When a control is missing
    // further down, the columns before it stay built, the others stay empty and no editor is
    // opened.
    g.columns.assign(static_cast<std::size_t>(n), {});
    g.columnHeader.clear();
    // The first heading item lies over the row labels, so column c has item c + 1;
    // YYGridSetHeaderWidths counts on that shift.
    if (g.hasStyle(GridColumnHeader)) g.columnHeader.push_back({g.rowLabelWidth + 1, {}});
    if (!g.clientWindow) g.clientWindowWidth = g.clientWidth - g.rowLabelWidth;
    g.clientWindow = 1;
    const int areaWidth = std::max(1, g.cellAreaWidth());
    // A first width of -1 switches the whole list off, not just the first column's entry.
    const bool explicitWidths = !widths.empty() && widths[0] != -1;
    int fourUnits = 0;
    if (explicitWidths) {
        const Dialog* current = currentDialog();
        const plat::FontSpec font = current && current->templ ? dialogFont(*current->templ) : g.font;
        // The pixels of four horizontal units. Multiplying before dividing keeps the loss below
        // one pixel: with 7 pixels for four units, a width of 50 gives 350 / 4 = 87.
        fourUnits = plat::dialogUnitsToPixels(plat::dialogBaseUnits(font), 0, 0, 4, 8).width;
    }
    const int available = static_cast<int>(templ.fields.size());
    for (int c = 0; c < n; ++c) {
        // Controls {3, 1} give column 0 the template's third field and column 1 its first. A
        // column beyond the end of the list gets 0, which the next test refuses.
        const int number = controls.empty() ? c + 1 : (static_cast<std::size_t>(c) < controls.size() ? controls[static_cast<std::size_t>(c)] : 0);
        // A template one control short cannot give this column its model: the build fails.
        if (number < 1 || number > available) return 0;
        const Field& t = templ.fields[static_cast<std::size_t>(number - 1)];
        GridColumn& col = g.columns[static_cast<std::size_t>(c)];
        // A widths list shorter than the columns leaves the rest at their template width.
        col.width = explicitWidths && static_cast<std::size_t>(c) < widths.size()
                        ? fourUnits * widths[static_cast<std::size_t>(c)] / 4
                        : t.geometry.width;
        // A column as wide as the area still fits whole, since the visible width of a single
        // column is 1 + (width - 1).
        col.width = std::min(col.width, areaWidth);
        col.type = cellTypeOf(t);
        const int limit = t.record.textLimit;
        if (t.cls == FieldClass::Edit) col.textLength = limit ? limit : 1024;
        else if (col.type == GridCellInteger) col.textLength = 11;  // the widest 32-bit integer with its sign
        // A combo box's height in a template includes its dropped list, so a menu column keeps
        // that height instead of the row's.
        col.controlRowHeight = col.type == GridCellMenu ? t.geometry.height : g.rowHeight;
        sizeStorage(col, g.rowCapacity);
        // This has to follow sizeStorage, which creates the flags. They are all 0 at this point,
        // so filling them loses nothing.
        if (t.style.has(Style::ReadOnly) && (col.type == GridCellText || numericType(col.type)))
            std::fill(col.flags.begin(), col.flags.end(), GridCellLocked);
        col.control = columnControl(g, t, col.type, col.width, col.controlRowHeight);
        if (col.type == GridCellText) col.control.record.textLimit = col.textLength;
        if (g.hasStyle(GridColumnHeader)) g.columnHeader.push_back({col.width - 1, t.text.substr(0, 32766)});
    }
    // Last, because the editor needs finished columns; one that is already open is kept.
    if (!g.hasStyle(GridDisabled) && !g.editor) YYGridOpenEditor(g);
    return 1;
}

// Adds up widths that share a line. Three columns of 101 in an area of 202 give 101, 201 and 301,
// so column 1 is the last. The first visible column is returned even if it does not fit, and 0
// when there are no columns.
int gridLastVisibleColumn(const GridRecord& g) {
    const int columns = std::min(g.columnCount, static_cast<int>(g.columns.size()));
    int sum = 1;
    for (int c = g.firstVisibleColumn; c < columns; ++c) {
        sum += g.columns[static_cast<std::size_t>(c)].width - 1;
        if (sum > g.cellAreaWidth()) return std::max(g.firstVisibleColumn, c - 1);
    }
    return std::max(0, columns - 1);
}

void YYGridLayout(GridRecord& g) {
    // The rows: the page kept within them, the slots that show one.
    g.topRow = std::clamp(g.topRow, 0, std::max(0, g.rowCount - g.pageRows));
    // With 25 rows, a page of 10 and top row 20, the top row becomes 15, and 10 of the 11 slots
    // show a row. The top row must be clamped first.
    g.rowSlotsInView = std::clamp(g.rowCount - g.topRow, 0, g.rowSlots);
    g.scrollScale = 1;
    int n = g.rowCount;
    // Halves the count until the last position fits in 16 bits: 200000 rows become 50000 with
    // scale 4, and top row 1000 stands at position 250. A bar position must be multiplied by the
    // scale to get a row back.
    while (n > 65536) {
        n /= 2;
        g.scrollScale *= 2;
    }
    if (g.hasStyle(GridVScroll))
        g.verticalBar = {n - 1, g.pageRows / g.scrollScale, g.topRow / g.scrollScale};

    // The columns: the first from which the rest fit, the last that fits from the first visible.
    const int columns = std::min(g.columnCount, static_cast<int>(g.columns.size()));
    int sum = 1;
    g.scrollLimitColumn = 0;
    // Adds from the right: with four columns of 101 in an area of 202, column 1 overflows and the
    // limit is 2. Scrolling to column 2 then shows the last two whole. If everything fits, the
    // limit stays 0.
    for (int c = columns - 1; c >= 0; --c) {
        sum += g.columns[static_cast<std::size_t>(c)].width - 1;
        if (sum > g.cellAreaWidth()) {
            g.scrollLimitColumn = c + 1;
            break;
        }
    }
    if (g.hasStyle(GridHScroll))
        g.horizontalBar = {g.columnCount - 1, g.columnCount - g.scrollLimitColumn, g.firstVisibleColumn};
    // The heading widths below run up to this column, so it has to be renewed first; the view
    // hears of the bars last, when all values stand.
    g.lastVisibleColumn = gridLastVisibleColumn(g);
    YYGridSetHeaderWidths(g);
    YYGridRowLabelsRefresh(g);
    gridBarsChanged(g);
}

void gridFollowFieldState(GridRecord& g, bool enabled, bool readOnly) {
    // Without a change the editor must not be closed, as that would end the user's typing.
    if (enabled == !g.hasStyle(GridDisabled) && readOnly == g.hasStyle(GridReadOnly)) return;
    // The editor is made anew so that it takes the new state with its cell's lock: a grid made
    // editable again must not open a locked cell to typing.
    YYGridCloseEditor(g, true);
    g.style = enabled ? g.style & ~GridDisabled : g.style | GridDisabled;
    g.style = readOnly ? g.style | GridReadOnly : g.style & ~GridReadOnly;
    for (GridColumn& c : g.columns) c.control.enabled = enabled;
    if (enabled) YYGridOpenEditor(g);
    gridEditorChanged(g);
    gridUpdateClient(g);
}

void YYGridSetTransparent(GridRecord& g) {
    g.initialised = 1;
    g.transparent = 1;
    gridTransparencyChanged(g);
}

void YYGridSetHeaderWidths(GridRecord& g) {
    if (g.columnHeader.empty()) return;
    for (int c = 0; c <= g.lastVisibleColumn && c < static_cast<int>(g.columns.size()); ++c) {
        const std::size_t item = static_cast<std::size_t>(c) + 1;
        if (item >= g.columnHeader.size()) break;
        // Scrolled-out columns keep their items at width 0, so item numbers still match column
        // numbers.
        g.columnHeader[item].width = c < g.firstVisibleColumn ? 0 : g.columns[static_cast<std::size_t>(c)].width - 1;
    }
}

plat::Rect YYGridDialogUnits(const GridRecord& g, const plat::Rect& units) {
    // With an average width of 6 and a character height of 13, 40 units across are 60 pixels and 8
    // units down are 13. Each member is cut to whole pixels by itself, so x plus width can differ
    // by a pixel from the converted right edge.
    const int across = plat::averageCharWidth(g.font), down = plat::dialogBaseUnits(g.font).y;
    return {units.x * across / 4, units.y * down / 8, units.width * across / 4, units.height * down / 8};
}

void YYGridDestroy(Field& grid) {
    // The editor is closed while the record still exists. The reset then gives up only the field's
    // share of it, and a second call finds no grid and does no more than hide the field.
    if (GridRecord* g = gridOf(grid)) YYGridCloseEditor(*g, false);
    grid.grid.reset();
    grid.visible = false;
}

#include "toolkit/dialogs/grid/view/gridpaint.h"

#include <algorithm>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "toolkit/dialogs/grid/model/gridcells.h"

using res::Style;
using plat::SystemColour;

namespace {

bool meets(const plat::Rect& a, const plat::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

plat::Rect common(const plat::Rect& a, const plat::Rect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.right(), b.right()) - x), std::max(0, std::min(a.bottom(), b.bottom()) - y)};
}

struct Palette {
    int window = plat::systemColour(SystemColour::Base);
    int windowText = plat::systemColour(SystemColour::Text);
    int face = plat::systemColour(SystemColour::Button);
    int buttonText = plat::systemColour(SystemColour::ButtonText);
    int grey = plat::systemColour(SystemColour::DisabledText);
    int highlight = plat::systemColour(SystemColour::Highlight);
    int highlightText = plat::systemColour(SystemColour::HighlightedText);
};

bool selected(const GridRecord& g, int column, int row) {
    return g.selectionFirstRow >= 0 && row >= g.selectionFirstRow && row <= g.selectionLastRow &&
           column >= g.selectionFirstColumn && column <= g.selectionLastColumn;
}

// The colours the program gave the cell, each unset one taken from the grid field's own line
// ("-1" where neither gives one).
void givenColours(const GridRecord& g, int column, int row, int& text, int& back) {
    YYGridGetColours(g, column, row, text, back);
    int fieldText = -1, fieldBack = -1;
    gridFieldColours(g, fieldText, fieldBack);
    if (text < 0) text = fieldText;
    if (back < 0) back = fieldBack;
}

// Text and background of a text, numeric or menu cell, first rule that applies.
void cellColours(const GridRecord& g, const Palette& p, int column, int row, int& text, int& back) {
    const bool disabled = g.hasStyle(GridDisabled);
    const bool editable = !g.hasStyle(GridReadOnly) && !gridCellLocked(g, column, row);
    if (disabled) {
        text = p.grey, back = p.face;
    } else if (g.focused && selected(g, column, row)) {
        text = p.highlightText, back = p.highlight;
    } else if (editable || g.hasStyle(GridLockedColours)) {
        givenColours(g, column, row, text, back);
        if (text < 0) text = p.windowText;
        if (back < 0) back = editable ? p.window : p.face;
    } else {
        text = p.windowText, back = p.face;
    }
}

}  // namespace

void gridCellColours(const GridRecord& g, int column, int row, int& text, int& back) {
    cellColours(g, Palette{}, column, row, text, back);
}

void gridEditorColours(const GridRecord& g, int& text, int& back) {
    const Palette p;
    const int column = g.currentColumn, row = g.currentRow;
    text = back = -1;
    if (!gridCellInside(g, column, row)) return;
    const GridCellType type = g.columns[static_cast<std::size_t>(column)].type;
    // A drop-down list asks for none of the colours the grid gives its editors: it keeps the
    // system's, whatever its cell's colours or lock.
    if (type == GridCellMenu) return;
    if (g.focused && selected(g, column, row)) {
        text = p.highlightText, back = p.highlight;
        return;
    }
    const bool button = type == GridCellPushButton || type == GridCellCheckBox;
    const bool readOnly = g.hasStyle(GridReadOnly) || (g.editor && g.editor->readOnly);
    if (!button && readOnly && !g.hasStyle(GridLockedColours)) {
        // A read-only edit in the system's own colours.
        text = p.windowText, back = p.face;
        return;
    }
    givenColours(g, column, row, text, back);
    // Each unset colour is completed only when the other one is set; with neither, the editor
    // stands on button face, which sets the current cell apart from the others.
    if (text < 0 && back >= 0) text = button ? p.buttonText : p.windowText;
    if (back < 0 && text >= 0) back = button ? p.face : p.window;
    if (back < 0) back = p.face;
}

namespace {

void paintHeader(const GridRecord& g, plat::Canvas& c, const Palette& p, int areaRight) {
    if (g.columnHeader.empty() || g.headerHeight <= 0) return;
    c.fill({0, 0, areaRight, g.headerHeight}, p.face);
    // The corner is as wide as the row labels and the line after them, each heading one pixel
    // narrower than its column: the headings meet where the columns share their lines.
    c.controlFace({0, 0, g.rowLabelWidth + 1, g.headerHeight}, plat::ControlFace::Heading, g.columnHeader[0].text, 0);
    int x = g.rowLabelWidth;
    for (int col = g.firstVisibleColumn; col < g.columnCount && x < areaRight; ++col) {
        const std::size_t item = static_cast<std::size_t>(col) + 1;
        const int w = g.columns[static_cast<std::size_t>(col)].width;
        if (item < g.columnHeader.size())
            c.controlFace({x + 1, 0, w - 1, g.headerHeight}, plat::ControlFace::Heading, g.columnHeader[item].text, 0);
        x += w - 1;
    }
}

void paintRowLabels(const GridRecord& g, plat::Canvas& c, const Palette& p, int bottom, const plat::Rect& update) {
    if (!g.hasStyle(GridRowLabels) || g.rowLabelWidth <= 0) return;
    const int top = std::max(g.headerHeight, update.y), end = std::min(bottom, update.bottom());
    c.fill({0, top, g.rowLabelWidth + 1, std::max(0, end - top)}, p.face);
    // Each slot shows what it was given: the label of the row beside it.
    for (std::size_t s = 0; s < g.rowLabelSlots.size(); ++s) {
        const GridRowLabelSlot& slot = g.rowLabelSlots[s];
        const plat::Rect r = gridLabelSlotRect(g, static_cast<int>(s));
        if (slot.shown && meets(update, r)) c.controlFace(r, plat::ControlFace::Heading, slot.text, plat::FaceLeftText);
    }
}

}  // namespace

plat::CanvasFont gridCanvasFont(const GridRecord& g) {
    plat::CanvasFont f;
    f.face = g.font.face;
    f.height = plat::fontPixelSize(g.font.pointSize);
    f.weight = g.font.weight;
    f.italic = g.font.italic;
    return f;
}

plat::Rect gridLabelSlotRect(const GridRecord& g, int slot) {
    // Below the first, each slot starts a pixel under the line it shares with the one above.
    const int pitch = g.rowHeight - 1;
    const int y = g.headerHeight + slot * pitch + (slot > 0 ? 1 : 0);
    return {0, y, g.rowLabelWidth + 1, g.rowHeight - (slot > 0 ? 1 : 0)};
}

int gridRowsToDraw(const GridRecord& g) {
    if (g.topRow + g.pageRows < g.rowCount) return g.rowSlotsInView;
    return std::min(g.pageRows, g.rowCount);
}

void YYGridPaint(const GridRecord& g, plat::Canvas& c, const plat::Rect& update) {
    const Palette p;
    const int ox = g.rowLabelWidth, oy = g.headerHeight;
    const int pitch = g.rowHeight - 1;
    const int areaRight = std::min(c.width(), g.clientWidth);
    const int areaBottom = c.height();
    // Nothing is drawn outside the update: headings and labels overlap their neighbours and the
    // lines by a pixel, and a part painted again must match the whole painted at once. Nor past
    // the cell area: a column cut by its edge would leave its text beside the bar after a scroll.
    const plat::Rect drawn = common(update, {0, 0, areaRight, areaBottom});
    c.setClip(drawn);
    c.setFont(gridCanvasFont(g));
    c.setOpaqueText(false);
    if (meets(update, {0, 0, areaRight, oy})) paintHeader(g, c, p, areaRight);
    if (meets(update, {0, oy, ox + 1, areaBottom - oy})) paintRowLabels(g, c, p, areaBottom, update);

    const int rows = std::max(0, gridRowsToDraw(g));
    const int areaWidth = areaRight - ox, areaHeight = areaBottom - oy;
    // Below and right of the cells, within what is to be painted.
    const int left = std::max(ox, update.x), top = std::max(oy, update.y);
    const int right = std::min(areaRight, update.right()), bottom = std::min(areaBottom, update.bottom());
    if (right > left && bottom > top) c.fill({left, top, right - left, bottom - top}, p.window);

    // Lines, one pixel, shared by neighbouring cells; only their parts within the update, so
    // that painting one cell does not draw every line of the grid again.
    c.setPen({plat::Pen::Style::Solid, 1, g.lineColour});
    const auto vertical = [&](int lx, int y0, int y1) {
        y0 = std::max(y0, update.y), y1 = std::min(y1, update.bottom());
        if (lx < update.x || lx >= update.right() || y0 >= y1) return;
        c.moveTo({lx, y0});
        c.lineTo({lx, y1});
    };
    const auto horizontal = [&](int ly, int x0, int x1) {
        x0 = std::max(x0, update.x), x1 = std::min(x1, update.right());
        if (ly < update.y || ly >= update.bottom() || x0 >= x1) return;
        c.moveTo({x0, ly});
        c.lineTo({x1, ly});
    };
    const int lastLine = std::min(g.lastVisibleColumn + 1, g.columnCount);
    const int lineBottom = std::min(rows * pitch, areaHeight);
    int x = 0;
    // Each line ends before its end point, as the window system draws them.
    for (int col = g.firstVisibleColumn; col <= lastLine; ++col) {
        vertical(ox + x, oy, oy + lineBottom);
        if (col < g.columnCount) x += g.columns[static_cast<std::size_t>(col)].width - 1;
    }
    const int lineRight = std::min(x, areaWidth);
    for (int j = 0; j <= rows; ++j) horizontal(oy + j * pitch, ox, ox + lineRight);

    // Cells; the text's room is reused from cell to cell.
    static std::string text;
    const int lastColumn = std::min(g.lastVisibleColumn + 1, g.columnCount - 1);
    const int ascent = c.textMetrics().ascent;
    x = 0;
    for (int col = g.firstVisibleColumn; col <= lastColumn; ++col) {
        const GridColumn& column = g.columns[static_cast<std::size_t>(col)];
        const int w = column.width;
        const int left = x;
        x += w - 1;
        if (w <= 1) continue;
        const bool textual = column.type >= GridCellText && column.type <= GridCellDouble;
        const plat::LineEditTextPlace place =
            textual ? plat::lineEditTextPlace(g.font, w - 2, g.rowHeight - 2) : plat::LineEditTextPlace{};
        const int align = column.control.style.has(Style::Right) ? 2 : column.control.style.has(Style::Center) ? 1 : 0;
        for (int s = 0; s < rows; ++s) {
            const int row = g.topRow + s;
            if (row >= g.rowCount) break;
            const plat::Rect cell{ox + left + 1, oy + s * pitch + 1, w - 2, g.rowHeight - 2};
            if (!meets(cell, update)) continue;
            const bool locked = g.hasStyle(GridReadOnly) || gridCellLocked(g, col, row);
            YYGridCellText(g, col, row, text, 0);
            if (textual || column.type == GridCellMenu) {
                int fore = 0, back = 0;
                cellColours(g, p, col, row, fore, back);
                c.fill(cell, back);
                c.setTextColour(fore);
                if (column.type == GridCellMenu) {
                    c.setClip(common(cell, drawn));
                    c.text({cell.x + 3, cell.y + 3 + ascent}, text, plat::TextAlign::Left);
                } else {
                    // Within the editor's text margins, from a pixel left of the left one.
                    const plat::Rect margins{cell.x + place.left - 1, cell.y, place.right - place.left + 1, cell.height};
                    c.setClip(common(common(margins, cell), drawn));
                    const int tw = align == 0 ? 0 : c.textWidth(text);
                    const int tx = align == 2 ? place.right - tw : align == 1 ? (place.left + place.right - tw) / 2 : place.left;
                    c.text({cell.x + tx, cell.y + place.baseline}, text, plat::TextAlign::Left);
                }
                c.setClip(drawn);
                continue;
            }
            // The painting button is greyed for a read-only grid or a locked cell only: a disabled
            // grid greys its text cells, not its buttons.
            int state = locked ? plat::FaceDisabled : 0;
            // A button as large as the column and row, seen through its cell; a check box as
            // large as the cell, a pixel inside it and seen through the cell's inside.
            if (column.type == GridCellPushButton) {
                c.setClip(common(cell, drawn));
                c.controlFace({cell.x, cell.y, w, g.rowHeight}, plat::ControlFace::PushButton, text, state);
            } else if (column.type == GridCellCheckBox) {
                if (column.integers[static_cast<std::size_t>(row)] == 1) state |= plat::FaceChecked;
                if (selected(g, col, row)) state |= plat::FaceSelected;
                std::string_view caption = gridTrimRight(column.texts[static_cast<std::size_t>(row)]);
                c.setClip(common({cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2}, drawn));
                c.controlFace({cell.x + 1, cell.y + 1, cell.width, cell.height}, plat::ControlFace::CheckBox, caption, state);
            }
            c.setClip(drawn);
        }
    }
    c.clearClip();
}

// Row labels and column headings of a grid.
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"

void YYGridLabelRow(GridRecord& g, int row, std::string_view text) {
    if (!g.hasStyle(GridRowLabels) || row < 0 || static_cast<std::size_t>(row) >= g.rowLabels.size()) return;
    g.rowLabels[static_cast<std::size_t>(row)].assign(text);
    // A label on the screen is shown at once, as a heading is.
    if (row >= g.topRow && row < g.topRow + g.rowSlotsInView) gridUpdateClient(g);
}

std::string YYGridGetRowLabel(const GridRecord& g, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= g.rowLabels.size()) return {};
    return g.rowLabels[static_cast<std::size_t>(row)];
}

void YYGridLabelColumn(GridRecord& g, int column, std::string_view text) {
    if (column < 0 || static_cast<std::size_t>(column) >= g.columnHeader.size()) return;
    g.columnHeader[static_cast<std::size_t>(column)].text.assign(text);
    // The header is part of the grid's image: shown at once, not at the next full repaint.
    gridUpdateClient(g);
}

std::string YYGridGetColumnLabel(const GridRecord& g, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= g.columnHeader.size()) return {};
    return g.columnHeader[static_cast<std::size_t>(column)].text;
}

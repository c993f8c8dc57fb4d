// Row labels and column headings of a grid.
#include <algorithm>

#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"

void YYGridLabelRow(GridRecord& g, int row, std::string_view text) {
    if (!g.hasStyle(GridRowLabels) || row < 0 || static_cast<std::size_t>(row) >= g.rowLabels.size()) return;
    g.rowLabels[static_cast<std::size_t>(row)].assign(text);
    // A label on the screen is shown at once, as a heading is.
    const int slot = row - g.topRow;
    if (slot < 0 || slot >= static_cast<int>(g.rowLabelSlots.size())) return;
    g.rowLabelSlots[static_cast<std::size_t>(slot)].text.assign(text);
    if (g.rowLabelSlots[static_cast<std::size_t>(slot)].shown) gridUpdateClient(g);
}

void YYGridRowLabelsRefresh(GridRecord& g) {
    if (!g.hasStyle(GridRowLabels)) return g.rowLabelSlots.clear();
    g.rowLabelSlots.resize(static_cast<std::size_t>(std::max(0, g.rowSlots)));
    for (std::size_t s = 0; s < g.rowLabelSlots.size(); ++s) {
        const int row = g.topRow + static_cast<int>(s);
        g.rowLabelSlots[s] = {YYGridGetRowLabel(g, row), row < g.rowCount};
    }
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

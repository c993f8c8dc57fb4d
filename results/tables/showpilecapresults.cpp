#include "results/tables/showpilecapresults.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/tables/pilecapresultsids.h"
#include "results/tables/piletopvalue.h"
#include "toolkit/base/fixedtext.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilecapresults;

namespace {

// The rows of the pile grid; the labels stand in the dialog's grid definition. Rows 5 and 12
// separate the pile data, the head deformations and the head reactions.
const std::array<std::optional<PileTopValue>, 18> pileRows = {{
    PileTopValue{PileTopValue::Diameter, 0, "(F13.3)"},
    PileTopValue{PileTopValue::Length, 0, "(F13.3)"},
    PileTopValue{PileTopValue::X, 0, "(F13.3)"},
    PileTopValue{PileTopValue::Z, 0, "(F13.3)"},
    std::nullopt,
    PileTopValue{PileTopValue::Displacement, 3, "(F13.5)"},   // x
    PileTopValue{PileTopValue::Displacement, 1, "(F13.5)"},   // y
    PileTopValue{PileTopValue::Displacement, 2, "(F13.5)"},   // z
    PileTopValue{PileTopValue::Displacement, 6, "(F13.10)"},  // rotation x
    PileTopValue{PileTopValue::Displacement, 4, "(F13.10)"},  // rotation y
    PileTopValue{PileTopValue::Displacement, 5, "(F13.10)"},  // rotation z
    std::nullopt,
    PileTopValue{PileTopValue::Reaction, 1, "(F13.5)"},       // Fy
    PileTopValue{PileTopValue::Reaction, 3, "(F13.5)"},       // Fx
    PileTopValue{PileTopValue::Reaction, 2, "(F13.5)"},       // Fz
    PileTopValue{PileTopValue::Reaction, 4, "(F13.5)"},       // My
    PileTopValue{PileTopValue::Reaction, 6, "(F13.5)"},       // Mx
    PileTopValue{PileTopValue::Reaction, 5, "(F13.5)"},       // Mz
}};

// A number column shows every cell in the format last given to any of its cells; these columns
// mix formats by row, so each cell holds its number already written. A value too wide for its
// format shows the conversion's overflow text.
void putCell(int grid, int column, int row, double value, const char* format) {
    vl::FixedText<13> text;
    IDoubleToString(value, std::span<char>(text.chars), format);
    WGridPutCellString(grid, column, row, vl::stripped(text.view()));
}

void capGrids() {
    WGridLabelColumn(CapActionGrid, 0, "Pile Cap Actions");
    WGridLabelColumn(CapDeformationGrid, 0, "Pile Cap Results");
    WGridColourLines(CapActionGrid, LightGrey);
    WGridColourLines(CapDeformationGrid, LightGrey);
    for (int k = 1; k <= 6; ++k) {
        putCell(CapActionGrid, 1, k, LOADRESULTANT(k), "(F13.2)");
        putCell(CapDeformationGrid, 1, k, DISPTPILECAPGC(k), k <= 3 ? "(F13.5)" : "(F13.10)");
    }
}

}  // namespace

void SHOWPILECAPRESULTS() {
    WDialogLoad(SummaryDialog);
    capGrids();
    const int n = std::min(PILEN, MAXPILES);
    if (n < 1) return;
    const std::vector<int> ICOLS(static_cast<std::size_t>(n), 1);
    WGridColumns(PileGrid, n, ICOLS);
    WGridColourLines(PileGrid, LightGrey);
    for (int i = 1; i <= n; ++i) WGridLabelColumn(PileGrid, i, "Pile No" + pileNumberText(i));
    for (int i = 1; i <= n; ++i)
        for (std::size_t row = 0; row < pileRows.size(); ++row)
            if (const auto& v = pileRows[row]) putCell(PileGrid, i, static_cast<int>(row) + 1, pileTopValue(*v, i), v->format);
}

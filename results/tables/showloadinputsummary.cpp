/*
 * Shows the load cases side by side, taking labels and values from one table of rows so that they
 * cannot get out of step. The label and value routines only fill text arrays; SHOWLOADINPUTSUMMARY
 * builds the grid first and then copies those texts into it. Row numbers and labels occupy
 * ordinary columns 1 and 2, which is why no row label heading is passed.
 */
#include "results/tables/showloadinputsummary.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/grid/model/wgrid.h"

using namespace inputsummary;

namespace {

struct LoadRow {
    std::string_view label;
    const Array1<double, MAXLOADCASES>* value;
};

// The order here is the order of the grid rows. Addresses are stored, so values are read when a
// text is made.
const std::array<LoadRow, 8> Rows = {{
    {"X Coord (m)", &XCOORD},
    {"Z Coord (m)", &ZCOORD},
    {"Horizontal Force, Fx (kN)", &FX},
    {"Vertical Force, Fy (kN)", &FY},
    {"Horizontal Force, Fz (kN)", &FZ},
    {"Bending Moment, Mx (kN.m)", &MX},
    {"Torsion, My (kN.m)", &MY},
    {"Bending Moment, Mz (kN.m)", &MZ},
}};

}  // namespace

void GETLOADPROPERTYITEMTXT(LoadSummaryTexts& items) {
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = Rows[i].label;
}

void GETLOADPROPERTYVALTXT(LoadSummaryTexts& texts, int k) {
    texts.fill(SummaryText("-"));
    // The limit is the array size, not LOADNUM; outside it all eight texts stay "-".
    if (k < 1 || k > MAXLOADCASES) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double value = (*Rows[i].value)(k);
        IDoubleToString(value, std::span<char>(texts[i].chars), "(F13.2)");
    }
}

void SHOWLOADINPUTSUMMARY() {
    const int cases = std::clamp(LOADNUM, 0, MAXLOADCASES);
    std::vector<SummaryColumn> columns = {{1, 30, "No", std::nullopt}, {2, 120, "Load Input", std::nullopt}};
    const std::vector<SummaryColumn> caseColumns = itemColumns(cases, 90, "Load No", "(I2)", summaryColour);
    columns.insert(columns.end(), caseColumns.begin(), caseColumns.end());
    buildSummaryGrid(LoadSummaryDialog, LoadSummaryIcon, 8, columns, std::nullopt);

    LoadSummaryTexts PROPITEMTXT, PROPTXT;
    GETLOADPROPERTYITEMTXT(PROPITEMTXT);
    for (int i = 1; i <= 8; ++i) {
        WGridPutCellInteger(Grid, 1, i, i);
        WGridPutCellString(Grid, 2, i, PROPITEMTXT[static_cast<std::size_t>(i - 1)].trimmed());
    }
    for (int k = 1; k <= cases; ++k) {
        // The two leading columns shift the cases: case 1 goes into column 3, case 5 into column
        // 7.
        GETLOADPROPERTYVALTXT(PROPTXT, k);
        putColumnTexts(k + 2, PROPTXT, Blanks::Strip);
    }
}

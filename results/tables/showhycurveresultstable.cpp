/*
 * Copies the six head curves of one pile from the model arrays into a grid, a column at a time.
 * The pile number is read from the menu of the plot dialog before the table dialog is loaded and
 * selected. The column table drives everything after that: layout, headings, scaling and number
 * format. Nothing is shown here; the result tells the caller whether the table was filled.
 */
#include "results/tables/showhycurveresultstable.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "input/inputstate.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/plots/plotdialogids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace headcurves;

namespace {

constexpr int NUM = HEADCURVEPOINTS, NCOLS = 6;

// The curve is held by reference, so each call reads the array's current contents.
struct Column {
    std::string_view heading;
    const vl::Array2<double, MAXPILES, HEADCURVEPOINTS>& curve;
    double factor;
    int templateColumn, width;
    std::string_view format;  // empty: the template column's own
};
// Settlement and uplift in mm; loads, twist and torque as stored.
const std::array<Column, NCOLS> columns = {{
    {"Pile Settlement (mm)", MODE3DISPCG, 1000, 2, 85, "(F10.4)"},
    {"Pile Compression (kN)", MODE3FORCECG, 1, 1, 85, {}},
    {"Pile Uplift (mm)", MODE3DISPTG, 1000, 2, 85, "(F10.4)"},
    {"Pile Tension (kN)", MODE3FORCETG, 1, 2, 95, {}},
    {"Pile Head Rotation (Rad)", MODE4TWISTG, 1, 2, 95, "(F12.5)"},
    {"Pile Head Moment (kN.m)", MODE4TORQUEG, 1, 2, 100, {}},
}};

}  // namespace

bool SHOWHYCURVERESULTSTABLE() {
    WDialogSelect(DialogId);
    const int PILENUM = chosenItemNumber(PileMenu);
    // This test comes before the table dialog is touched, so a refused pile leaves its earlier
    // contents alone.
    if (PILENUM < 1 || PILENUM > std::min(PILEN, MAXPILES)) return false;
    const std::string number = vl::formatInteger(PILENUM, "(I3)").value_or("***");

    std::array<int, NCOLS> ICOLS{}, WCOLS{};
    for (int c = 0; c < NCOLS; ++c) {
        ICOLS[c] = columns[c].templateColumn;
        WCOLS[c] = columns[c].width;
    }
    WDialogLoad(TableDialog);
    WDialogSelect(TableDialog);
    WGridRows(TableGrid, NUM);
    WGridColumns(TableGrid, NCOLS, ICOLS, WCOLS);
    WGridColourLines(TableGrid, IGrRGB(192, 192, 192));
    for (int c = 0; c < NCOLS; ++c) WGridLabelColumn(TableGrid, c + 1, columns[c].heading);
    WDialogTitle("Pile Head Load Settlement and Torque Torsion Curves for Pile Number " + number, DialogIcon);

    std::array<double, NUM> values{};
    for (int c = 0; c < NCOLS; ++c) {
        // The curves count piles and points from 1, the buffer from 0. A stored settlement of
        // 0.0125 becomes 12.5 in the mm column.
        for (int j = 1; j <= NUM; ++j) values[j - 1] = columns[c].curve(PILENUM, j) * columns[c].factor;
        WGridPutDouble(TableGrid, c + 1, values, NUM, columns[c].format);
    }
    return true;
}

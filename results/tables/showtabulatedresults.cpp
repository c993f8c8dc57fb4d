/*
 * Lists one pile's analysis results node by node in a child window. The first ticked pile is
 * found, a template grid is laid out and opened in the window, and the window is placed by the
 * results dialog's position. Colours and values are then written with grid identifier 0, which
 * needs the new window to be selected first. The results dialog is made current again on every way
 * out.
 */
#include "results/tables/showtabulatedresults.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The options the result tables open their grid windows with.
constexpr int TableWindowOptions = 8397088;

// One grid column: its label, the template column it copies and its width.
struct Column {
    const char* heading;
    int control;  // template column
    int width;
};
// Position decides the grid column: entry 0 is column 1. The values written per node follow the
// same order, so a column moved here must be moved there too.
constexpr std::array<Column, 12> columns = {{
    {"Node", 1, 60}, {"Depth (m)", 2, 60}, {"Level (m)", 2, 60}, {"Width (m)", 2, 60},
    {"Disp-x (mm)", 2, 60}, {"Shear-x (kN)", 2, 60}, {"Bending-z (kN.m)", 2, 70}, {"Reaction-x (kN/m)", 2, 70},
    {"Disp-z (mm)", 5, 60}, {"Shear-z (kN)", 5, 60}, {"Bending-x (kN.m)", 2, 70}, {"Reaction-z (kN/m)", 2, 70},
}};

// Returns the lowest ticked pile number, or 0 for none. It leaves the results dialog selected,
// which the caller's early return relies on.
int firstTickedPile() {
    WDialogSelect(resultsdialog::DialogId);
    for (int p = 1; p <= std::min(PILEN, MAXPILES); ++p) {
        int state = 0;
        WGridGetCellCheckBox(resultsdialog::PileGrid, 1, p, state);
        if (state == 1) return p;
    }
    return 0;
}

// The colour of the layer holding each depth: the last layer for a depth below it, white with no
// layers at all.
std::vector<int> layerColours(const std::vector<double>& depths) {
    const int layers = std::clamp(LAYERNO, 0, MAXLAYERS);
    std::vector<int> colours(depths.size(), IGrRGB(255, 255, 255));
    if (layers == 0) return colours;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        double top = 0.0;
        int found = layers;
        for (int l = 1; l <= layers; ++l) {
            const double bottom = top + LAYERTHK(l);
            // The top belongs to the layer and the bottom to the next one. With thicknesses 2 and
            // 3, depth 2.0 fails the first test and takes layer 2; depth 5.0 matches nothing and
            // keeps the last layer.
            if (top <= depths[i] && depths[i] < bottom) {
                found = l;
                break;
            }
            top = bottom;
        }
        colours[i] = LAYERCOLOR(found);
    }
    return colours;
}

}  // namespace

void SHOWTABULATEDRESULTS() {
    const int p = firstTickedPile();
    // At least one element is needed because the depths below are divided by NE, and the NE + 1
    // nodes must fit the node arrays.
    if (p == 0 || NE < 1 || NE + 1 > MAXNODES) return;
    const int nodes = NE + 1;
    std::array<int, 12> ICOLS{}, WCOLS{};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ICOLS[c] = columns[c].control;
        WCOLS[c] = columns[c].width;
    }
    WDialogLoad(resulttables::PileResultsDialog);
    WDialogSelect(resulttables::PileResultsDialog);
    WGridRows(resulttables::PileResultsGrid, nodes);
    WGridColumns(resulttables::PileResultsGrid, 12, ICOLS, WCOLS);
    for (std::size_t c = 0; c < columns.size(); ++c)
        WGridLabelColumn(resulttables::PileResultsGrid, static_cast<int>(c + 1), columns[c].heading);

    std::string number = vl::formatInteger(p, "(I3)").value_or("***");
    const std::string title = "Pile Group Analysis Results Summary for Pile No " + number;
    int window = -1;
    WindowOpenChild(window, {.flags = 167, .width = 600, .height = 800, .title = title});
    if (window < 1) {  // no window free (reported)
        WDialogUnload();
        WDialogSelect(resultsdialog::DialogId);
        return;
    }
    WGridEdit(resulttables::PileResultsGrid, std::nullopt, GridWindowModalNoWait, std::nullopt, TableWindowOptions);
    WDialogUnload();

    // Centred across the results dialog, level with its top.
    WDialogLoad(resultsdialog::DialogId);
    WDialogSelect(resultsdialog::DialogId);
    // Half of the 640 window width is taken from the dialog's middle: left 100 and width 1000 give
    // x = 100 + 500 - 320 = 280, so both are centred at 600.
    const int x = WInfoDialog(InfoDialog::Left), y = WInfoDialog(InfoDialog::Top), w = WInfoDialog(InfoDialog::Width);
    WindowSelect(window);
    WindowSizePos({.width = 640, .height = 700, .x = x + w / 2 - 320, .y = y});

    for (int c = 1; c <= 4; ++c) WGridColourColumn(0, c, -1, IGrRGB(236, 232, 156));
    for (int c = 5; c <= 12; ++c) WGridColourColumn(0, c, -1, IGrRGB(181, 181, 219));
    // Rows take the layer colours along PL; the depths shown are those along the pile's own length.
    std::vector<double> colouringDepths(static_cast<std::size_t>(nodes));
    // Nodes split the length into NE equal steps: with PL = 20 and NE = 10, node 3 lies at 20 * 2
    // / 10 = 4.
    for (int i = 1; i <= nodes; ++i) colouringDepths[static_cast<std::size_t>(i - 1)] = PL * (i - 1) / NE;
    const std::vector<int> rowColours = layerColours(colouringDepths);
    const int section = PILETYPEG(p);
    // A section number out of range shows a width of 0 instead of reading outside the section
    // table.
    const double width = section >= 1 && section <= MAXSECTIONS ? PILEDXSECTION(section) : 0.0;
    for (int i = 1; i <= nodes; ++i) {
        const double depth = PILELG(p) * (i - 1) / NE;
        WGridColourRow(0, i, 0, rowColours[static_cast<std::size_t>(i - 1)]);
        // Eleven values for columns 2 to 12, hence the index c - 2: column 5 reads values[3], the
        // displacement scaled by 1000 to mm. The level is the pile top's level less the depth, so
        // a top at 5 and a depth of 8 give -3.
        const double values[11] = {depth,          PILETOPRL - depth, width,       DISPUW(p, i) * 1000,
                                   SFUW(p, i),     BMUW(p, i),        SRUW(p, i),  DISPUV(p, i) * 1000,
                                   SFUV(p, i),     BMUV(p, i),        SRUV(p, i)};
        WGridPutCellInteger(0, 1, i, i);
        for (int c = 2; c <= 12; ++c) WGridPutCellDouble(0, c, i, values[c - 2]);
    }
    WindowRaise(window);
    WDialogSelect(resultsdialog::DialogId);
}

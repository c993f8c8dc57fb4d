#include "results/dialog/openresultsplotdialog.h"

#include <array>
#include <string>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace resultsdialog;

namespace {

// Rows 1..PILEN, the number and length columns black on lavender.
void shapePileGrid() {
    WGridRows(PileGrid, PILEN);
    WGridColourLines(PileGrid, LightGrey);
    for (int column : {2, 3}) WGridColourColumn(PileGrid, column, 0, IGrRGB(204, 204, 255));
}

// Each pile's tick by `ticked`, its number and its length.
template <class Ticked>
void fillPileGrid(Ticked ticked) {
    for (int i = 1; i <= PILEN; ++i) {
        WGridPutCellCheckBox(PileGrid, 1, i, ticked(i) ? 1 : 0);
        WGridPutCellInteger(PileGrid, 2, i, i);
        WGridPutCellDouble(PileGrid, 3, i, PILELG(i), "(F8.2)");
    }
}

}  // namespace

void OPENRESULTSPLOTDIALOG() {
    WDialogSelect(DialogId);
    shapePileGrid();
    fillPileGrid([](int) { return true; });
    WDialogTitle("Pile Group Analysis Results Plot");
}

void OPENRESULTSPLOTDIALOGSINGLEPILE() {
    WDialogLoad(DialogId);
    WDialogSelect(DialogId);
    WDialogTitle(std::nullopt, Icon);
    shapePileGrid();
    // The picked pile (the shell's RESULTSPILENUM); pile 1, picked from then on, while none is.
    int& pile = CAPRESULTPILESELECTED;
    if (pile < 1) pile = 1;
    WDebugInteger("ResultsPileNum = ", pile);
    fillPileGrid([pile](int i) { return i == pile; });
    std::array<char, 3> number{};
    IntegerToString(pile, number, "(I3)");
    std::string title = "Analysis Results Plot for Pile No - " + std::string(number.data(), number.size());
    while (!title.empty() && title.back() == ' ') title.pop_back();
    WDialogTitle(title);
}

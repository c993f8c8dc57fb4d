/*
 * Fills the value grid of dialog 140 from the model's globals for one pile, with the number
 * formatting left to the grid. Both entry points return early when the counts cannot be tabulated,
 * then set the grid to NE + 1 rows before writing cells into them. The first takes its pile from
 * the ticks in the pile grid and rebuilds the menu, while the second is told the pile and touches
 * neither.
 */
#include "results/dialog/loadresultsdialog.h"

#include <array>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace resultsdialog;

namespace {

bool english(int unitType) { return unitType != 1; }

void headings(int quantity, int unitType) {
    WGridLabelColumn(ValueGrid, 1, english(unitType) ? "Level (ft)" : "Level (m)");
    if (const ResultQuantity* q = resultQuantity(quantity))
        WGridLabelColumn(ValueGrid, 2, english(unitType) ? q->englishHeading : q->siHeading);
}

// The level and value of every node of the pile, top first; values of a quantity outside 1..13
// are zero.
void cells(int quantity, int pile, int unitType) {
    // An unknown quantity leaves the factor at 1 and the values at zero, so the level column is
    // still filled.
    const ResultQuantity* q = resultQuantity(quantity);
    const double valueFactor = q && english(unitType) ? q->englishFactor : 1;
    const double levelFactor = english(unitType) ? FEETPERMETRE : 1;
    for (int j = 1; j <= NE + 1; ++j) {
        // Node 1 is the pile top and node NE + 1 the toe, at equal spacing. With the top at 5, a
        // length of 20 and NE = 10, node 3 lies at 5 - 20 * 2 / 10 = 1.
        const double level = PILETOPRL - PILELG(pile) * (j - 1) / NE;
        const double value = q ? resultValue(*q, pile, j) : 0;
        WGridPutCellDouble(ValueGrid, 1, j, levelFactor * level, "(F13.3)");
        WGridPutCellDouble(ValueGrid, 2, j, valueFactor * value, "(F14.3)");
    }
}

// NE of at least 1 keeps the division in cells defined, and NE below MAXNODES keeps node NE + 1
// inside the result arrays.
bool tabulable(int pile) { return PILEN >= 1 && PILEN <= MAXPILES && pile >= 1 && pile <= PILEN && NE >= 1 && NE < MAXNODES; }

}  // namespace

void LOADRESULTSDIALOG(int quantity, int unitType) {
    if (!tabulable(1)) return;
    WDialogSelect(DialogId);
    headings(quantity, unitType);
    std::vector<std::string> PILEARRAY;
    PILEARRAY.reserve(static_cast<std::size_t>(PILEN));
    for (int i = 1; i <= PILEN; ++i) {
        std::array<char, 3> number{};
        IntegerToString(i, number, "(I3)");
        // The three characters fill the whole buffer without a terminator, so the length has to be
        // passed.
        PILEARRAY.emplace_back(number.data(), number.size());
    }
    // With no pile ticked (every box cleared by hand) the first pile is shown.
    int CHECKEDPILENO = 1;
    for (int i = 1; i <= PILEN; ++i) {
        int state = 0;
        WGridGetCellCheckBox(PileGrid, 1, i, state);
        if (state == 1) {
            CHECKEDPILENO = i;
            break;
        }
    }
    WDialogPutMenu(PileMenu, PILEARRAY, PILEN, CHECKEDPILENO);
    WDialogSelect(DialogId);
    WGridRows(ValueGrid, NE + 1);
    WGridColourLines(ValueGrid, LightGrey);
    cells(quantity, CHECKEDPILENO, unitType);
}

void LOADRESULTSDIALOGCLICKPILENOMENU(int quantity, int pile, int unitType) {
    if (!tabulable(pile)) return;
    WDialogSelect(DialogId);
    WGridRows(ValueGrid, NE + 1);
    cells(quantity, pile, unitType);
    headings(quantity, unitType);
}

#include "input/load/groupfactorsdialog.h"

#include <algorithm>
#include <memory>

#include "input/inputstate.h"
#include "input/load/tablerows.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "solver/group/calculatepmallpiles.h"
#include "solver/group/grouparrays.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace groupfactors;

namespace {

constexpr const char* RealFormat = "(F8.2)";
constexpr int Editable = 1, Locked = 2;
constexpr double SmallestFactor = 0.001;  // the lower end of the cells' range

int gridLineColour() { return IGrRGB(192, 192, 192); }
int factorColumnColour() { return IGrRGB(255, 255, 204); }

// The program-generated multipliers towards +x and +z of every pile, from its section widths
// and head position.
struct GeneratedFactors {
    PileArray PILEDX, PILEDZ, PMX1, PMX2, PMZ1, PMZ2;
};

std::unique_ptr<GeneratedFactors> generatedFactors() {
    auto w = std::make_unique<GeneratedFactors>();
    const int n = std::min(PILEN, MAXPILES);
    for (int i = 1; i <= n; ++i) {
        const int k = PILETYPEG(i);
        const bool known = k >= 1 && k <= MAXSECTIONS;
        w->PILEDX(i) = known ? PILEDXSECTION(k) : 0.0;
        w->PILEDZ(i) = known ? PILEDZSECTION(k) : 0.0;
    }
    CALCULATEPMALLPILES(n, w->PILEDX, w->PILEDZ, PILEXG, PILEZG, w->PMX1, w->PMX2, w->PMZ1, w->PMZ2);
    return w;
}

void lockColumns(int grid, int first, int last, int state) {
    for (int c = first; c <= last; ++c) WGridState(grid, c, state);
}

// Pile number and head coordinates in columns 1 to 3 of a row of either grid.
void putPileColumns(int grid, int i) {
    WGridPutCellInteger(grid, 1, i, i);
    showGridNumber(grid, 2, i, PILEXG(i), RealFormat);
    showGridNumber(grid, 3, i, PILEZG(i), RealFormat);
}

// A stored multiplier is shown as it is, whatever the cells' range (a file may hold one beyond
// it), so that the store keeps it for the run's check to name. A generated one below the range
// (0 from two piles at one position) leaves its cell empty rather than showing what the option
// shown before left there; the store then keeps that pile's multiplier.
void putFactor(int column, int row, double value, bool generated) {
    if (generated && value < SmallestFactor) WGridClearCell(LateralGrid, column, row);
    else showGridNumber(LateralGrid, column, row, value, RealFormat);
}

void fillLateralGrid(const PileArray& pmx, const PileArray& pmz, bool generated = false) {
    const int n = std::min(PILEN, MAXPILES);
    for (int i = 1; i <= n; ++i) {
        putPileColumns(LateralGrid, i);
        putFactor(4, i, pmx(i), generated);
        putFactor(5, i, pmz(i), generated);
    }
}

void showIgnored() {
    WDialogPutRadioButton(IgnoreRadio);
    for (int i = 1; i <= MAXPILES; ++i) PMFX(i) = PMFZ(i) = 1.0;
    lockColumns(LateralGrid, 1, 5, Locked);
    fillLateralGrid(PMFX, PMFZ);
}

void showUserSpecified() {
    WDialogPutRadioButton(UserRadio);
    lockColumns(LateralGrid, 1, 3, Locked);
    lockColumns(LateralGrid, 4, 5, Editable);
    fillLateralGrid(PMXC, PMZC);
}

void showGenerated() {
    WDialogPutRadioButton(GeneratedRadio);
    lockColumns(LateralGrid, 1, 5, Locked);
    const auto w = generatedFactors();
    fillLateralGrid(w->PMX1, w->PMZ1, true);
}

void fillAxialGrid() {
    const int n = std::min(PILEN, MAXPILES);
    for (int i = 1; i <= n; ++i) {
        putPileColumns(AxialGrid, i);
        showGridNumber(AxialGrid, 4, i, CPR(i), RealFormat);
    }
}

// A group of no pile (a file may hold none) shows no pile an earlier project left in the grids.
void showNoPile() {
    if (PILEN >= 1) return;
    setTableRows(LateralGrid, 0, 5, 1);
    setTableRows(AxialGrid, 0, 4, 1);
}

// A cell of the lateral grid as a number; false (nothing read) for an empty cell or a failure.
bool readFactor(int column, int row, double& value) {
    WInfoError(InfoError::LastError);  // clears the last error, so that only this read's counts
    double v = 0;
    WGridGetCellDouble(LateralGrid, column, row, v);
    if (WInfoError(InfoError::LastError) != 0) return false;
    value = v;
    return true;
}

}  // namespace

void OPENGROUPFACTORSDIALOG() {
    WDialogSelect(GroupFactorsDialog);
    WGridColourLines(LateralGrid, gridLineColour());
    WGridColourLines(AxialGrid, gridLineColour());
    WGridRows(LateralGrid, PILEN);
    WGridColourColumn(LateralGrid, 4, std::nullopt, factorColumnColour());
    WGridColourColumn(LateralGrid, 5, std::nullopt, factorColumnColour());
    switch (PMOPTION) {
        case 1: showIgnored(); break;
        case 2: showUserSpecified(); break;
        case 3: showGenerated(); break;
        default: break;  // no option of the dialog: nothing checked, rows left empty
    }

    WGridRows(AxialGrid, PILEN);
    WGridColourColumn(AxialGrid, 4, std::nullopt, factorColumnColour());
    switch (CPROPTION) {
        case 1:
            WDialogPutRadioButton(AxialIgnoreRadio);
            for (int i = 1; i <= MAXPILES; ++i) CPR(i) = 1.0;
            lockColumns(AxialGrid, 1, 4, Locked);
            fillAxialGrid();
            break;
        case 2:
            WDialogPutRadioButton(AxialUserRadio);
            lockColumns(AxialGrid, 1, 3, Locked);
            lockColumns(AxialGrid, 4, 4, Editable);
            fillAxialGrid();
            break;
        case 3: WDialogPutRadioButton(AxialGeneratedRadio); break;
        default: break;
    }
    showNoPile();
}

void CLICKGROUPFACTOROPTIONS(int option) {
    WDialogSelect(GroupFactorsDialog);
    WGridRows(LateralGrid, PILEN);
    switch (option) {
        case 1: showIgnored(); break;
        case 2:
            for (int i = 1; i <= MAXPILES; ++i) PMXC(i) = PMZC(i) = 1.0;
            showUserSpecified();
            break;
        case 3: showGenerated(); break;
        default: break;
    }
    showNoPile();
}

void SAVEVELLISONTOPTION() {
    // Never loaded (the group-effect page of the "Loads" dialog shares its close code): no
    // position can be read, and 0 is no option an analysis accepts.
    if (!findDialogById(GroupFactorsDialog)) return;
    WDialogSelect(GroupFactorsDialog);
    int position = 0;
    WDialogGetRadioButton(IgnoreRadio, &position);
    if (position < 1 || position > 3) return;
    PMOPTION = position;
    const int n = std::min(PILEN, MAXPILES);
    for (int i = 1; i <= n; ++i) {
        readFactor(4, i, PMXC(i));
        readFactor(5, i, PMZC(i));
    }
    WDebugInteger("PMOption = ", PMOPTION);
}

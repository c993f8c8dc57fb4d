/*
 * Scales the stored axial run into two local arrays, lays out a two-column grid in the table
 * dialog and opens that grid in a child window. The numbers go in last, with grid identifier 0
 * while the new window is selected, so the window has to be opened and selected before the first
 * value is written.
 */
#include "results/tables/showpscurveresultstable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/inputpara.h"
#include "results/plots/plotdialogids.h"
#include "results/tables/resulttablesids.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {
// The options the result tables open their grid windows with.
constexpr int TableWindowOptions = 8397088;
}  // namespace

void SHOWPSCURVERESULTSTABLE() {
    // Clamping keeps the reads within MAXAXIALSTEPS. A step count of zero or less still gives one
    // row.
    const int NUM = std::clamp(AXIALSTEPNUM, 0, MAXAXIALSTEPS) + 1;
    std::vector<double> LOADHEAD(static_cast<std::size_t>(NUM), 0.0), DISPHEAD(LOADHEAD);
    // Starts at 2 so that row 1 stays zero. Step i - 1 belongs to row i: with 10 steps NUM is 11,
    // and step 10 fills row 11 at index 10.
    for (int i = 2; i <= NUM; ++i) {
        LOADHEAD[static_cast<std::size_t>(i - 1)] = LOADFACTORAXLC(i - 1) * LOADVER;
        DISPHEAD[static_cast<std::size_t>(i - 1)] = VDISPHEADC(i - 1) * 1000;
    }
    // Settlement from the template's second column, load from its first.
    const std::array<int, 2> ICOLS = {2, 1}, WCOLS = {100, 100};

    WDialogLoad(resulttables::CurveTableDialog);
    WDialogSelect(resulttables::CurveTableDialog);
    WGridRows(resulttables::CurveTableGrid, NUM);
    WGridColumns(resulttables::CurveTableGrid, 2, ICOLS, WCOLS);
    WGridLabelColumn(resulttables::CurveTableGrid, 1, "Settlement (mm)");
    WGridLabelColumn(resulttables::CurveTableGrid, 2, "Axial Load (kN)");

    int window = -1;
    WindowOpenChild(window, {.flags = 167, .width = 640, .height = 800, .title = "Axial Load Settlement Results"});
    if (window < 1) {  // no window free (reported): nothing may fall on another window
        WDialogUnload();
        return;
    }
    WGridEdit(resulttables::CurveTableGrid, std::nullopt, GridWindowModalNoWait, std::nullopt, TableWindowOptions);
    WDialogUnload();

    WDialogLoad(headcurves::DialogId);
    WDialogSelect(headcurves::DialogId);
    // The curves dialog is loaded first because its place on the screen decides where the table
    // goes. With left 200 and width 900 the table starts at x = 1100, level with the dialog's top.
    const int x = WInfoDialog(InfoDialog::Left), y = WInfoDialog(InfoDialog::Top), width = WInfoDialog(InfoDialog::Width), height = WInfoDialog(InfoDialog::ClientHeight);
    WDebugInteger("Win Width=", width);
    WDebugInteger("Win Height=", height);
    WDebugInteger("Screen Width=", WInfoScreen(InfoScreen::Width));
    WDebugInteger("Screen Height=", WInfoScreen(InfoScreen::Height));
    WindowSelect(window);
    WindowSizePos({.width = 640, .height = 800, .x = x + width, .y = y});
    WindowRaise(window);
    WindowSelect(window);
    // Settlement gets an explicit format with three decimals; the load is written without one.
    WGridPutDouble(0, 1, DISPHEAD, NUM, "(F7.3)");
    WGridPutDouble(0, 2, LOADHEAD, NUM);
}

/*
 * Turns the buttons, list choices and plan clicks of the pile list panel and the two pile dialogs
 * into stores, refills and redraws. Control numbers are shared between dialogs, so each event is
 * judged by dialog and control together, and false leaves it to the caller. CURRENTITEMNUM carries
 * the chosen pile from a list choice or a plan click to later steps.
 */
#include "input/layout/pilelayoutevents.h"

#include "input/inputstate.h"
#include "input/layout/addpilelength.h"
#include "input/layout/drawpilelayout.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/pilenumberfromclick.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/plotpilelayout.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

// Besides answering the choice, this leaves the given dialog current, since the list can only be
// read from the current one.
int chosenPileOf(int dialog) {
    WDialogSelect(dialog);
    return chosenItemNumber(PileList);
}

void showModeless(int dialog) {
    WDialogLoad(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogModeless);
}

bool positionDialogButton(int button) {
    switch (button) {
        case ApplyButton:
            // The store comes first, so that both the plot and the refilled dialog show the values
            // just applied.
            SAVEPILEPOS();
            PLOTPILELAYOUT();
            DISPLAYPILEPOS();
            return true;
        case OkButton:
        case CloseRequest:
            SAVEPILEPOS();
            WDialogSelect(PilePositionDialog);
            WDialogHide();
            PLOTPILELAYOUT();
            return true;
        default: return false;
    }
}

bool layoutDialogButton(int button) {
    switch (button) {
        case ApplyButton: SAVEPILELENGTH(); return true;
        // Hidden first, so that the spacing warning can bring the dialog back.
        case OkButton:
        case CloseRequest:
            WDialogSelect(PileLayoutDialog);
            WDialogHide();
            SAVEPILELENGTH();
            return true;
        default: return false;
    }
}

}  // namespace

bool pileLayoutButton(int dialog, int button) {
    if (dialog != PileListPanel && dialog != PilePositionDialog && dialog != PileLayoutDialog) return false;
    switch (button) {
        case AddButton:
            if (dialog == PilePositionDialog) return false;
            ADDPILELENGTH();
            return true;
        case DeleteButton:
            if (dialog == PilePositionDialog) return false;
            // Each dialog removes the pile chosen in its own list.
            DELETEPILELENGTH(chosenPileOf(dialog));
            return true;
        case EditButton:
            if (dialog != PileListPanel) return false;
            LOADPILEPOS();
            return true;
        case DisplayButton:
            if (dialog == PileLayoutDialog) return false;
            showLayoutPlot();
            return true;
        case CoordinatesButton:
            if (dialog == PileListPanel) return false;
            showCoordinateSystem();
            return true;
        default:
            // Apply, OK and closing store different data in the two dialogs, so they are handled
            // per dialog; the panel has no reaction to them.
            if (dialog == PilePositionDialog) return positionDialogButton(button);
            if (dialog == PileLayoutDialog) return layoutDialogButton(button);
            return false;
    }
}

bool pileLayoutFieldChanged(int dialog, int field) {
    if (field == PileList && (dialog == PileLayoutDialog || dialog == PileListPanel)) {
        // Dialog 133 follows its own list; the plot marks the panel's choice.
        if (const int n = chosenPileOf(PileLayoutDialog)) {
            // Set before the redraw. UPDATEPILELAYOUT leaves the list alone, so the user's choice
            // in it stands; without a choice only the plot is redrawn.
            CURRENTITEMNUM = n;
            UPDATEPILELAYOUT(n);
        }
        PLOTPILELAYOUT();
        return true;
    }
    if (field == SectionMenu && dialog == PileLayoutDialog) {
        // Stores the whole pile, not just its section: numbers typed but not yet applied go in
        // too, and the spacing warning can appear.
        SAVEPILELENGTH();
        return true;
    }
    // The section menu of dialog 184 is stored with its other fields.
    return field == SectionMenu && dialog == PilePositionDialog;
}

void pileLayoutPlanClicked(int px, int py) {
    const int NUM = pileAtPlanPixel(layoutPlanPicture(), px, py);
    // Stored even when the click hits no pile, so a miss clears the current pile to 0 while the
    // dialog keeps showing the previous one.
    CURRENTITEMNUM = NUM;
    if (NUM == 0) return;
    // Fills the dialog without plotting, so the plan with the pile marked is drawn by a separate
    // call.
    DISPLAYPILELENGTH(NUM);
    DRAWPILELAYOUT(NUM);
}

void showLayoutPlot() {
    // Leaves the plot dialog loaded and shown, so that the title call after it has the right
    // dialog to act on.
    showModeless(LayoutPlotDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    PLOTPILELAYOUT();
}

void showCoordinateSystem() {
    showModeless(CoordinateSystemDialog);
    WDialogTitle(std::nullopt, AxesIcon);
    WDialogPutImage(AxesPicture, AxesBitmap);
}

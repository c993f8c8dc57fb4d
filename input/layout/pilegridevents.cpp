/*
 * Routes the buttons and field changes of the layout table, the wizard with its spacing table and
 * the connection dialog to the routines that load and store them. pileGridButton picks a handler
 * by dialog, since one button number, such as the close request, means something else in each;
 * false tells the caller that nothing here reacted. The table and the wizard are filled before
 * they are shown. Their closes hide them before storing, which works because the store routines
 * select their own dialog and read its fields while it is hidden.
 */
#include "input/layout/pilegridevents.h"

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/pilelayouttable.h"
#include "input/layout/pilelayoutwizard.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/piletopconnection.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {


void show(int dialog) {
    WDialogSelect(dialog);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void hide(int dialog) {
    WDialogSelect(dialog);
    WDialogHide();
}

bool tableButton(int button) {
    switch (button) {
        case TableAddButton: ADDPILELAYOUTTABLEINPUT(); return true;
        case TableDeleteButton: DELETEPILELAYOUTTABLEINPUT(); return true;
        case TableSaveButton:
            SAVEPILELAYOUTTABLEINPUT();
            // Refilling the grid from the layout shows what was really stored: an emptied number
            // cell comes back as 0, and a section cell without a choice shows the section the pile
            // kept.
            LOADPILELAYOUTTABLEINPUT();
            return true;
        case TableOkButton:
        case CloseRequest:
            hide(LayoutTableDialog);
            SAVEPILELAYOUTTABLEINPUT();
            // Add and Delete in the table change the piles without touching the pile list, so it
            // catches up here.
            LOADPILEPOSLIST();
            return true;
        default: return false;
    }
}

bool wizardButton(int button) {
    switch (button) {
        case FirstSpacingButton:
        case SecondSpacingButton:
            // Kept in shared state because SAVEPILELAYOUTSPACING takes no argument and looks here
            // for the direction when the spacing table closes. With the rectangular type and a
            // second count of 4, direction 2 gives three rows: 1 to 2, 2 to 3 and 3 to 4.
            SPACINGDIRECTION = button == FirstSpacingButton ? 1 : 2;
            LOADPILELAYOUTSPACING(SPACINGDIRECTION);
            show(SpacingDialog);
            return true;
        // Hidden first: a refused layout leaves it hidden, its entries kept for the next opening.
        case WizardOkButton:
            hide(LayoutWizardDialog);
            SAVEWIZARDPILELAYOUTINPUT();
            LOADPILEPOSLIST();
            return true;
        // The close box and Escape generate the layout only from a wizard the user edited, and
        // only when asked to: closed unedited, the layout stays as it was.
        case CloseRequest:
            // Compares the wizard with the snapshot LOADWIZARDPILELAYOUTINPUT took, counts and
            // spacings included, so a spacing stored from the spacing table also brings up the
            // question.
            if (wizardEdited()) {
                WMessageBox(4, 2, 1, "Generate the pile layout from the wizard? It replaces the piles of the project.",
                            "Pile Layout Wizard");
                const int answer = WInfoDialog(InfoDialog::RawAnswer);
                if (answer != AnswerYes && answer != AnswerNo) return true;  // Cancel: the wizard stays
                if (answer == AnswerNo) {
                    hide(LayoutWizardDialog);
                    return true;
                }
            } else {
                hide(LayoutWizardDialog);
                return true;
            }
            hide(LayoutWizardDialog);
            SAVEWIZARDPILELAYOUTINPUT();
            // The list first: the plot marks the pile chosen there.
            LOADPILEPOSLIST();
            showLayoutPlot();
            return true;
        case WizardCancelButton: hide(LayoutWizardDialog); return true;
        default: return false;
    }
}

bool connectionButton(int button) {
    switch (button) {
        case ConnectionOkButton:
            hide(ConnectionDialog);
            SAVEPILETOPCONNECTIONINPUT();
            return true;
        case ConnectionApplyButton:
            SAVEPILETOPCONNECTIONINPUT();
            LOADPILETOPCONNECTIONINPUT();
            return true;
        // The group's single head condition is stored by the close of its own input step.
        case CloseRequest:
            hide(ConnectionDialog);
            SAVEPILETOPCONNECTIONINPUT();
            return true;
        default: return false;
    }
}

}  // namespace

void openLayoutTable() {
    LOADPILELAYOUTTABLEINPUT();
    show(LayoutTableDialog);
}

void openLayoutWizard() {
    // The older wizard is loaded and made current first, and stays hidden.
    WDialogLoad(OlderWizardDialog);
    WDialogSelect(OlderWizardDialog);
    // Selects the newer wizard itself and, once its fields are filled, takes the snapshot that
    // wizardEdited compares against.
    LOADWIZARDPILELAYOUTINPUT();
    show(LayoutWizardDialog);
}

void openPileTopConnection() { LOADPILETOPCONNECTIONINPUT(); }

bool pileGridButton(int dialog, int button) {
    switch (dialog) {
        case LayoutTableDialog: return tableButton(button);
        case LayoutWizardDialog: return wizardButton(button);
        case SpacingDialog:
            if (button != CloseRequest) return false;
            // Reads the wizard's counts again and stores the smaller of the rows they ask for and
            // the rows in the grid: with 3 rows shown and 5 asked for, 3 are stored and the other
            // spacings stay.
            SAVEPILELAYOUTSPACING();
            hide(SpacingDialog);
            return true;
        case ConnectionDialog: return connectionButton(button);
        case PileListPanel:
        case PileLayoutDialog:
            if (button == TableButton || button == TableLayoutButton) openLayoutTable();
            else if (button == WizardLayoutButton && dialog == PileLayoutDialog) openLayoutWizard();
            else return false;
            return true;
        default: return false;
    }
}

bool pileGridFieldChanged(int dialog, int field, int column, int row) {
    if (dialog == LayoutWizardDialog && field == LayoutTypeMenu) {
        CLICKPILELAYOUTTYPEMENU();
        return true;
    }
    if (dialog != ConnectionDialog) return false;
    if (field == ConnectionGrid && column == 4) {
        // chosenGridOption reads the current dialog, so the connection dialog must be selected
        // before the cell is read.
        WDialogSelect(ConnectionDialog);
        CLICKLOADPILETOPCONNECTIONINPUTMENU(row, chosenGridOption(ConnectionGrid, 4, row));
        return true;
    }
    if (field == PinnedRadio || field == RigidRadio || field == RestrainedRadio) {
        CLICKPILETOPCONNECTIONOPTION();
        return true;
    }
    return false;
}

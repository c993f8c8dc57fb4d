/*
 * Edits each pile's head condition in a grid and carries the group's single condition in the same
 * dialog's radio fields. Choices run 1 to 3 and stored codes 0 to 2, one less. The load fills
 * both, the menu handler keeps a row's spring cell in step with its choice, and two separate
 * stores take the rows and the group back into the model.
 */
#include "input/layout/piletopconnection.h"

#include <string>
#include <vector>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/pilefieldranges.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

const char* const TOPCONNECTIONTEXT[3] = {"Pinned Pile Head", "Rigid Pile Head", "Partially Restrained Pile Head"};

namespace {

constexpr int ConnectionColumn = 4, SpringColumn = 5;
constexpr int PinnedChoice = 1, RigidChoice = 2, RestrainedChoice = 3;
constexpr double DefaultSpring = 100.0;

// Clears as well as locks, so that a pinned or rigid row shows no spring left from an earlier
// choice.
void lockSpring(int row) {
    WGridClearCell(ConnectionGrid, SpringColumn, row);
    WGridStateCell(ConnectionGrid, SpringColumn, row, ReadOnly);
}

// The radio group's choice: 1 pinned, 2 rigid, 3 partially restrained; 0 none.
int radioChoice() {
    int position = 0;
    WDialogGetRadioButton(PinnedRadio, &position);
    return position >= 1 && position <= 3 ? position : 0;
}

// The group condition into the hidden fields. They stay hidden: the table is the dialog's face.
// Set at every opening, so that the close, which stores them, keeps the group's condition rather
// than putting in whatever the fields last held (pinned, after the first load).
void putGroupCondition() {
    static const int radios[] = {PinnedRadio, RigidRadio, RestrainedRadio};
    // Guards the index into radios: a code such as 3 leaves the group's fields as they stood.
    if (BOUNDARYOPTION < 0 || BOUNDARYOPTION > 2) return;
    WDialogPutRadioButton(radios[BOUNDARYOPTION]);
    if (BOUNDARYOPTION == 2) showStoredNumber(SpringField, PILEHEADSPRING);
}

}  // namespace

void LOADPILETOPCONNECTIONINPUT() {
    WDialogLoad(ConnectionDialog);
    WDialogSelect(ConnectionDialog);
    WDialogTitle(std::nullopt, ConnectionIcon);
    WGridRows(ConnectionGrid, PILEN);
    WGridColourLines(ConnectionGrid, GridLineGrey);
    setPileFieldRanges();
    std::vector<int> choices;
    for (int i = 1; i <= PILEN; ++i) {
        WGridPutCellInteger(ConnectionGrid, 1, i, i);
        showGridNumber(ConnectionGrid, 2, i, PILEXG(i));
        showGridNumber(ConnectionGrid, 3, i, PILEZG(i));
        // Code 2 gives choice 3 and an open spring cell; code 7 gives choice 8, a locked cell and
        // menu entry 0.
        const int choice = BOUNDARYOPTIONARRAY(i) + 1;
        if (choice == RestrainedChoice) {
            WGridStateCell(ConnectionGrid, SpringColumn, i, Enabled);
            showGridNumber(ConnectionGrid, SpringColumn, i, PILEHEADSPRINGARRAY(i));
        } else {
            lockSpring(i);
        }
        // A code outside the set shows no choice, and a save then keeps it.
        choices.push_back(choice >= PinnedChoice && choice <= RestrainedChoice ? choice : 0);
    }
    const std::vector<std::string> texts(std::begin(TOPCONNECTIONTEXT), std::end(TOPCONNECTIONTEXT));
    // Row i's choice stands at index i - 1, so the loop must push exactly one entry per pile, or
    // the menu's choices shift against the rows.
    WGridPutMenu(ConnectionGrid, ConnectionColumn, texts, 3, choices, PILEN);
    putGroupCondition();
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void CLICKLOADPILETOPCONNECTIONINPUTMENU(const int& row, const int& choice) {
    WDialogSelect(ConnectionDialog);
    if (validPile(row) == 0) return;
    if (choice == PinnedChoice || choice == RigidChoice) {
        lockSpring(row);
    } else if (choice == RestrainedChoice) {
        WGridStateCell(ConnectionGrid, SpringColumn, row, Enabled);
        // The default goes over whatever the cell held, even if the row was partially restrained
        // already; the pile's stored spring stays until the save.
        WGridPutCellDouble(ConnectionGrid, SpringColumn, row, DefaultSpring);
    }
}

void SAVEPILETOPCONNECTIONINPUT() {
    WDialogSelect(ConnectionDialog);
    for (int i = 1; i <= PILEN; ++i) {
        const int choice = chosenGridOption(ConnectionGrid, ConnectionColumn, i);
        if (choice < PinnedChoice || choice > RestrainedChoice) continue;
        BOUNDARYOPTIONARRAY(i) = choice - 1;
        // A pinned or rigid row leaves the pile's old spring in the model, unlike the group store,
        // which zeroes its own. Read the code before trusting a value in this array.
        if (choice == RestrainedChoice) readGridNumber(ConnectionGrid, SpringColumn, i, PILEHEADSPRINGARRAY(i));
    }
}

void SAVEPILETOPCONNECTIONINFO() {
    WDialogLoad(ConnectionDialog);
    WDialogSelect(ConnectionDialog);
    switch (radioChoice()) {
        case PinnedChoice:
            BOUNDARYOPTION = 0;
            PILEHEADSPRING = 0.0;
            break;
        case RigidChoice:
            BOUNDARYOPTION = 1;
            PILEHEADSPRING = 0.0;
            break;
        case RestrainedChoice:
            BOUNDARYOPTION = 2;
            readNumberField(SpringField, PILEHEADSPRING);
            break;
        // No choice leaves both group values alone.
        default: break;
    }
}

void CLICKPILETOPCONNECTIONOPTION() {
    WDialogSelect(ConnectionDialog);
    const int choice = radioChoice();
    if (choice == 0) return;
    // Only the code follows here; PILEHEADSPRING waits for SAVEPILETOPCONNECTIONINFO.
    BOUNDARYOPTION = choice - 1;
    // Only a partially restrained head has a spring to give.
    const int state = choice == RestrainedChoice ? Enabled : Hidden;
    WDialogFieldState(SpringLabel, state);
    WDialogFieldState(SpringField, state);
}

/*
 * Moves one pile's values between the model and dialog 184. The panel's list decides the pile only
 * when the dialog opens; from then on the number in the dialog itself names the pile to store or
 * to refill.
 */
#include "input/layout/pilepositiondialog.h"

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "model/inputpara.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

// The pile dialog 184 shows (it is current afterwards); 0 when its field names none.
int shownPile() {
    WDialogSelect(PilePositionDialog);
    double n = 0;
    if (!readNumberField(PileNumber, n)) return 0;
    // The cast drops a fraction before the check, so 2.7 is tried as pile 2.
    return validPile(static_cast<int>(n));
}

}  // namespace

void LOADPILEPOSLIST() {
    WDialogLoad(PileListPanel);
    setAddDeleteButtons();
    WDialogPutMenu(PileList, pileEntries(), PILEN, PILEN);
}

void LOADPILEPOS() {
    WDialogSelect(PileListPanel);
    const int NUM = validPile(chosenItemNumber(PileList));
    if (NUM == 0) return;
    WDialogLoad(PilePositionDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
    putSectionMenu(NUM);
    // shownPile reads this number back for the store and the refill, so it must go in.
    WDialogPutInteger(PileNumber, NUM);
    putPileFields(NUM);
}

void SAVEPILEPOS() {
    if (const int NUM = shownPile()) readPileFields(NUM);
}

void DISPLAYPILEPOS() {
    if (const int NUM = shownPile()) putPileFields(NUM);
}

/*
 * Moves one pile at a time between the layout arrays and the pile layout dialog. Every entry point
 * selects the dialog first, because the field helpers act on the current one, and stops at a
 * number that names no pile. The loaders differ in how much they rebuild: the pile list, the
 * fields or also the plot.
 */
#include "input/layout/pilelayoutdialog.h"

#include <algorithm>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/layout/plotpilelayout.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

void selectDialog() { WDialogLoad(PileLayoutDialog); }

// The buttons are set with the list because both depend on PILEN.
void putPileList(int selected, EntryDigits digits = EntryDigits::AsMany) {
    setAddDeleteButtons();
    WDialogPutMenu(PileList, pileEntries(digits), PILEN, selected);
}

}  // namespace

void LOADPILELENGTHINFO() {
    const int NUM = std::max(CURRENTITEMNUM, 1);
    selectDialog();
    WDialogTitle(std::nullopt, DialogIcon);
    if (validPile(NUM) == 0) return;
    putSectionMenu(NUM);
    putPileList(NUM);
    putPileFields(NUM);
    PLOTPILELAYOUT();
}

void DISPLAYPILELENGTH(const int& NUM) {
    selectDialog();
    if (validPile(NUM) == 0) return;
    putSectionMenu(NUM, EntryDigits::TwoDigitsAsThree);
    putPileList(NUM);
    putPileValues(NUM);
    WDebugInteger("Num", NUM);
    WDebugDouble("PileXbG", PILEXBG(NUM));
    WDebugDouble("PileZbG", PILEZBG(NUM));
    putPileTopLevel();
}

void UPDATEPILELAYOUT(const int& NUM) {
    selectDialog();
    if (validPile(NUM) == 0) return;
    putSectionMenu(NUM);
    // Sets the field ranges, so it has to run before putPileTopLevel.
    putPileValues(NUM);
    WDebugDouble("PileXbG", PILEXBG(NUM));
    WDebugDouble("PileZbG", PILEZBG(NUM));
    putPileTopLevel();
}

void showAddedPile(int NUM) {
    selectDialog();
    if (validPile(NUM) == 0) return;
    putPileList(NUM, EntryDigits::TwoDigitsAsThree);
    UPDATEPILELAYOUT(NUM);
}

void SAVEPILELENGTH() {
    selectDialog();
    // The list's choice decides which pile is written, not CURRENTITEMNUM, so list and fields must
    // show the same pile whenever the dialog is filled.
    const int NUM = validPile(chosenItemNumber(PileList));
    if (NUM == 0) return;
    readPileSection(NUM);
    CURRENTITEMNUM = NUM;
    readPileValues(NUM);
    // The plan reads the batter ratios; the angles the analysis reads follow it.
    PLOTPILELAYOUT();
    // Must follow readPileValues, since the angles come from the batter ratios just stored.
    storeBatterAngles(NUM);
    // The store stands; the message only asks for a correction.
    if (!pileHeadsTooClose()) return;
    WMessageBox(0, 4, 1, "Duplicate piles or pile spacing too small. Please correct.", "Pile Layout Input");
    if (WInfoDialog(InfoDialog::Answer) == 1) {
        selectDialog();
        WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogModeless);
    }
}

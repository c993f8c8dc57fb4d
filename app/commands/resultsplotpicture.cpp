#include "app/commands/resultsplotpicture.h"

#include <optional>
#include <utility>

#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "model/inputpara.h"
#include "results/dialog/resultquantity.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

int ISIZE = 0;

namespace {

using namespace resultsdialog;

constexpr int ResultsStep = 51;
// Dialog widths in dialog units: the plot part alone, and with the value grid beside it.
constexpr int NarrowWidth = 505, WideWidth = 661;

// The Result Graph commands and the quantity each plots.
constexpr std::pair<int, int> plotCommands[] = {
    {40030, 1}, {40047, 2}, {40081, 3},  {40049, 4},  {40014, 5},  {40083, 6},  {40015, 7},
    {40050, 8}, {40084, 9}, {40052, 10}, {40053, 11}, {40085, 12}, {40088, 13},
};

void showWidth() {
    WDialogSize(ISIZE == 1 ? WideWidth : NarrowWidth, 0);
    WDialogPutString(WidthButton, ISIZE == 1 ? "&Hide Results <<" : "&Display Results >>");
}

// The bitmap given back before the next is made. The plot commands release one where there is
// one; the dialog's own buttons and replots release whatever the number holds (none before the
// first plot, or after a failed creation: the toolkit then reports the release of no bitmap).
void releaseResultsBitmap(bool evenNone) {
    if (evenNone || RESULTSPLOTBITMAP > 0) WBitmapDestroy(RESULTSPLOTBITMAP);
    RESULTSPLOTBITMAP = -1;
}

// The plot of a quantity into a fresh bitmap of the picture's size. False, and nothing drawn,
// when no bitmap could be made. The caller released the old one.
bool plotIntoNewBitmap(int quantity) {
    WDialogSelect(DialogId);
    IGrSelect(DrawableField, Picture);
    const int width = WInfoDrawable(4);
    const int height = WInfoDrawable(5);
    int number = 0;
    WBitmapCreate(number, width, height);
    if (number > 0) RESULTSPLOTBITMAP = number;
    // Without a bitmap the plot would fall back to drawing over a window: leave the picture be.
    if (RESULTSPLOTBITMAP <= 0) return false;
    IGrSelect(DrawableBitmap, RESULTSPLOTBITMAP);
    shellHooks().RESULTSPLOT(quantity);
    return true;
}

void putResultsBitmap() {
    WDialogSelect(DialogId);
    IGrSelect(DrawableField, Picture);
    WBitmapPut(RESULTSPLOTBITMAP, 2, 0);
}

// The plot into a fresh bitmap, then into the picture; with `values` the value grid and the
// extremes are filled for it as well, also when no bitmap could be made.
void drawResultsPlot(int quantity, bool values) {
    const bool drawn = plotIntoNewBitmap(quantity);
    if (values) shellHooks().LOADRESULTSDIALOG(quantity, UNITTYPE);
    if (drawn) putResultsBitmap();
}

// Dialog 140 opened on a quantity: its icon (0 keeps it), its radio button on, the piles set up
// by `prepare`, the plot and the values drawn, narrow, shown semi-modeless.
void openResultsPlot(int quantity, int icon, void (*prepare)(), bool releaseEvenNone) {
    WDialogLoad(DialogId);
    if (!findDialogById(DialogId)) return;
    if (icon > 0) WDialogTitle(std::nullopt, icon);
    WDialogPutRadioButton(RESULTQUANTITYRADIOS[quantity - 1]);
    prepare();
    releaseResultsBitmap(releaseEvenNone);
    const bool drawn = plotIntoNewBitmap(quantity);
    WDialogSelect(DialogId);
    ISIZE = 0;
    showWidth();
    // Filled also when no bitmap could be made: the values shown are always those of the
    // quantity whose button is on, never the last plot's.
    shellHooks().LOADRESULTSDIALOG(quantity, UNITTYPE);
    if (drawn) putResultsBitmap();
    WDialogSelect(DialogId);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

// The quantity whose radio button is on, 1 when none is.
int chosenQuantity() {
    WDialogSelect(DialogId);
    int position = 0;
    WDialogGetRadioButton(RESULTQUANTITYRADIOS[0], &position);
    return position >= 1 && position <= RESULTQUANTITYCOUNT ? position : 1;
}

}  // namespace

void replotResults(int quantity) {
    releaseResultsBitmap(true);
    drawResultsPlot(quantity, true);
}

bool resultsPlotCommand(int command) {
    for (const auto& [id, quantity] : plotCommands) {
        if (id != command) continue;
        INPUTSTEP = ResultsStep;
        // Only Ux gives the dialog its icon; the others keep what it has.
        openResultsPlot(quantity, command == 40030 ? Icon : 0, [] { shellHooks().OPENRESULTSPLOTDIALOG(); }, false);
        return true;
    }
    return false;
}

void openSinglePileResultsPlot() {
    openResultsPlot(1, 0, [] { shellHooks().OPENRESULTSPLOTDIALOGSINGLEPILE(); }, true);
}

void updateResultsPlot() {
    releaseResultsBitmap(true);
    drawResultsPlot(chosenQuantity(), false);
}

void redrawResultsPlot() {
    if (RESULTSPLOTBITMAP <= 0) return;
    const int quantity = chosenQuantity();
    IGrSelect(DrawableBitmap, RESULTSPLOTBITMAP);
    shellHooks().RESULTSPLOT(quantity);
    WDialogSelect(DialogId);
    IGrSelect(DrawableField, Picture);
    WBitmapPut(RESULTSPLOTBITMAP, 2, 0);
}

void toggleResultsValues() {
    WDialogSelect(DialogId);
    ISIZE = 1 - ISIZE;
    showWidth();
}

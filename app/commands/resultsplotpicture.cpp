#include "app/commands/resultsplotpicture.h"

#include "app/shellhooks.h"
#include "input/inputstate.h"
#include "model/inputpara.h"
#include "results/dialog/resultsdialogids.h"
#include "toolkit/dialogs/wdialog.h"
#include "toolkit/graphics/igrselect.h"
#include "toolkit/graphics/memorybitmaps.h"

void replotResults(int quantity) {
    if (RESULTSPLOTBITMAP > 0) WBitmapDestroy(RESULTSPLOTBITMAP);
    RESULTSPLOTBITMAP = -1;
    WDialogSelect(resultsdialog::DialogId);
    IGrSelect(3, resultsdialog::Picture);
    const int width = WInfoDrawable(4);
    const int height = WInfoDrawable(5);
    int number = 0;
    WBitmapCreate(number, width, height);
    if (number > 0) RESULTSPLOTBITMAP = number;
    // Without a bitmap the plot would fall back to drawing over a window: leave the picture be.
    if (RESULTSPLOTBITMAP <= 0) return;
    IGrSelect(2, RESULTSPLOTBITMAP);
    shellHooks().RESULTSPLOT(quantity);
    shellHooks().LOADRESULTSDIALOG(quantity, UNITTYPE);
    IGrSelect(3, resultsdialog::Picture);
    WBitmapPut(RESULTSPLOTBITMAP, 2, 0);
}

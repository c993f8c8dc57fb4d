#include "input/layout/addpilelength.h"

#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/plotpilelayout.h"
#include "model/capacities.h"
#include "model/inputpara.h"

void ADDPILELENGTH() {
    // The buttons can still show an earlier count after the table or the wizard changed it.
    const int n = appendPile();
    if (n == 0) return;
    showAddedPile(n);
    LOADPILEPOSLIST();
    PLOTPILELAYOUT();
}

void DELETEPILELENGTH(const int& NUM) {
    if (validPile(NUM) == 0 || PILEN <= 2) return;
    removePile(NUM);
    DISPLAYPILELENGTH(NUM <= PILEN ? NUM : PILEN);
    LOADPILEPOSLIST();
    PLOTPILELAYOUT();
}

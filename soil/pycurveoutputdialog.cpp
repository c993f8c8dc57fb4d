/*
 * Reads the chosen pile afresh through the bound dialog on each call and hands it on.
 */
#include "soil/pycurveoutputdialog.h"

#include "soil/calculatepydisppu.h"

namespace {
// Never deleted here; the binder keeps it alive while bound.
PyCurveOutputDialog* boundDialog = nullptr;
}

void setPyCurveOutputDialog(PyCurveOutputDialog* dialog) { boundDialog = dialog; }
PyCurveOutputDialog* pyCurveOutputDialog() { return boundDialog; }

void CALCULATEPYDISPPU() {
    int PN = 0;
    if (PyCurveOutputDialog* dialog = pyCurveOutputDialog()) {
        // Must come first: WDialogGetMenu reads from the current dialog.
        dialog->WDialogSelect(PYCURVEOUTPUTDIALOG);
        dialog->WDialogGetMenu(PYCURVEPILENUMBERFIELD, PN);
    }
    CALCULATEPYDISPPU(PN);
}

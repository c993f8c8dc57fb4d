// WDialogOptions: the dialog layer's options (the warning sound, whether a value may be left empty).
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

void WDialogOptions(int code, int value) {
    if (code == 1 && value >= 1 && value <= 3) DialogOptions.warningSound = value;
    else if (code == 4) DialogOptions.valueMayBeEmpty = value != 0 ? 1 : 0;
}

/*
 * Answers dialog queries from the kept push-button message, the dialog table or the dialog layer's
 * hook, and works out position and size from the window layer's rectangle query.
 */
#include "toolkit/core/desktop/winfodialog.h"

#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/winfowindow.h"

ModalButtonMessageType LastModalButton;

int YYInfoDialogCodes(int code) {
    int first = 0, second = 0, isChild = 0, parent = 0;
    switch (code) {
        case 1: return LastModalButton.value1;
        case 2: return LastModalButton.value2;
        case 3: return DialogTable.currentDialogId;
        case 5: return LastModalButton.dialog;
        case 6: case 7: case 8: case 9:
            YYWindowRect(code <= 7 ? 2 : 3, first, second, isChild, parent);
            // Both values are converted together, in the parent's units, before the code picks
            // one.
            if (isChild && parent >= 0) pixelsToUnitsOf(parent, first, second);
            return code == 6 || code == 8 ? first : second;
        case 10: case 11: case 12: case 13: case 14: case 16: case 17: case 18: return dialogHooks().info(code);
        default: return 0;
    }
}

#pragma once
// The codes of WInfoDialog beyond the last answer (4 and 15), which the window layer binds into
// the toolkit base's WInfoDialog.

// The push-button message that ended the last modal display of a dialog; the dialog layer's
// modal show keeps it.
struct ModalButtonMessageType {
    int dialog = 0;  // the first word: the dialog it came from
    int value1 = 0;  // the push button's control identifier
    int value2 = 0;
};
extern ModalButtonMessageType LastModalButton;

// 1, 2 values 1 and 2 and 5 the dialog of that message; 3 the current dialog; 6, 7 position and
// 8, 9 outer size of the current dialog (screen pixels when top-level, else WindowUnits of the
// window that holds it); 10 to 14 and 16 to 18 the dialog layer's YYDialogInfo; other 0.
int YYInfoDialogCodes(int code);

#pragma once
// How WDialogShow shows the current dialog. Semi-modeless: the other dialogs and windows take no
// input until it is hidden; modal is that and also waits, inside WDialogShow, for a push button,
// then hides the dialog. A modeless dialog shown while a semi-modeless one is up takes input
// beside it. YYDialogShow knows only the modeless and the semi-modeless show.
enum DialogShowMode : int { DialogModal = 1, DialogModeless = 2, DialogSemiModeless = 3 };

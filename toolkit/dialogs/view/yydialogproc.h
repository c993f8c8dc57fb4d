#pragma once
// The dialog procedure: what a dialog does by itself when the user acts in it (validation of
// numeric fields before a push button, tab pages, default buttons on double clicks) and what
// the program must hear, handed to the core's message translation as dialog events.
#include "toolkit/dialogs/view/dialogevents.h"

// The sink of every field event of every loaded dialog (bindDialogLayer installs it).
void YYDialogProc(const FieldEvent& e);
// The field becomes the last notifying field of its dialog and of the dialogs it sits in, up to
// a dialog that is no child window.
void YYDialogMarkField(Dialog& d, int field);

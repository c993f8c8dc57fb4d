#pragma once
// Puts the dialog layer in place of the window core's stand-in dialogs (the hooks of
// toolkit/core/neighbours.h). The program calls it once before it opens its first window.
void bindDialogLayer();

#pragma once
// Puts the dialog layer in place of the window core's stand-in dialogs (the hooks of
// toolkit/core/neighbours.h). bindToolkitLayers calls it; tests of the dialog layer call it alone.
void bindDialogLayer();

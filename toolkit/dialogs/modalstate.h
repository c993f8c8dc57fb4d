#pragma once
// The other dialogs and windows while a modal window of the program runs (a modal dialog, a
// message box, a common dialog, a modal editor or grid window): they take no input until it
// ends, and keep their contents on the screen.
#include "platform/widget.h"

// Blocks the input of every shown dialog that does not sit in another dialog, except `spare`
// (a dialog or a frame; nullptr none) and a dialog combined with it; with `windows` set, also
// of the frame of every visible toolkit window but `spare`. Nothing is greyed.
void YYModalDisable(plat::Widget* spare, int windows);
// Lets the same dialogs and frames take input again: while a modal dialog runs only `spare`
// (when it is among them), else all of them.
void YYModalEnable(plat::Widget* spare, int windows);
// Mode 1 begins a modal section, any other mode ends it; skip is a window number left out.
void YYModalSnapshot(int mode, int skip);

#pragma once
// The push-button dispatch: the close box and Escape (control id 2) to the close handling, the
// navigation tree's activation, then the buttons by control id alone: the input dialogs', the
// start dialog's and the "OK" of the "Analyze" dialog.
#include "app/commands/dialogclose.h"

struct MessageRecordType;

// A push button (value 1: its control id; win: the dialog that sent it).
void pushButtonDispatch(MessageRecordType& record);

// "Start a new project" and "Open an existing project" of the start dialog 139. The start
// dialog comes back when no project could be made or opened.
void startNewProject();
void startOpenProject();

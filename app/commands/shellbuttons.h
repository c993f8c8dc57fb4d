#pragma once
// The push buttons and dialog closes the shell handles so far: the start dialog's two buttons,
// the "OK" of the "Analyze" dialog, the soil layer dialog's Apply and OK, and the closes of these
// dialogs by the input step. Handlers choose by control id alone.
struct MessageRecordType;

// A push button (value 1: its control id).
void pushButtonDispatch(MessageRecordType& record);
// A dialog's close box or Escape (control id 2): what the close does follows INPUTSTEP.
void dialogCloseDispatch(MessageRecordType& record);

// "Start a new project" and "Open an existing project" of the start dialog 139. The start
// dialog comes back when no project could be made or opened.
void startNewProject();
void startOpenProject();

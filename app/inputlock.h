#pragma once
// The input lock: a project that holds results is locked against the input commands so that
// the results shown always belong to the model that produced them. The lock is the state of the
// commands, buttons and tab pages themselves; RESULTSFLAG is the callers'. A change that
// withdraws the results, and a failed run, leave the lock as it was: the project stays locked,
// without results, until it is unlocked.

// Locks the input and offers every result command. Window 1 is current afterwards.
void LOCKVELLISONTINPUT();

// The mirror of the lock: the input commands back, the result commands and the result dialogs
// withdrawn. Save and Save As stay enabled. Window 1 is current afterwards.
void UNLOCKVELLISONTINPUT();

// Hides every result dialog that is up and closes the report's window. Those shown modeless stay
// up beside the input, and their buttons would go on plotting, tabulating and exporting results
// that are no longer offered; the report would show them under the next project's title.
void hideResultDialogs();

// Where a project is left (a new one, another opened): every window that shows it goes, the
// result dialogs and the report (hideResultDialogs), the pictures of its input that are drawn
// only when asked (the ground profile, the layout plan) and the bitmap viewers with copies of
// its 3D picture.
void closeProjectWindows();

// Greys every result command and button, the report's and the lock's own result entries
// included, and hides the result dialogs (results that failed or no longer belong to the model).
// The lock stays as it is; the root window is current afterwards.
void greyResultCommands();

// After a change check: a code of 1 or more withdraws the result commands and dialogs that a
// failed run withdraws, the lock's own result entries and the report's included, and shows the
// undeformed model (RESULTSDISPLAY 0); the lock stays as it is. Writes
// "CID =" with the code to the debug file.
void RESETRESULTSTOOLBAR(int CID);

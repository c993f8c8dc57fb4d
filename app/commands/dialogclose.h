#pragma once
// A dialog's close box or Escape (control id 2). No dialog has a Cancel: a close stores what
// most input dialogs show, steps a nested dialog back to the code of its parent and withdraws
// results the model no longer produced. What a close does follows the closed dialog and
// INPUTSTEP, the code of the dialog opened last.
struct MessageRecordType;

// The close of the dialog in the record's window field.
void dialogCloseDispatch(MessageRecordType& record);

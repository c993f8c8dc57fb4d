#pragma once
// The shell's reaction to a changed field of any dialog: one table from the field's id to what
// follows at once (a list choice shown, a radio button's fields switched, a result replotted, a
// grid row refreshed). The field's id and the dialog that sent the message decide together: a
// reaction reads and stores only the fields of the dialogs it belongs to.
struct MessageRecordType;

// A field-changed message (value 2: the field; x and y: a grid's previous and current cell,
// packed). An id without a reaction changes nothing.
void UPDATEINPUTINFO(MessageRecordType& INFO);

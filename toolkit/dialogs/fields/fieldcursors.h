#pragma once
// The own cursors of dialog fields (WCursorShape with mode 1 on a drawing field): kept in the
// field records and shown by the fields' controls while the pointer is over them. A field
// without one shows what its dialog shows.
struct Field;

// Sets the own cursor of field `field` of dialog `dialogNumber` (-1 clears it).
void setFieldCursor(int dialogNumber, int field, int shape);
// The field's own cursor, -1 when it has none or there is no such field.
int fieldCursor(int dialogNumber, int field);
// Clears the own cursor of every field of every loaded dialog but up-down controls and scroll
// bars.
void clearFieldCursors();
// Shows the field's own cursor on its control (none: the control's default).
void showFieldCursor(Field& f);

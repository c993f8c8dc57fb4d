#pragma once
#include "toolkit/dialogs/table/dialogrecord.h"

// The whole-text selection of a field that gets the focus from the program: single-line edit
// fields select their whole text, a multi-line edit and a combo box's edit lose their
// selection (the caret stays where it is), other fields are left alone.
void YYFieldSelectText(Field& f);

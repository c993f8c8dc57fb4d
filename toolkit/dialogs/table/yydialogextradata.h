#pragma once
// A dialog's extra data: the text beside its template that says what a template cannot (ranges,
// list items, tab pages, grids, colours, lengths, formats, fonts, the resizing field). Lines go
// in sections ("[Ranges]", "[Menus]", ...); each line names a field by its id and gives the
// section's values. The parser reports nothing: a dialog without extra data keeps its template,
// and a field the dialog lacks only has its line (and its item lines) passed over.
#include <string_view>

#include "toolkit/dialogs/table/dialogrecord.h"

// Applies the extra data of resource `resourceId` to the dialog. Slot -1 marks the hidden
// column-template dialog of a grid field, whose lists always start on their first item; the
// other callers give the dialog's slot. Runs once per dialog, right after it is created.
void YYDialogExtraData(Dialog& d, int resourceId, int slot);
// The same for extra data given as text.
void applyExtraDataText(Dialog& d, std::string_view text, int slot);

// Binds the parser as the one every new dialog runs (the dialog layer does it at start).
void bindExtraDataParser();

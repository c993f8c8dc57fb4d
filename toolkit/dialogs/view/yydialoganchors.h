#pragma once
// The layout of a resizable dialog. The field that stretches is named by the dialog's extra
// data; every field learns from its place relative to that field which of its edges follow the
// client area's right and bottom edges (its anchor bits: 1 left, 2 right, 4 top, 8 bottom) and
// how far from them they stay (its right and bottom margins).
#include "toolkit/dialogs/table/dialogrecord.h"

// Sets the anchors and margins of every field from the stretch field and the align flag (set:
// fields that end where the stretch field ends follow it).
void YYDialogAnchors(Dialog& d, int stretchField, int align);
// The client area is now width x height: every field with anchors follows it.
void YYDialogLayout(Dialog& d, int width, int height);

#pragma once
// Tab pages: the page dialogs of a tab field sit in the dialog that holds it, over the tab
// field's display area, one of them shown at a time.
#include "toolkit/dialogs/table/dialogrecord.h"

// Before every show: each loaded page of each tab field becomes part of the dialog, placed over
// the display area and shown when its tab is the selected one; pages holding tab fields attach
// their own pages in turn.
void YYDialogAttachPages(Dialog& d);
// A tab field moved or took a new size: the pages attached to its dialog are placed over its
// display area again.
void placeTabPages(Dialog& d, const Field& tab);
// The tab field's display area, where its pages lie, in the client pixels of its dialog.
plat::Rect tabDisplayArea(const Field& tab);
// The page of a tab chosen: placed over the display area and shown above the tab field.
void showTabPage(const Field& tab, Dialog& page);

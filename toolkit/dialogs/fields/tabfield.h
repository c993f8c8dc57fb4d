#pragma once
// Tab fields: each tab is named by the id of the dialog shown as its page (the tab number); a
// disabled tab cannot be made current, by the program or by the user.
#include "toolkit/dialogs/table/dialogrecord.h"

void WDialogSetTab(int field, int tabNumber);
// State 0 disables the tab, other states enable it.
void WDialogTabState(int field, int tabNumber, int state);

// Window layer; each returns the error number (0 success). BadTabNumber when no tab (for making one
// current: no enabled tab) has that page, also for a field that is no tab field.
int YYDialogSetTab(int field, int tabNumber);
int YYDialogTabState(int field, int tabNumber, int state);
int YYDialogCurrentTab(int field, int& tabNumber);  // BadField for a field that is no tab field
// The page of the tab left (1-based tab `before`, 0 none) is hidden and the current tab's page
// shown over the tab field.
void YYTabShowPage(Dialog& d, Field& tab, int before);
// With `focus` set, the first visible, enabled field of the dialog that takes Tab gets the focus
// with its text selected; without such a field the fallback (nullptr: none) gets it.
void YYDialogFocusFirst(Field* fallback, Dialog& d, bool focus);
// The dialog shown as the page of the 1-based tab, nullptr none.
Dialog* tabPageDialog(const Field& tab, int index);

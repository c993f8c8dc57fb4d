#pragma once
// The tabbed "Loads" dialog 110 and what the shell calls for its pages: the opening on a page,
// the tab changes and the option pages' radio buttons and table edits. The shell keeps INPUTSTEP
// and the closes.

// Loads dialog 110 with its four pages, shows it on `page` (126, 125, 112 or 123) and sets every
// page and the tables of 131 and 127 from the model, whatever the page; page 126 is filled.
void openLoadsDialog(int page);
// The tab field turned to `page`: 126 is refilled, 125 set from its option; 112 and 123 are set
// from theirs and every loaded option page is then stored.
void loadsTabChanged(int page);
// A radio button of the option pages 125, 112 or 123 changed. Returns false for a field without
// a reaction.
bool loadOptionFieldChanged(int field);

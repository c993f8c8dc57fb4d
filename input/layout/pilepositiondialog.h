#pragma once
// The pile list panel (182) of the input pane and the "Define Pile Length and Position" dialog
// (184), which edits the pile chosen in the panel's list.

// Fills the panel's list with the last pile chosen and sets its Add and Delete buttons.
void LOADPILEPOSLIST();
// "Edit": loads dialog 184 for the pile chosen in the panel and shows it.
void LOADPILEPOS();
// Stores dialog 184 into the pile its "Pile Number ID" field shows, the one "Edit" loaded, even
// when the panel's choice has moved on since. No spacing check.
void SAVEPILEPOS();
// Fills dialog 184's value fields again from the pile it shows, after Apply.
void DISPLAYPILEPOS();

#pragma once
// The value grid of dialog 140: the level and the value of one result quantity at every node of
// one pile, with the pile menu beside it. Under English headings (any UNITTYPE but 1) the
// values are converted to the units the headings name and the levels to feet.

// Tabulates the first pile ticked in the pile grid (pile 1 when none is) and rebuilds the pile
// menu with every pile, that one chosen.
void LOADRESULTSDIALOG(int quantity, int unitType);
// Tabulates the pile chosen in the pile menu; the menu and the pile grid stay as they are.
void LOADRESULTSDIALOGCLICKPILENOMENU(int quantity, int pile, int unitType);

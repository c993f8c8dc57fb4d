#pragma once
// The "Pile Layout Input" dialog (133): the piles one at a time, filled and stored. The program
// loads it hidden and keeps it filled; the shell shows it only when a store finds two heads too
// close together, so that they can be corrected.

// Fills the dialog for pile CURRENTITEMNUM (pile 1 while it is 0, which it keeps) and redraws
// the layout plot.
void LOADPILELENGTHINFO();
// Shows pile NUM with both lists rebuilt; no plot.
void DISPLAYPILELENGTH(const int& NUM);
// Shows pile NUM without touching the pile list or the buttons.
void UPDATEPILELAYOUT(const int& NUM);
// After Add: the pile list rebuilt with pile NUM chosen and that pile shown, so that a later
// store of the dialog writes the new pile's own values into it.
void showAddedPile(int NUM);
// Stores the pile chosen in the dialog's list, redraws the plot and warns, once, of two heads
// 0.1 m or less apart, showing the dialog again.
void SAVEPILELENGTH();

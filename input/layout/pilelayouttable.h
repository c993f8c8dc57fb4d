#pragma once
// The layout table (dialog 166): every pile as a row of grid 1484, edited together. The grid is
// an editing copy: Add and Delete change the layout at once, the cells reach the layout only
// when the table is saved (Save, OK or closing).

// Loads (or selects) dialog 166, fills the grid from the layout and redraws the layout plot.
void LOADPILELAYOUTTABLEINPUT();
// Appends a pile next to the last one (as the pile list's Add does) and its row; the numbers
// typed into the other rows stay there for the save, while every row's section goes back to the
// stored one. The new pile becomes current.
void ADDPILELAYOUTTABLEINPUT();
// Removes the pile of the grid's current row and its row, renumbering the rest; refused without
// a valid current row or at 2 piles. Refills dialog 133 and redraws the plot; the pile list
// follows when the table is put away.
void DELETEPILELAYOUTTABLEINPUT();
// Stores every row into its pile (an emptied number cell as 0, a section cell without a choice
// keeping the section) with the batter angles, and redraws the plot.
void SAVEPILELAYOUTTABLEINPUT();

#pragma once
// "Tabulated Results at the pile heads" (dialog 178): the head node of every pile marked for
// display, one row each, the rows in alternating band colours.

// Fills grid 1515 from the results as they stand and shows the dialog (mode 3).
void LOADPILEHEADRESULTSTABLE();

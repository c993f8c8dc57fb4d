#pragma once
// "Tabulated Results along Pile Length" (dialog 174): every node of every pile marked for
// display, a pile's rows sharing one band colour.

// Fills grid 1104 from the results as they stand and shows the dialog (mode 3).
void LOADRESULTSTABLE();

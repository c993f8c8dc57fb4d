#pragma once
// Dialog 163 "Pile Group - Load Case Input": every load case as a row of grid 1472 with its name.
// Add and Delete change the count at once; names and values reach the model when the table is
// read back, which recomputes the resultant of the cases.

// Loads (or selects) dialog 163, fills it from the model, draws its picture and shows it.
void LOADPILELOADTABLEINPUT();
// Appends a row "New Load Case" with zero loads; refused at 50 cases.
void ADDPILELOADTABLEINPUT();
// Removes the row of the grid's current cell; refused at one case.
void DELETEPILELOADTABLEINPUT();
// Reads rows 1 to LOADNUM back into the model (an emptied number cell as 0) and recomputes the
// resultant of the cases.
void SAVEPILELOADTABLEINPUT();

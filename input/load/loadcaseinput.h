#pragma once
// Page 126 "Pile Group - Load Input": the load cases one at a time with their totals at the
// origin. Each routine makes page 126 current; the list's choice is the current case.
#include <string>

// Fills the page from the model with case 1 chosen; draws the sign-convention picture.
void OPENPILELOADINFO();
// Shows the case chosen in the list in the eight input fields.
void DISPLAYVELLISONTLOADCASE();
// Appends a case, named "New Load Case", made of the eight input fields; refused at 50 cases.
void ADDVELLISONTLOADCASE();
// Removes the chosen case, its name going with it; the last case too, which leaves none.
void DELETEVELLISONTLOADCASE();
// Writes the eight input fields into the chosen case.
void SAVEVELLISONTLOADCASE();

// Value `column` (1 to 8: Fy, Fx, Mx, Fz, Mz, My, x, z) of load case i, the order of the page's
// fields and of the table's columns.
double& loadCaseValue(int column, int i);
// The list line of case i: 181 characters.
std::string loadCaseListLine(int i);
// The four notes of both load case dialogs: 512 characters.
std::string loadCaseNotes();

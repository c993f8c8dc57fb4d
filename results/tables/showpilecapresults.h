#pragma once
// Dialog 147 "Pile Group Results Summary": the cap actions and deformations in the global axes,
// and every pile's data, head deformations and reactions side by side, one column per pile,
// for the engineer to compare and export.

// Loads dialog 147 (a loaded one is only made current), leaves it current and fills its three
// grids: 1312 the cap actions, 1316 the cap deformations, 1314 a column "Pile No  n" for every
// pile with the values of dialog 156's pile fields, rows 5 and 12 left empty as separators.
void SHOWPILECAPRESULTS();

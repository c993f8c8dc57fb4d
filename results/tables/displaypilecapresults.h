#pragma once
// Dialog 156 "Pile Cap and Pile Top Results": the loads on the cap and its deformations in the
// global axes, and one pile's data, head deformations and head reactions in its own axes.

// Loads dialog 156 (a loaded one is only made current) and fills it for the pile: the cap
// actions from the load resultant, the cap deformations, the pile fields as
// UPDATEPILECAPRESULTS writes them, the icons of the two graph buttons and the pile menu
// with the pile chosen. A pile outside 1..PILEN leaves the pile fields as they are and the menu
// without a choice. Does not show the dialog.
void DISPLAYPILECAPRESULTS(const int& pile);

// Writes the pile's seventeen fields into dialog 156: its number, length, section width,
// head coordinates, head deformations and reactions. A pile outside 1..PILEN writes nothing.
void UPDATEPILECAPRESULTS(const int& pile);

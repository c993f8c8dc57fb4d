#pragma once
// The soil layer dialog's reactions to the user's choices, called by the shell on a field
// change: a new soil class (combo 1006), a new p-y model (combo 1102 of page 122) and a check
// box 1016 (the p-y default box of page 122 or the water-table box of page 121, which share the
// id). Each works on the layer selected in the list; without one it does nothing.

// Lays page 121 out for the class; for a class other than the layer's stored one, gives the
// layer the class's first model with default parameters and lays out page 122 for it; then
// stores the whole dialog into the layer.
void CLICKSOILTYPEMENU();
// Stores the chosen model's code in the layer and lays out page 122 for it with its defaults.
void CLICKPYMODELMENU();
// Makes the model's parameter fields read-only with their defaults while the p-y default box is
// ticked, editable otherwise. Stores nothing.
void CLICKPYDEFAULTOPTION();

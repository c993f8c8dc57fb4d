#pragma once
// The p-y curves behind the p-y curve output: for pile PN, the 25-point curve of every node in
// plane UV, from the current soil layers and the width, inertia and node resistances that plane
// took in the last analysis, stored by node number in PYDISPG and PYPUG (columns past the pile's
// last node cleared). Writes its trace to the debug file. The output dialog passes the pile
// chosen in its "Pile Number" box; the engine itself knows nothing of the dialog.
//
// A pile number outside 1..PILEN or a pile whose section or node count lies outside the
// capacities leaves the stored curves as they are and reads nothing of the pile.
void CALCULATEPYDISPPU(int PN);

// Clears the single-pile run's ultimate resistance along the pile (PUC), node by node. The older
// single-pile data kept four more such arrays that nothing reads; this program does not keep them.
void DEBUGPURESULTS();

#pragma once
// "Summarised Soil Properties" (dialog 108): one column per soil layer in the layer's colour,
// 26 property rows from its class and name down to its last p-y parameter. Its "Export to CSV"
// is the shell's.

// Loads dialog 108, leaves it current and rebuilds its grid from the model; does not show it.
void SHOWSOILLAYERINPUTSUMMARY();

#pragma once
// Stores what the soil layer dialog shows into layer L: name and class from dialog 120;
// thickness, water state, unit weight, strength and increment from page 121; the p-y model,
// its parameters and the default flags from page 122. A layer number outside the layers in use
// stores nothing; a blank numeric field leaves its row as it was.
void SAVESOILPROPS(const int& L);

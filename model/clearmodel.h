#pragma once
// Puts every member of the model, the results and the view state back to its start value:
// numbers zero, texts zero bytes, layer p-multipliers 1.0 (a multiplier of 0 would remove
// the soil): the state of a program just started.
void clearModel();

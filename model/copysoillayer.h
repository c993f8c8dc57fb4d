#pragma once
// Copies soil layer `from` onto layer `to`: every per-layer member of the soil profile and the
// layer's p-multiplier. The multiplier belongs to the layer, not to its position: whoever reads
// the multipliers (the Loads dialog's table, the text companion file, the single-pile run) takes
// the entry at the layer's index, so it has to move with the layer.
void copySoilLayer(int from, int to);

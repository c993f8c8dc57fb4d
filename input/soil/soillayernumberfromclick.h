#pragma once
// The soil layer under a point of the ground profile picture, for the double click that opens
// the soil layer dialog on it.

// `layer`: the layer whose band of the last drawing holds the point (x, y) in that drawing's
// user units, the upper one on a border; 0 in the margins, above the pile tops, below the
// column, or before any drawing.
void SOILLAYERNUMBERFROMCLICK(const float& x, const float& y, int& layer);

#pragma once
// The ground profile picture of dialog 130 "Soil Layer and Loading Information": the soil
// layers as bands down from the pile-top level with their names, strengths and p-y models, the
// elevation scale, ground surface and water table, the piles with their batter under the cap,
// the pile length and layer thicknesses, the resultant cap load, the load type and pile-head
// condition, and the x-y axis symbol. Not to scale: 100 units across, the depth shown down.
#include <array>

#include "input/soil/groundprofilegeometry.h"
#include "model/capacities.h"

// Draws the picture into the memory bitmap GROUNDPROFILEBITMAP and copies it unstretched into
// field 1369 of dialog 130, which stays the drawable. Layer `highlight` gets a patterned fill
// (0: none). Writes PL, the longest pile (the lowest real when there are no piles: then no piles,
// cap or length dimensions are drawn); null layers are drawn white. Without the bitmap nothing is
// drawn (the toolkit reports the failed selection).
void PILEGROUNDPROFILE(const int& highlight);

// The bands of the last drawing, in its user units, for the layer picking: other input may
// change the layers or PL before the click, and the click must find what the user saw.
struct DrawnBands {
    int count = 0;
    std::array<groundprofile::Band, MAXLAYERS> bands{};
};
const DrawnBands& lastDrawnBands();

#pragma once
// The single pile's axial force along its shaft against elevation, over the soil layers, drawn
// straight into picture 1187 of dialog 145 "Axial Load Transfer Plot" (loaded, not shown): one
// curve with a red disc at each node. Null soil layers are drawn white; the colour the layer
// holds is kept. A pile length that is not positive, or no elements, draws nothing.
void AXIALLOADTRANSFERRESULTSPLOT();

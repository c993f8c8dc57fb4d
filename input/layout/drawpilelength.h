#pragma once
// The explanatory sketch of one pile in elevation for picture 1141 of dialog 133: the soil and
// its ground line, the pile, the three head actions, the pile length and the free length above
// the ground. It shows no model values. Drawn into PILEPICTUREBITMAP, as the plan is, and put
// into the picture; whichever of the two ran last is what the picture shows.
void DRAWPILELENGTH();

#pragma once
// The plan of the pile layout in picture 1141 of dialog 133: the cap shaded about the origin,
// the X and Z axes with arrows, numbered ticks and dashed grid lines, a symbol and number per
// pile (squares for rectangular sections, circles for the rest), and a thick line the way each
// raked pile leans. Drawn into PILEPICTUREBITMAP and put into the picture unstretched.
#include "input/layout/pilenumberfromclick.h"

// NUM, the pile filled in the highlight colour; a number outside 1..PILEN marks none. A layout
// of no piles gives the frame alone.
void DRAWPILELAYOUT(const int& NUM);

// The bitmap behind picture 1141 of dialog 133, made with the size of picture 1141 of dialog
// 185 when the shell has made none.
int pilePictureBitmap();

// Picture 1141 of dialog 133 shows its bitmap again: the plan or the pile sketch, whichever was
// drawn last (nothing while neither was).
void showPilePicture();

// Where the plan stands in picture 1141 of dialog 133, for a click on it; none while the
// picture shows the pile sketch instead.
PlanPicture& layoutPlanPicture();

#pragma once
// The layout plot: the pile heads in plan as a presentation graph, each with its number, the pile
// chosen in the pile list panel in bold red, the others in blue, Z growing down the picture and
// X to the right, one metre of margin around the piles and two direction arrows in the top left
// corner.

// Draws into picture 1141 of dialog 185 (loaded by the shell) and sets CURRENTITEMNUM to the
// panel's choice. Leaves panel 182 the current dialog, the RGB colour model and the text mode as
// it found them. A layout of no piles spans -1..1 m.
void PLOTPILELAYOUT();

// The same plan for picture 1518 of dialog 181: a wider plot area, smaller fixed texts, no main
// title and no arrows. Nothing calls it.
void PLOTPILELAYOUTMAINWINDOW();

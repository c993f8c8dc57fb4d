#pragma once
// Dialog 140 prepared before the plot is opened from outside: the pile grid with a row per
// pile and the title, for the whole group or for the pile singled out in the pile cap results
// dialog (RESULTSPILENUM).

// Every pile ticked; title "Pile Group Analysis Results Plot". Dialog 140 must be loaded.
void OPENRESULTSPLOTDIALOG();
// Only RESULTSPILENUM ticked (raised to 1 when below), the icon and the pile's title; loads the
// dialog when it is not loaded.
void OPENRESULTSPLOTDIALOGSINGLEPILE();

#pragma once
// The results of the last analysis along one pile, the first one ticked in the pile grid of the
// Analysis Results dialog 140: one row per node (node, depth, level, width, then displacement,
// shear, moment and soil reaction in both planes), each row in the colour of the soil layer at
// its depth along PL, in a grid window of its own over dialog 140. Nothing ticked, no elements or
// no window free: nothing is shown. Dialog 140 is current afterwards.
void SHOWTABULATEDRESULTS();

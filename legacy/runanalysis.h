#pragma once
// The analysis run of the older single-pile model ("Start Analysis" of the "Run" dialog): the
// pile of length PL in NE elements, in the soil layers, under the nodal loads LOADINPUT. It
// solves the pile with the older lateral solve, sets the current dialog's progress bar 1071 to
// its end, turns the solved displacements into node results through the element end forces and
// stores them in SINGLEPILERESULTS (nodes 1 to NE + 1; the entries beyond keep what they held).
// An NE outside 1 to 200 or a pile length that is not positive stores nothing and writes a
// debug line.
void RUNANALYSIS();

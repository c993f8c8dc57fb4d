#pragma once
// The dialog "P-Y Curves Output" (103): the nodes of one pile with their depth, level, soil
// strength and p-y model, rows tinted in the layer's colour, the nodes ticked for plotting and
// the plot of their p-y curves from the last analysis.
#include "input/load/loadids.h"
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

// The ticked node numbers as the last plot collected them, ascending; the p-y result table
// reads them too.
extern vl::Array1<int, MAXPYPLOTNODES> TEMPARRAY;
extern int TEMPNUM;

// Fills the freshly loaded dialog for pile 1 (pile menu, grid, curves) and plots the stored
// node selection.
void LOADPYCURVEDIALOG();

// Refills the grid rows for the pile chosen in the menu; the curves and the picture stay. A
// choice that names no pile of the model changes nothing.
void UPDATEPYCURVEDIALOG();

// Takes the ticked nodes as the node selection (node 1 when none is ticked), recomputes the
// curves of the chosen pile and plots them. A choice that names no pile changes nothing.
void UPDATEPYCURVEPLOT();

// The picture drawn again as last plotted, for a print: the stored node selection with the
// curves as last computed; it stores nothing and leaves the ticks, the pile menu and the curves
// as they are.
void redrawPyCurvePlot();

// The curves of the pile chosen in the pile menu of dialog 103: the engine's
// CALCULATEPYDISPPU(PN) with that pile, 0 (no pile, nothing computed) when none is chosen.
void CALCULATEPYDISPPU();

#pragma once
// "Results Table" of the p-y curve output: the nodes ticked in grid 1065 of dialog 103 become
// the node selection (node 1 when none is), the curves of the pile in its menu are computed and
// plotted as "Plot/Update" does, and grid 1201 of dialog 142 lists them, a displacement and a
// reaction column per node. Dialog 103 is current afterwards. Without a chosen pile nothing
// changes and the answer is false (nothing to show).
bool SHOWPYCURVERESULTSTABLE();

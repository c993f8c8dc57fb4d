#pragma once
// The p-y output nodes after a change of the element count: those past the pile's last node
// (NE + 1) are dropped, the others keep their order, and the entries past the count are 0. A node
// past the pile has no curve to plot, and no project file may name one.
void keepPyOutputNodesOnThePile();

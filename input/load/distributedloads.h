#pragma once
// The model's distributed load table seen as it is held: rows name nodes, while the shear,
// moment and displacement are held by node, so two rows on one node share their values and a
// node no row names keeps its own. Node n lies PL / NE x (n - 1) below the pile head.
namespace distributed {

// The nodes of the pile, 1 to NE + 1, within the table's capacity.
int nodeCount();
bool isNode(int n);
// A node the table holds values for, 1 to its capacity: a row kept from a project of more
// elements may name one beyond the pile.
bool isHeld(int n);
// Rows 1 to DISTRILOADNUM.
int rowCount();
// The node a row names, 0 for a row outside the table.
int nodeOfRow(int row);
void setNodeOfRow(int row, int node);
// The values held at a node (a node of the table's capacity).
double& shear(int node);
double& moment(int node);
double& displacement(int node);
double depth(int node);
// Does a row show a load (a shear, moment or displacement other than 0)? A reset of the table
// would take it.
bool rowsHoldLoads();

}  // namespace distributed

#pragma once
// The node p-y property table of one pile: for every node the p-y parameter row of the layer it
// lies in, with column 4 carried to the node's depth for the rock, elastic-plastic and elastic
// models. The p-y display shows these rows and the lateral analysis uses the same rows, so both
// always agree.
#include "soil/nodesoilprofile.h"

// Column 4 of the rows of codes 41, 43, 44, 51 and 52 becomes the modulus at the node:
// the layer-top modulus plus the column-8 increment times the depth below the layer top,
// replaced by 0.001 when it comes to 0.001 or less. Other rows keep column 4.
void carryModulusToNodeDepth(NodeSoilProfile& profile);

// NDPYPROP receives NE + 1 rows of 8 columns, the node index running fastest:
// NDPYPROP[(I - 1) + (k - 1) * (NE + 1)] is column k of node I. LAYERTYPE, WATERTABLE and LAYERTHK
// hold LAYERNO entries and PYPARA 8 values per layer (row first), as in the model.
// Refuses (returns false) when NE lies outside 1 .. MAXNODES - 1 (writing nothing) or LAYERNO
// outside 0 .. MAXLAYERS (table cleared). With no layers the table is all zero.
bool CALCULATEPILENODEPYPROP(const int& NE, const double& pileLength, const int& LAYERNO, const int* LAYERTYPE,
                             const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                             double* NDPYPROP);

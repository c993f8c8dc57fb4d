/*
 * Reads and writes the load rows and the values held by node. Counts are clamped to the table's
 * capacity, but shear, moment and displacement take their node unchecked, so a caller must test it
 * first.
 */
#include "input/load/distributedloads.h"

#include <algorithm>

#include "model/inputpara.h"

namespace distributed {

int nodeCount() { return std::clamp(NE + 1, 0, MAXDISTRILOADROWS); }

bool isNode(int n) { return n >= 1 && n <= nodeCount(); }

bool isHeld(int n) { return n >= 1 && n <= MAXDISTRILOADROWS; }

int rowCount() { return std::clamp(DISTRILOADNUM, 0, MAXDISTRILOADROWS); }

int nodeOfRow(int row) { return row >= 1 && row <= rowCount() ? DISTRILOADNODEARRAY(row) : 0; }

void setNodeOfRow(int row, int node) {
    // Checked against the capacity, not the row count.
    if (row >= 1 && row <= MAXDISTRILOADROWS) DISTRILOADNODEARRAY(row) = node;
}

double& shear(int node) { return DISTRIHORLOADARRAY(node); }
double& moment(int node) { return DISTRIBMARRAY(node); }
double& displacement(int node) { return DISTRIDISPARRAY(node); }

// With PL 50 and NE 25, node 11 lies 50 / 25 x 10 = 20 down; without elements the depth is 0.
double depth(int node) { return NE > 0 ? PL / NE * (node - 1) : 0.0; }

bool rowsHoldLoads() {
    for (int r = 1; r <= rowCount(); ++r) {
        const int n = nodeOfRow(r);
        if (isHeld(n) && (shear(n) != 0.0 || moment(n) != 0.0 || displacement(n) != 0.0)) return true;
    }
    return false;
}

}  // namespace distributed

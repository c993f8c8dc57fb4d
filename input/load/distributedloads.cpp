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
    if (row >= 1 && row <= MAXDISTRILOADROWS) DISTRILOADNODEARRAY(row) = node;
}

double& shear(int node) { return DISTRIHORLOADARRAY(node); }
double& moment(int node) { return DISTRIBMARRAY(node); }
double& displacement(int node) { return DISTRIDISPARRAY(node); }

double depth(int node) { return NE > 0 ? PL / NE * (node - 1) : 0.0; }

}  // namespace distributed

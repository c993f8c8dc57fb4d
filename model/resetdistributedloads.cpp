/*
 * Clears the global distributed-load table in place, down to one zero row.
 */
#include "model/resetdistributedloads.h"

#include "model/inputpara.h"

void resetDistributedLoads() {
    DISTRILOADNUM = 1;
    DISTRILOADNODEARRAY(1) = 1;
    DISTRIHORLOADARRAY.fill(0.0);
    DISTRIBMARRAY.fill(0.0);
    DISTRIDISPARRAY.fill(0.0);
}

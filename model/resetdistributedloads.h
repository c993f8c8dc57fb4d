#pragma once
// The distributed loads back to "none": one row at node 1 and zero shear, moment and
// displacement at every node. Node numbers beyond the first row and the depths are left as
// they are; a change of the element count makes the old table meaningless.
void resetDistributedLoads();

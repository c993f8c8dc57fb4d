#pragma once
// The pile solves that failed while the pile-head reactions were formed. Their arithmetic
// stands (a failed lateral solve gives no shear and no moment), but they are never silent:
// each is listed here, in pile order, so that the group run can refuse to call the result
// converged and can name the pile.
#include <string>

#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

enum class PileSolvePart {
    lateralUV = 1,   // lateral solve in the plane of u and v
    lateralUW = 2,   // lateral solve in the plane of u and w
    axialForce = 3,  // axial force along the pile (the status is an AxialStatus)
};

struct PileSolveFailure {
    int pile = 0;
    PileSolvePart part = PileSolvePart::lateralUV;
    int status = 0;
};

struct PileSolveFailures {
    int count = 0;
    vl::Array1<PileSolveFailure, 3 * MAXPILES> list;

    void clear() { count = 0; }
    void add(int pile, PileSolvePart part, int status) {
        if (count < list.capacity) list(++count) = PileSolveFailure{pile, part, status};
    }
};

// One line for the engineer, such as "Pile 3, plane UV: the lateral solve reached the allowable
// displacement (status 106)".
std::string pileSolveFailureText(const PileSolveFailure& failure);

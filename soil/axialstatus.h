#pragma once
// The outcome of the axial and torsional soil routines (ultimate resistances, t-z and q-z
// curves, load transfer, head curves, axial force profile, torsion, self weight). Every such
// routine returns one; on anything but Ok its outputs hold zeros (or, for the force search,
// the last trial profile) and must not be taken as results.
#include <cmath>

#include "model/capacities.h"

enum class AxialStatus {
    Ok = 0,
    BadElementCount,   // NE outside 1..MAXNODES - 1
    BadLayerCount,     // no soil layer, or more than MAXLAYERS
    BadSoilClass,      // a soil class outside 1..4
    BadLength,         // pile length zero, negative or not finite
    BadWidth,          // pile width zero, negative or not finite
    BadPerimeter,      // shaft perimeter zero, negative or not finite
    BadArea,           // section area zero, negative or not finite
    BadModulus,        // Young's modulus or axial rigidity zero, negative or not finite
    BadSectionShape,   // section shape outside 1..8
    BadStrength,       // a soil strength at a node negative or not finite
    BadPointCount,     // fewer than one head-curve point
    BadDisplacement,   // a prescribed displacement or twist negative where it may not be, or not finite
    NotConverged,      // the force search ran out of passes
    NonPositiveSlope,  // the force search met a slope that is zero, negative or not finite
};

inline const char* axialStatusText(AxialStatus s) {
    switch (s) {
    case AxialStatus::Ok: return "Axial soil response computed";
    case AxialStatus::BadElementCount: return "The number of pile elements is outside the allowed range";
    case AxialStatus::BadLayerCount: return "The soil profile has no layer or too many layers";
    case AxialStatus::BadSoilClass: return "A soil layer has a soil class other than 1 to 4";
    case AxialStatus::BadLength: return "The pile length must be positive";
    case AxialStatus::BadWidth: return "The pile width must be positive";
    case AxialStatus::BadPerimeter: return "The pile perimeter must be positive";
    case AxialStatus::BadArea: return "The pile section area must be positive";
    case AxialStatus::BadModulus: return "The pile's Young's modulus must be positive";
    case AxialStatus::BadSectionShape: return "The pile section shape is unknown";
    case AxialStatus::BadStrength: return "A soil strength along the pile is negative";
    case AxialStatus::BadPointCount: return "A pile-head curve needs at least one point";
    case AxialStatus::BadDisplacement: return "The prescribed pile displacement is invalid";
    case AxialStatus::NotConverged: return "The axial force along the pile did not converge";
    case AxialStatus::NonPositiveSlope: return "The axial force search met a pile that does not stiffen with displacement";
    }
    return "Unknown axial status";
}

// Zero, negative, infinite and NaN values all fail this test.
inline bool isPositiveFinite(double x) {
    return x > 0.0 && std::isfinite(x);
}

// The checks every routine that walks down a pile makes first: an element count the node
// arrays can hold, a pile length that puts every node in the profile (zero, a pile standing at
// the top of the ground, included; negative or not finite leaves nodes in no layer), and at
// least one and at most MAXLAYERS soil layers.
inline AxialStatus checkPileInSoil(int NE, double PL, int LAYERNO) {
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    if (!(PL >= 0.0) || !std::isfinite(PL)) return AxialStatus::BadLength;
    if (LAYERNO < 1 || LAYERNO > MAXLAYERS) return AxialStatus::BadLayerCount;
    return AxialStatus::Ok;
}

#pragma once
// Checks the soil profile against a pile: the first check that fails gives its code.
//  0 all checks pass
// 20 no check made (what the group analysis tells the "Analyze" dialog)
// 21 every layer is a null layer (also when there are no layers)
// 22 the null layers together are at least as thick as the pile is long
// 23 a null layer lies directly below a layer that is not null
// 24 the profile is thinner than the pile is long
// 25 a layer above the water table lies directly below one below it
// 26 the head load pushes down the slope and a sand layer's friction angle is below the slope angle
// 27 the head load pushes up the slope and a sand layer's critical angle is below the slope angle
// 28 the pile is no longer than five diameters
// A comparison with a value that is not a number passes.

// The checks for a pile of this length and diameter, under the ground slope (degrees) and the
// horizontal head load whose signs decide the slope checks.
int verifySoilProfile(double pileLength, double pileDiameter, double slopeAngle, double headLoad);

// The single pile of the older input (PL, PILED, SURFACEANGLE, LOADHOR).
void VERIFYINPUTFILE(int& code);

// The input-check code of an outcome shown without a check.
constexpr int NOINPUTCHECK = 20;

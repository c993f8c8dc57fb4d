#pragma once
// Real roots of a x^2 + b x + c = 0 for the arc-length constraint.
// IFAIL 0: two distinct roots R1 (with +sqrt) and R2; 1: one root in RLIN and R1 (a linear
// equation or a double root); 2: no real root. Outputs not named for the outcome keep their values.
void QUADEQSOLVER(double a, double b, double c, double& R1, double& R2, double& RLIN, int& IFAIL);

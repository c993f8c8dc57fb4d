#pragma once
#include <string>

// Perimeter, gross area, net area and second moments of area of a pile section from its shape
// code (1..8) and its five dimensions. A shape code outside 1..8 leaves the outputs untouched.
void PILESECTIONPROPERTIES(const int& shape, const double& P1, const double& P2, const double& P3,
                           const double& P4, const double& P5, double& perimeter, double& grossArea,
                           double& netArea, double& Ixx, double& Izz);

// Section s of the model: its perimeter and gross area (PILELSSECTION, PILEASSECTION) from its
// shape and dimensions. The second moments it holds stand.
void updateSectionPerimeterAndArea(int s);

// What makes the dimensions of a section no section of its shape, in words ("the web thickness
// 0.6 m is more than the width 0.5 m"); empty when they make one. An H section's web is no
// thicker than its flanges are wide, nor are its two flanges together thicker than its height:
// beyond that its inertia would exceed the full rectangle's.
std::string sectionDimensionsFault(int shape, double P1, double P2, double P3, double P4);

#pragma once
// Secant and tangent torsional head stiffness of one pile at a twist X (rad), evaluated afresh
// from the node torques at the twists T0 and T0 + 0.00001, T0 being |X| (0.00001 when |X| is
// no more than that). Results in kN·m/rad.
#include "soil/axialstatus.h"

// Arguments 1 to 10 as CALCULATEPILETORSION takes them, then X; out secant and tangent.
// Refuses (results zero) what CALCULATEPILETORSION refuses and an X that is not finite.
AxialStatus CALCULATEMODE4STIFFNESS(int NE, double D, double pileLength, int installationType, int sectionShape,
                                    int LAYERNO, const int* LAYERTYPE, const int* WATERTABLE,
                                    const double* LAYERTHK, const double* PYPARA, double X, double& secant,
                                    double& tangent);

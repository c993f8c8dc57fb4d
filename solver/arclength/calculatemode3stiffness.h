#pragma once
// Secant and tangent axial head stiffness of one pile at a head displacement X, evaluated
// afresh: the pile's axial head curve is computed and read at two points, X0 and X0 + 0.0005 m,
// X0 being |X| (0.0001 m when |X| is below 0.00001 m). This routine's own sign convention: a
// displacement of zero or above probes the tension (uplift) curve, a negative one the
// compression curve. Both results are magnitudes (kN/m).
#include "soil/axialstatus.h"

// Arguments 1 to 17 as PILEAXLSOLVERGRP takes them (HEADPOINTNUM 2 .. HEADCURVEPOINTS), then X
// (m); out secant and tangent. Refuses (results zero) what PILEAXLSOLVERGRP refuses and a point
// count outside 2 .. HEADCURVEPOINTS or an X that is not finite.
AxialStatus CALCULATEMODE3STIFFNESS(int NE, int NSTEP, int HEADPOINTNUM, int installationType, double pileLength,
                                    double D, double E, double P1, double P2, double P3, double P4, int LAYERNO,
                                    const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                                    const double* LAYERTHK, const double* PYPARA, double X, double& secant,
                                    double& tangent);

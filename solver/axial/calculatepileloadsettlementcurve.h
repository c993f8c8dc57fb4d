#pragma once
// Axial load-settlement curve of one pile up to 85 % of its ultimate capacity, by the load
// stepping of the single-pile axial solver: the head load is 0.85 times the sum of the pile's
// ultimate shaft resistance and end bearing, and the curve is the head load against the head
// displacement at the end of every step. The end bearing counts in the load in either
// direction; in tension the toe carries nothing, so a pile that needs its toe to reach that load
// ends with 205 or 206. Nothing in the analysis calls it.
#include <span>

// Arguments 1 to 20 as PILEAXLSOLVER; direction, of which only the sign is read (greater than
// zero tension, otherwise compression); out LOADFACTOR, the head load (kN, positive: the load
// factor times the reference load), and VDISPHEAD (m) at the end of each step, at least
// stepLimit entries each, entries past the last step zero; steps; status (AXIALSOLVERSTATUS):
// 204, 205 or 206 after a run; 208 when the pile has no resistance in the direction of loading;
// 209 for input refused as PILEAXLSOLVER refuses it; 0 with steps not written for a step limit
// below 1, which makes no step.
void CALCULATEPILELOADSETTLEMENTCURVE(int NE, int NSTEP, int stepLimit, double loadTolerance, double dispLimit,
                                      double firstStep, int installationType, double PL, double D, double E,
                                      double P1, double P2, double P3, double P4, int LAYERNO,
                                      const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                                      const double* LAYERTHK, const double* PYPARA, double direction,
                                      std::span<double> LOADFACTOR, std::span<double> VDISPHEAD, int& steps,
                                      int& status);

#pragma once
// The pile-head response tables of every pile in the four pile-head modes, for the arc-length
// group solution. Modes 1 and 2 record the load steps of the older lateral solver with the
// head's displacement and rotation both imposed (mode 1 the displacement mode1Displacement with
// the rotation held at zero, mode 2 the rotation mode2Rotation with the displacement held at
// zero): point j is (head displacement or rotation, head shear, head moment) after load step j,
// points after the run's last step zero. Modes 3 and 4 are the axial and torsion head curves,
// made as the analysis makes them but for piles of NE elements and without progress lines.
#include <span>

#include "solver/group/calculategrpaxialtorsionloadarray.h"
#include "solver/arclength/pileheadresponsetables.h"

// NE, NSTEP, HEADPOINTNUM (the points of every table and the step limit of the lateral runs,
// 2 .. HEADCURVEPOINTS), TOL, MAXDISP and firstStep for the single-pile runs; from run the
// piles (PN, PTG, PLG), their sections (PTS, STS, PDXS, PIXXS, PES, P1S .. P4S), the soil
// layers and the load type and cycles; PUPYM, one p-multiplier per soil layer for every
// lateral run. All twelve tables are rewritten. The outcome names the first pile whose tables
// could not be made (its rows stay zero; the other piles are tabulated all the same).
HeadCurveOutcome CALCULATEGRPSTIFFNESSARRAY(int NE, int NSTEP, int HEADPOINTNUM, double TOL, double MAXDISP,
                                            double firstStep, const GroupWorkArrays& run,
                                            std::span<const double> PUPYM, double mode1Displacement,
                                            double mode2Rotation, PileHeadResponseTables& tables);

#pragma once
// The older lateral solve of one pile in one plane, kept beside TOVEKSOLVERGRPMODELSTIFFNESSV2
// for the arc-length group route, which tabulates pile-head responses from it. The same beam
// model, passes, load steps and iterations, with three differences: it computes the pile's
// node soil data itself from the soil layers (the layer p-multipliers acting through the
// ultimate resistances, the springs taking the multiplier 1), its arc length aims at three
// iterations a step, and it records the pile head's response after every load step.
#include <span>

#include "solver/lateral/pilefemodel.h"

// Arguments as TOVEKSOLVERGRPMODELSTIFFNESSV2 where the names agree, and:
//   batterAngle, slopeAngle (degrees) and LH, whose sign orients their corrections, go to the
//   node soil computation with LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA (8 rows per
//   layer, row fastest) and PMARRAY, one p-multiplier per layer;
//   out PUPEAK, PURES (kN/m, times the layer's multiplier), YREF, EDEPTH (m), SIGMAV (kPa);
//   out, per load step of the last pass (at least stepLimit entries each): LOADFACTOR, the load
//   factor; DISPHEAD and ROTHEAD, the head's displacement and rotation; MAXBM, the largest
//   bending moment magnitude along the pile; SHEARHEAD and BMHEAD, the head shear and moment.
//   A rejected step repeats the entries of the step before it (its own load factor and head
//   values being those of the last accepted state); entries past the last step are zero in the
//   first four tables, and SHEARHEAD and BMHEAD keep there what the caller left in them.
// The node results PILEDISP .. PILESR are those of the last accepted step of the last pass
// (zeros when it had none), whatever the status; status and steps as the V2 solver gives
// them. 108 (input refused, also for step tables shorter than the step limit or a layer count
// outside 0 .. MAXLAYERS) leaves every output zero but SHEARHEAD and BMHEAD.
void TOVEKSOLVERGRPMODELSTIFFNESS(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP, double firstStep,
                                  double pileLength, double b, double I, double E, double batterAngle,
                                  double slopeAngle, int EISWITCH, std::span<const double> PILESEGL,
                                  std::span<const double> PILESEGBMEI, int headCode, double headSpring,
                                  int LAYERNO, const int* LAYERTYPE, const int* WATERTABLE, const double* LAYERTHK,
                                  const double* PYPARA, int loadType, int cycles, double LH, double LM,
                                  std::span<const int> DLNODE, std::span<const double> DLH,
                                  std::span<const double> DLM, std::span<const double> DLDISP,
                                  const double* PMARRAY, NodeArray& PUPEAK, NodeArray& PURES, NodeArray& YREF,
                                  NodeArray& EDEPTH, NodeArray& SIGMAV, NodeArray& PILEDISP, NodeArray& PILEROT,
                                  NodeArray& PILEBM, NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS,
                                  NodeArray& NODEEI, std::span<double> LOADFACTOR, std::span<double> DISPHEAD,
                                  std::span<double> ROTHEAD, std::span<double> MAXBM, std::span<double> SHEARHEAD,
                                  std::span<double> BMHEAD, int& steps, int& status);

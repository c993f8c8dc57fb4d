#pragma once
// A second solver of the cap equilibrium beside the successive correction, not used by the
// analysis run: load steps under spherical arc-length control on the six cap degrees of
// freedom, each iterated with the tangent cap stiffness, the internal cap force being the secant
// cap stiffness times the cap displacement. The stiffness comes from the engine.
//
// Reads from run NSTEP (iterations of a step), NLOAD (load steps), TOL (the full load's force
// error), MAXDISP, STINC (the first arc as a fraction of the norm of the tangent response to the
// load) and CAPFORCE; writes CAPDISP (zero unless the load is reached), and, through the engine,
// DISPPILEG at the last evaluation and FORCEPILEG at the last iteration. run.FLAGGRP is not
// touched. At the first load step the head line of a step table goes to the standard output.
#include "solver/arclength/capstiffnessengine.h"
#include "solver/group/groupworkarrays.h"

// Outcome of the arc-length group solver (its own codes, not those of FLAGGRP).
enum ARCLENGTHOUTCOME {
    ARCLENGTH_LOADREACHED = 104,  // internal force within TOL of the full load; also for no load at all
    ARCLENGTH_STEPLIMIT = 105,
    ARCLENGTH_DISPLIMIT = 106,    // a cap displacement component of the step's last iteration reached
                                  // MAXDISP, also where the step went back from it
    ARCLENGTH_SINGULAR = 107,     // the tangent cap stiffness became singular
    ARCLENGTH_NOSTIFFNESS = 108   // the engine could not make the piles' stiffness
};

void TARNWIKSOLVERARCLENGTH(GroupWorkArrays& run, CapStiffnessEngine& engine, int& FLAG);

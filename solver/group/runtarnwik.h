#pragma once
// One complete analysis of the model in memory: the model is checked and copied into the run's
// work arrays, the load cases are reduced to their resultant on the cap, the group solver finds
// the cap displacement, every result is stored in the result data with RESULTSFLAG,
// RESULTSDISPLAY and VIEW3DQUANTITY, and the project file and its companion are written under
// INPUTFILENAME (the project's absolute path, which a change of working directory cannot move).
// No window is touched: the program shows the outcome and switches its commands afterwards.
#include <string>

#include "model/saveprojectfiles.h"
#include "solver/group/groupengine.h"

struct AnalysisOutcome {
    int flag = 0;         // the FLAGGRP code
    std::string message;  // what failed, for the outcomes that name a pile or a model fault
    ProjectFilesSaved save;  // the project file and its companion written after the run
};

// The run on the given piles (the analysis uses PileGroupEngine; tests pass stand-ins).
AnalysisOutcome runAnalysis(GroupEngine& engine);

// Run Analysis: the run on the model's piles.
AnalysisOutcome RUNTARNWIK();

// Copies the model into the run's work arrays (sized by the model's counts).
void fillGroupWorkArrays(GroupWorkArrays& run);

// Copies the solver's results into the result data; the axial force along each pile is scaled to
// the magnitude of the pile-head axial force of the group solution. A value that is not finite is
// stored as 0 and the call returns false.
bool storeGroupResults(const GroupWorkArrays& run);

#pragma once
// One complete analysis of the model in memory: the model is checked and copied into the run's
// work arrays, the load cases are reduced to their resultant on the cap, the group solver finds
// the cap displacement, every result is stored in the result data, the outcome is shown through
// the engine's progress sink, RESULTSFLAG, RESULTSDISPLAY and VIEW3DQUANTITY are set, the
// program's steps at the end of a run are taken (its result commands and input lock), and last
// the project file and its companion are written under INPUTFILENAME (the project's absolute
// path, which a change of working directory cannot move). The engine itself touches no window.
#include <functional>
#include <string>

#include "model/saveprojectfiles.h"
#include "solver/group/groupengine.h"

struct AnalysisOutcome {
    int flag = 0;         // the FLAGGRP code
    std::string message;  // what failed, for the outcomes that name a pile or a model fault
    ProjectFilesSaved save;  // the project file and its companion written after the run
};

// What the program does once the outcome is shown and the flags are set, before the project file
// is written: it switches its result commands and locks the input after a success. The outcome
// holds the flag and the run's own words; its save is not made yet.
using RunEndSteps = std::function<void(const AnalysisOutcome&)>;

// The run on the given piles (the analysis uses PileGroupEngine; tests pass stand-ins).
AnalysisOutcome runAnalysis(GroupEngine& engine, const RunEndSteps& beforeSave = {});

// Run Analysis: the run on the model's piles.
AnalysisOutcome RUNTARNWIK(const RunEndSteps& beforeSave = {});

// Copies the model into the run's work arrays (sized by the model's counts).
void fillGroupWorkArrays(GroupWorkArrays& run);

// Copies the solver's results into the result data; the axial force along each pile is scaled to
// the magnitude of the pile-head axial force of the group solution. A value that is not finite is
// stored as 0 and the call returns false.
bool storeGroupResults(const GroupWorkArrays& run);

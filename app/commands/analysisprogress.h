#pragma once
// The "Analyze" dialog (105) as the engine's progress display: what the run is doing with a bar
// for the current stage, the running summary of the latest iteration, and at the end the
// outcome in blue (success) or red. The dialog is loaded with the main window; these routines
// only select, show and write it.
#include <string>

class EngineProgress;

// The sink the program binds to the engine (soil/engineprogress.h).
EngineProgress& analysisDisplay();

// Stage -1: soil resistance of `pile`; stage 0: its head curves; stage 1 or more: the group
// iteration of that number, forming tangent column `column` (0: the reaction at the current
// displacement, which writes the previous step text again and drops the bar to 0).
void showAnalysisStep(int pile, int stage, int column);
// "Running Summary:" with the largest cap displacement and the force error.
void showRunningSummary(double maxDisplacement, double forceError);
// The two outcome lines of a run (FLAGGRP); `detail` names the pile or the model fault where the
// run gave one. An input-check finding (21 to 28) stands in their place. The bar is hidden.
void showAnalysisOutcome(int inputCheckCode, int flag, const std::string& detail = {});

// The single-pile counterparts: the step display does nothing; the outcome by the single-pile
// status (105 to 108) and its axial sub-status (204, 207, other).
void DISPLAYSTEPINFO();
void DISPLAYSUMMARYINFO(int inputCheckCode, int status, int axialStatus);

// The kept texts blank again (program start).
void resetAnalysisDisplay();

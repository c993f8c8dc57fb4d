#pragma once
// Run Analysis with the window finish of a run, the "OK" of the "Analyze" dialog, and Unlock.

// Empties the running summary of dialog 105 and runs the analysis, which shows its progress and
// outcome there; then switches the result commands (a success locks the input, a failure greys
// every result command and leaves the lock as it was) and tells a project file that could not be
// written.
void runAnalysisCommand();
// The commands after a run with outcome `flag`.
void finishAnalysisRun(int flag);
// "OK" of dialog 105: hides it and shows the deformed group (the model after a failed run).
void analyzeDialogOk();
// Asks, then unlocks the input and drops the results; a project without results is unlocked
// without a question, having nothing to delete.
void unlockCommand();

#pragma once
// The two lines that tell the engineer how an analysis ended, each a label, a tab and a text,
// as the "Analyze" dialog shows them. `detail` is the run's own message (the pile and plane of a
// failed solve, or the fault of a refused model); it replaces the generic reason where given.
#include <string>

struct AnalysisOutcomeLines {
    std::string first;
    std::string second;
    bool success = false;  // shown in blue; every other outcome in red
};

AnalysisOutcomeLines analysisOutcomeText(int flag, const std::string& detail = std::string());

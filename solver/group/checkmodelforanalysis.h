#pragma once
// The model check that runs before every analysis: the analysis options within the ranges their
// dialogs take, counts within their capacities, every pile's
// section among the defined sections, codes within their sets, positive sizes and stiffnesses,
// finite numbers and no two piles with one head position. Returns false with a message naming
// the first fault; nothing is solved on a model that fails.
#include <string>

bool checkModelForAnalysis(std::string& message);

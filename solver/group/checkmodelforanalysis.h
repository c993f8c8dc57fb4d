#pragma once
// The model check that runs before every analysis: the analysis options and every soil value
// within the ranges their dialogs take (model/analysisoptionranges.h, model/soilvalueranges.h),
// each soil layer with a p-y model its soil type offers, counts within their capacities, every
// pile's section among the defined sections, codes within their sets, the sections' and piles'
// values within the ranges of their fields (model/pilevalueranges.h), positive inertias, finite
// numbers, and, where the p-multipliers come from the spacing, no two piles with one head
// position. Returns false with a message naming the first fault; nothing is solved on a model
// that fails.
#include <string>

bool checkModelForAnalysis(std::string& message);

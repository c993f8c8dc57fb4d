#pragma once
// The soil layers that carried nothing sideways in a run: a layer of soil (not null material)
// that some pile passes through, at every node of which the ultimate lateral resistance is zero
// in both directions (sand weighing nothing under the water table, whatever the load). The run
// still stands, the other layers carrying the piles; the engineer is told the layers by name.
#include <string>
#include <vector>

#include "solver/group/groupworkarrays.h"

// The layer numbers, in order, from the run's soil and its ultimate resistances (PUPXG, PUPZG).
std::vector<int> layersResistingNothing(const GroupWorkArrays& run);

// The warning beside the outcome, as the "Analyze" dialog shows a soil finding: "Warning:\t" and
// the layers by number and name, a line feed, "Solution:\t" and what to review. Empty for none.
std::string layersResistingNothingText(const std::vector<int>& layers);
// The same in a few words, by number only, for where a line is short: "layer 1 resists nothing",
// "layers 1 and 3 resist nothing". Empty for none.
std::string layersResistingNothingBrief(const std::vector<int>& layers);

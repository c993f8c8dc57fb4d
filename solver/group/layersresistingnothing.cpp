/*
 * Finds the soil layers in which no pile node has any ultimate lateral resistance, and words that
 * finding as a full warning or a short phrase. The finder places the nodes in their layers again,
 * marks each layer as reached or resisting, and keeps those reached but not resisting. It reads
 * PUPXG and PUPZG, so the soil resistance must already be in the run's tables. Both text functions
 * take the finder's list and share layerList for the numbering.
 */
#include "solver/group/layersresistingnothing.h"

#include <algorithm>
#include <memory>

#include "model/codesets.h"
#include "model/inputpara.h"
#include "soil/nodesoilprofile.h"

std::vector<int> layersResistingNothing(const GroupWorkArrays& run) {
    const int layers = std::clamp(run.PLN, 0, MAXLAYERS);
    // Slot 0 stays unused so that layer numbers index the marks directly.
    std::vector<char> reached(static_cast<std::size_t>(layers) + 1, 0), resists(reached);
    // The nodes placed in their layers as the soil resistance placed them.
    auto profile = std::make_unique<NodeSoilProfile>();
    for (int i = 1; i <= std::clamp(run.PN, 0, MAXPILES); ++i) {
        if (!buildNodeSoilProfile(run.NE, run.PLG(i), layers, run.LT.data, run.LW.data, run.LTHK.data,
                                  run.SOILPROP.data, *profile))
            continue;
        for (int j = 1; j <= run.NE + 1; ++j) {
            const int k = profile->NODELAYER(j);
            // A layer number outside 1 to layers would index past the marks.
            if (k < 1 || k > layers) continue;
            reached[static_cast<std::size_t>(k)] = 1;
            // One nonzero value in either direction at a single node is enough to keep the layer
            // off the list; a NaN also compares unequal to zero and counts as resisting.
            if (run.PUPXG(i, j) != 0.0 || run.PUPZG(i, j) != 0.0) resists[static_cast<std::size_t>(k)] = 1;
        }
    }
    std::vector<int> found;
    for (int k = 1; k <= layers; ++k)
        if (reached[static_cast<std::size_t>(k)] && !resists[static_cast<std::size_t>(k)] && run.LT(k) != SOILNULL)
            found.push_back(k);
    return found;
}

namespace {

// The layers one after another, "1, 2 and 4", each with its name in brackets where asked and it has one.
std::string layerList(const std::vector<int>& layers, bool withNames) {
    std::string named;
    for (std::size_t n = 0; n < layers.size(); ++n) {
        // For three layers, n = 1 puts ", " before the second and n = 2, the last, puts " and "
        // before the third.
        if (n > 0) named += n + 1 == layers.size() ? " and " : ", ";
        const int k = layers[n];
        // The range is tested before LAYERNAME is read, so a number outside it is listed without a
        // name.
        const std::string name = withNames && k >= 1 && k <= MAXLAYERS ? LAYERNAME(k).trimmed() : std::string();
        named += std::to_string(k) + (name.empty() ? std::string() : " (" + name + ")");
    }
    return named;
}

}  // namespace

std::string layersResistingNothingText(const std::vector<int>& layers) {
    if (layers.empty()) return {};
    const std::string named = layerList(layers, true);
    const bool one = layers.size() == 1;
    return "Warning:\tSoil layer" + std::string(one ? " " : "s ") + named + (one ? " offers" : " offer") +
           " no lateral resistance: the ultimate resistance is zero at every node.\r\nSolution:\tReview the unit "
           "weight, strength and water table of " + (one ? "the layer." : "these layers.");
}

std::string layersResistingNothingBrief(const std::vector<int>& layers) {
    if (layers.empty()) return {};
    const bool one = layers.size() == 1;
    return std::string(one ? "layer " : "layers ") + layerList(layers, false) + (one ? " resists nothing" : " resist nothing");
}

/*
 * Turns one recorded pile solve failure into a line for the engineer. The part decides how the
 * status is read, since lateral and axial solves have separate sets of codes.
 */
#include "solver/group/pilesolvefailure.h"

#include "soil/axialstatus.h"

namespace {

// An unlisted code gets the general wording; the caller appends the number, so it can still be
// told apart.
std::string lateralStatusText(int status) {
    switch (status) {
    case 104: return "the lateral solve did not settle the soil-displacement loads";
    case 105: return "the lateral solve reached its load-step limit";
    case 106: return "the lateral solve reached the allowable displacement";
    case 108: return "the lateral solve refused its input";
    default: return "the lateral solve did not converge";
    }
}

}  // namespace

std::string pileSolveFailureText(const PileSolveFailure& f) {
    std::string text = "Pile " + std::to_string(f.pile);
    switch (f.part) {
    case PileSolvePart::lateralUV:
        return text + ", plane UV: " + lateralStatusText(f.status) + " (status " + std::to_string(f.status) + ")";
    case PileSolvePart::lateralUW:
        return text + ", plane UW: " + lateralStatusText(f.status) + " (status " + std::to_string(f.status) + ")";
    case PileSolvePart::axialForce:
        return text + ": " + axialStatusText(static_cast<AxialStatus>(f.status));
    }
    // Reached only if part holds none of the three enumerators.
    return text + ": the pile solve failed";
}

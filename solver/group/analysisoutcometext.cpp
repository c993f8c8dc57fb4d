/*
 * Turns the flag an analysis ended with into two labelled lines and a success mark, which is true
 * for FLAGCONVERGED alone. The run's own message is used for a failed pile solve and a refused
 * model; the other outcomes ignore it and show fixed text.
 */
#include "solver/group/analysisoutcometext.h"

#include "model/vellisontunit.h"

namespace {
std::string line(const char* label, const std::string& text) { return std::string(label) + '\t' + text; }
}  // namespace

AnalysisOutcomeLines analysisOutcomeText(int flag, const std::string& detail) {
    const char* inputReason = "This may be caused by excessive pile loadings or other errors in the input file.";
    switch (flag) {
    case FLAGCONVERGED:
        return {line("Analysis:", "Pile group analysis is successfully completed within the specified tolerance."),
                line("Results:", "Click OK Button to view analysis results."), true};
    case FLAGITERATIONLIMIT:
        return {line("Warning:", "Pile group analysis cannot be completed within the specified tolerance."),
                line("Reason:", "This may be caused by the insufficient load steps, excessive pile loadings or "
                                "other errors in the input file."),
                false};
    case FLAGDISPLACEMENTLIMIT:
        return {line("Warning:", "Pile cap deflection is larger than the specified allowable deflection."),
                line("Reason:", inputReason), false};
    // An exhausted head curve and a singular tangent are reported alike, so the text does not tell
    // which of the two ended the run.
    case FLAGHEADCURVEEXHAUSTED:
    case FLAGSINGULARTANGENT:
        // "pile" spelt right, as the program spells its other texts.
        return {line("Warning:", "Stiffness matrix is singular. The pile group structure is not stable."),
                line("Solution:", inputReason), false};
    // An empty detail falls back to the general reason, so the second line is never left without
    // text after its label.
    case FLAGPILESOLVEFAILED:
        return {line("Warning:", "The solution of a pile failed at the final cap displacement."),
                line("Reason:", detail.empty() ? std::string(inputReason) : detail), false};
    case FLAGMODELREFUSED:
        return {line("Warning:", "The model cannot be analysed as it stands."),
                line("Solution:", detail.empty() ? std::string("Review the input.") : detail), false};
    // A flag that matches no case still gives a warning, so an unexpected value cannot pass for
    // success.
    default:
        return {line("Warning:", "The analysis ended without an outcome."), line("Reason:", inputReason), false};
    }
}

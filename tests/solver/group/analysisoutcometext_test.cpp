/*
 * Checks how an outcome flag of the group solver, with or without a failure message, becomes a
 * success mark and two lines of text, each a label, a tab and a sentence. Calls with the flag
 * alone pin the default wording; calls with a message show for which flags it takes the place of
 * the second line's sentence.
 */
#include "solver/group/analysisoutcometext.h"

#include <gtest/gtest.h>

#include "model/vellisontunit.h"

namespace {

TEST(AnalysisOutcomeText, EveryOutcomeHasItsOwnWords) {
    const AnalysisOutcomeLines ok = analysisOutcomeText(FLAGCONVERGED);
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.first, "Analysis:\tPile group analysis is successfully completed within the specified tolerance.");
    EXPECT_EQ(analysisOutcomeText(FLAGDISPLACEMENTLIMIT).first,
              "Warning:\tPile cap deflection is larger than the specified allowable deflection.");
    // Zero is tried as well, so a flag that holds no outcome cannot pass for a converged run.
    for (int flag : {102, 103, 104, 105, 106, 107, 0}) EXPECT_FALSE(analysisOutcomeText(flag).success) << flag;
}

// The two lines of every outcome the group solver gives, word for word.
TEST(AnalysisOutcomeText, TheLinesOfEachOutcome) {
    // Kept without its label because the label depends on the flag: "Reason:" after the
    // displacement limit, "Solution:" after the two singular outcomes. The std::string around each
    // label is needed, as two character pointers cannot be added.
    const char* inputReason = "This may be caused by excessive pile loadings or other errors in the input file.";
    const struct {
        int flag;
        std::string first, second;
    } cases[] = {
        {FLAGCONVERGED, "Analysis:\tPile group analysis is successfully completed within the specified tolerance.",
         "Results:\tClick OK Button to view analysis results."},
        {FLAGITERATIONLIMIT, "Warning:\tPile group analysis cannot be completed within the specified tolerance.",
         "Reason:\tThis may be caused by the insufficient load steps, excessive pile loadings or other errors in "
         "the input file."},
        {FLAGDISPLACEMENTLIMIT, "Warning:\tPile cap deflection is larger than the specified allowable deflection.",
         std::string("Reason:\t") + inputReason},
        // A pile head run off its axial curve and a singular tangent are told alike.
        {FLAGHEADCURVEEXHAUSTED, "Warning:\tStiffness matrix is singular. The pile group structure is not stable.",
         std::string("Solution:\t") + inputReason},
        {FLAGSINGULARTANGENT, "Warning:\tStiffness matrix is singular. The pile group structure is not stable.",
         std::string("Solution:\t") + inputReason},
    };
    for (const auto& c : cases) {
        const AnalysisOutcomeLines lines = analysisOutcomeText(c.flag);
        EXPECT_EQ(lines.first, c.first) << c.flag;
        EXPECT_EQ(lines.second, c.second) << c.flag;
    }
}

TEST(AnalysisOutcomeText, NamesWhatFailed) {
    // The message is taken over word for word behind the label, and the flag still picks that
    // label: "Reason:" here, "Solution:" for the refused model below.
    const AnalysisOutcomeLines pile = analysisOutcomeText(FLAGPILESOLVEFAILED, "Pile 3, plane UV: no convergence");
    EXPECT_EQ(pile.second, "Reason:\tPile 3, plane UV: no convergence");
    const AnalysisOutcomeLines model = analysisOutcomeText(FLAGMODELREFUSED, "Piles 1 and 2 share a head.");
    EXPECT_EQ(model.second, "Solution:\tPiles 1 and 2 share a head.");
    // A singular tangent or an exhausted head curve keeps its own two lines whatever the run says.
    for (int flag : {FLAGHEADCURVEEXHAUSTED, FLAGSINGULARTANGENT}) {
        // Compared with the call without a message, so the wording itself stays pinned in the
        // table above alone.
        const AnalysisOutcomeLines singular = analysisOutcomeText(flag, "Pile 2 failed.");
        EXPECT_EQ(singular.first, analysisOutcomeText(flag).first);
        EXPECT_EQ(singular.second, analysisOutcomeText(flag).second);
    }
}

}  // namespace

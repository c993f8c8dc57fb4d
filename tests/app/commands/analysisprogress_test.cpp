// The "Analyze" dialog as the progress display of a run: step texts and bar, the running
// summary, and the outcome lines with their colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/commands/analysisprogress.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/userinput.h"
#include "soil/engineprogress.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

class AnalyzeDialog : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
        resetAnalysisDisplay();
        PILEN = 4;
    }
    static Field& field(int id) { return *findDialogById(105)->field(id); }
    static std::string statusText() {
        auto* bar = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(0).get());
        return bar ? bar->text(0) : "(no status bar)";
    }
    static std::string text(int id) { return field(id).text; }
    // Whether the first part of the main window's status bar shows the text whole.
    static bool fitsStatusBar(const std::string& t) {
        auto* bar = dynamic_cast<plat::StatusBar*>(WindowTable.statusBar(0).get());
        return bar && bar->fits(0, t);
    }
    // Pixels of the step field's text in blue and in red, sampled from the dialog as drawn.
    static std::pair<int, int> bluesAndReds() {
        const std::unique_ptr<plat::Surface> s = findDialogById(105)->host->render();
        const plat::Rect g = field(1225).geometry;
        int blue = 0, red = 0;
        for (int y = g.y + 2; y < g.y + g.height - 2; ++y)
            for (int x = g.x + 2; x < g.x + g.width - 2; ++x) {
                const int c = s->pixel(x, y), r = c & 0xFF, gr = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
                if (b > 150 && r < 90 && gr < 90) ++blue;
                if (r > 150 && b < 90 && gr < 90) ++red;
            }
        return {blue, red};
    }
};

TEST_F(AnalyzeDialog, StepTextsAndTheBarFollowTheRun) {
    struct Step {
        int pile, stage, column;
        const char* text;
        int bar;
    };
    // In the order of a run: soil resistance pile by pile, head curves, then the iterations.
    const Step steps[] = {
        {3, -1, -1, "Extracting Soil Resistance Information for Pile No: 3", 75},
        {125, 0, 0, "Extracting Settlement and Twist Information for Pile No: 125", 75},
        // Column 0 composes nothing: the last text again, the bar back to 0.
        {4, 1, 0, "Extracting Settlement and Twist Information for Pile No: 125", 0},
        {4, 1, 1, "Pile Group Analysis Iteration 1  Updating Stiffness Matrix   1 of 6", 16},
        {4, 12, 3, "Pile Group Analysis Iteration 12 Updating Stiffness Matrix   3 of 6", 50},
        {4, 12, 4, "Pile Group Analysis Iteration 12 Updating Stiffness Matrix   4 of 6", 66},
        {4, 100, 6, "Pile Group Analysis Iteration 100Updating Stiffness Matrix   6 of 6", 100},
    };
    for (const Step& s : steps) {
        INPUTSTEP = 12;
        showAnalysisStep(s.pile, s.stage, s.column);
        EXPECT_EQ(text(1225), s.text) << s.pile << " " << s.stage << " " << s.column;
        EXPECT_EQ(field(1223).position, s.bar) << s.text;
        EXPECT_EQ(INPUTSTEP, 50);
    }
    EXPECT_TRUE(findDialogById(105)->record.shown);
    EXPECT_TRUE(field(1223).visible);
    EXPECT_FALSE(field(1223).enabled);
    EXPECT_EQ(field(1225).record.foreground, 16711680);
}

// The engine's steps come faster than they are shown; whatever was left unshown shows before
// the running summary, so the dialog holds the last pile and then the last column, and the
// outcome after them.
TEST_F(AnalyzeDialog, TheEnginesStepsEndOnTheLastPileAndColumnAndThenTheOutcome) {
    EngineProgress& sink = analysisDisplay();
    for (int pile = 1; pile <= PILEN; ++pile) sink.stepInfo(pile, -1, -1, 0, 0);
    sink.resultsInfo(0.01, 0.001);
    EXPECT_EQ(text(1225), "Extracting Soil Resistance Information for Pile No: 4");
    EXPECT_EQ(field(1223).position, 100);
    EXPECT_EQ(field(1225).record.foreground, 16711680);
    for (int column = 0; column <= 6; ++column) sink.stepInfo(4, 2, column, 0, 0);
    sink.resultsInfo(0.01, 0.001);
    EXPECT_EQ(text(1225), "Pile Group Analysis Iteration 2  Updating Stiffness Matrix   6 of 6");
    EXPECT_EQ(field(1223).position, 100);
    EXPECT_TRUE(field(1223).visible);
    // The last step is still unshown when the outcome comes: the outcome replaces it.
    sink.stepInfo(4, 3, 0, 0, 0);
    sink.summaryInfo(20, 101);
    EXPECT_EQ(text(1225).substr(0, 10), "Analysis:\t");
    EXPECT_FALSE(field(1223).visible);
    // A following run shows its steps in full again: the bar back, its text, in blue.
    sink.stepInfo(1, -1, -1, 0, 0);
    sink.resultsInfo(0.01, 0.001);
    EXPECT_TRUE(field(1223).visible);
    EXPECT_EQ(text(1225), "Extracting Soil Resistance Information for Pile No: 1");
    EXPECT_EQ(field(1223).position, 25);
    EXPECT_EQ(field(1225).record.foreground, 16711680);
}

TEST_F(AnalyzeDialog, TheRunningSummaryShowsDisplacementAndForceError) {
    // As during a run: the dialog is up when the summary is written.
    showAnalysisStep(1, -1, -1);
    showRunningSummary(0.01234, 0.001234);
    EXPECT_EQ(text(1316), "Running Summary:\r\nMax Displacement (m)   =  0.01234     Force Error    = 1.234E-03");
    // The two lines fit and wrap: no scroll bar along the field's right edge or its bottom.
    plat::processPendingEvents();
    const std::unique_ptr<plat::Surface> s = findDialogById(105)->host->render();
    const plat::Rect g = field(1316).geometry;
    for (int y = g.y + 3; y < g.y + g.height - 3; ++y) EXPECT_EQ(s->pixel(g.x + g.width - 6, y), 0xFFFFFF) << y;
    for (int x = g.x + 3; x < g.x + g.width - 3; ++x) EXPECT_EQ(s->pixel(x, g.y + g.height - 4), 0xFFFFFF) << x;
}

TEST_F(AnalyzeDialog, TheOutcomeIsBlueOnSuccessAndRedOtherwiseAndHidesTheBar) {
    for (int flag = 101; flag <= 107; ++flag) {
        showAnalysisStep(1, -1, -1);
        showAnalysisOutcome(20, flag);
        const std::string shown = text(1225);
        const std::string label = flag == 101 ? "Analysis:\t" : "Warning:\t";
        EXPECT_EQ(shown.substr(0, label.size()), label) << flag;
        EXPECT_NE(shown.find("\r\n"), std::string::npos) << flag;
        EXPECT_EQ(shown.find("  \r\n"), std::string::npos) << flag;
        EXPECT_FALSE(field(1223).visible) << flag;
        const auto [blue, red] = bluesAndReds();
        if (flag == 101) {
            EXPECT_GT(blue, 20) << flag;
            EXPECT_EQ(red, 0) << flag;
        } else {
            EXPECT_GT(red, 20) << flag;
            EXPECT_EQ(blue, 0) << flag;
        }
    }
    // The next run's first step shows the bar again.
    showAnalysisStep(1, -1, -1);
    EXPECT_TRUE(field(1223).visible);
    EXPECT_EQ(findDialogById(105)->record.bigIcon, 2034);
}

TEST_F(AnalyzeDialog, TheRunsOwnWordsReplaceTheGeneralReason) {
    showAnalysisOutcome(20, 106, "Pile 3 could not be solved in the x plane.");
    EXPECT_EQ(text(1225), "Warning:\tThe solution of a pile failed at the final cap displacement.\r\n"
                          "Reason:\tPile 3 could not be solved in the x plane.");
}

// A finding that leaves no soil to carry a pile (21, 22) stands for the outcome of the refused
// run, in red. Any other (23 to 28) is a warning: it follows the outcome's lines, in the outcome's
// colour, and stays in the main window's status bar; an outcome without one clears the bar.
TEST_F(AnalyzeDialog, RefusingFindingsReplaceTheOutcomeWarningsFollowIt) {
    const std::pair<int, const char*> refusals[] = {
        {21, "Warning:\tOnly null-material layers are present. Calculation cannot proceed.\r\n"
             "Solution:\tReview the soil layer input file data."},
        {22, "Warning:\tThe whole pile length is within null-material layers.\r\n"
             "Solution:\tReview the pile length and soil layer input file data."},
    };
    for (const auto& [code, lines] : refusals) {
        showAnalysisOutcome(code, 107);
        EXPECT_EQ(text(1225), lines) << code;
        EXPECT_EQ(field(1225).record.foreground, 255) << code;
    }
    const std::string converged = "Analysis:\tPile group analysis is successfully completed within the specified "
                                  "tolerance.\r\nResults:\tClick OK Button to view analysis results.\r\n";
    const std::map<int, std::string> briefs = {{23, "null layer below a layer with strength"},
                                               {24, "piles longer than the soil layers"},
                                               {25, "dry layer below a wet one"},
                                               {28, "piles shorter than 5 widths"}};
    const std::pair<int, const char*> warnings[] = {
        {23, "Warning:\tNull-material layers cannot be below the soil/rock layers with strength.\r\n"
             "Solution:\tReview the soil layer input file data."},
        {24, "Warning:\tPile length is greater than the total thickness of the input soil layers.\r\n"
             "Solution:\tReview the pile length and soil layer input file data."},
        {25, "Warning:\tSoil layer above the water table (Dry) cannot be below the soil layer below the water table "
             "(Wet).\r\nSolution:\tReview the watertable input file data."},
        {28, "Warning:\tPile length is less than 5 times pile diameter.\r\n"
             "Solution:\tReview and increase the pile length."},
    };
    for (const auto& [code, lines] : warnings) {
        showAnalysisOutcome(code, 101);
        EXPECT_EQ(text(1225), converged + lines) << code;
        EXPECT_EQ(field(1225).record.foreground, 16711680) << code;
        // The status bar keeps it whole: its sentence where the part shows it, else its few words.
        const std::string first(lines, std::string(lines).find('\r'));
        const std::string sentence = "Warning: " + first.substr(first.find('\t') + 1);
        EXPECT_EQ(statusText(), fitsStatusBar(sentence) ? sentence : std::string("Warning: ") + briefs.at(code)) << code;
        EXPECT_TRUE(fitsStatusBar(statusText())) << code;
    }
    // Beside a failed run the warning keeps the failure's red.
    showAnalysisOutcome(28, 103);
    EXPECT_EQ(text(1225).substr(0, 10), "Warning:\tP");
    EXPECT_NE(text(1225).find("\r\nWarning:\tPile length is less than 5 times"), std::string::npos);
    EXPECT_EQ(field(1225).record.foreground, 255);
    for (int code : {20, 29}) {
        showAnalysisOutcome(code, 101);
        EXPECT_EQ(text(1225), converged.substr(0, converged.size() - 2)) << code;
        EXPECT_EQ(field(1225).record.foreground, 16711680) << code;
        EXPECT_EQ(statusText(), "") << code;
    }
}

// The layers that resisted nothing follow the outcome as a warning, after a soil finding's, and
// the status bar keeps every warning, in the longest of its wordings that its part shows whole:
// the sentences, their few words, the first one's and how many more, how many there are.
TEST_F(AnalyzeDialog, LayersThatResistedNothingFollowTheOutcome) {
    const std::string layers = "Warning:\tSoil layer 2 (Sand) offers no lateral resistance.\r\nSolution:\tReview.";
    showAnalysisOutcome(20, 101, "", layers, "layer 2 resists nothing");
    EXPECT_EQ(text(1225).substr(text(1225).find("\r\n", text(1225).find("\r\n") + 2)), "\r\n" + layers);
    EXPECT_EQ(field(1225).record.foreground, 16711680);
    EXPECT_EQ(statusText(), "Warning: Soil layer 2 (Sand) offers no lateral resistance.");
    showAnalysisOutcome(28, 101, "", layers, "layer 2 resists nothing");
    EXPECT_NE(text(1225).find("Review and increase the pile length.\r\n" + layers), std::string::npos) << text(1225);

    const std::vector<std::string> wordings = {
        "Warning: Pile length is less than 5 times pile diameter. Warning: Soil layer 2 (Sand) offers no lateral "
        "resistance.",
        "Warnings: piles shorter than 5 widths; layer 2 resists nothing",
        "Warning: piles shorter than 5 widths (and 1 more)", "2 warnings from the analysis"};
    std::set<std::string> seen;
    const int versionPart = 200;
    for (int width = 60; width <= 900; width += 10) {
        SCOPED_TRACE(width);
        WindowSelect(0);
        const int widths[] = {width, versionPart};
        WindowStatusBarLayout(2, widths, {}, 1);
        showAnalysisOutcome(28, 101, "", layers, "layer 2 resists nothing");
        const std::string shown = statusText();
        const auto at = std::find(wordings.begin(), wordings.end(), shown);
        ASSERT_NE(at, wordings.end()) << shown;
        seen.insert(shown);
        // The longest wording shown whole, or the shortest where none is.
        EXPECT_TRUE(at + 1 == wordings.end() || fitsStatusBar(shown)) << shown;
        for (auto longer = wordings.begin(); longer != at; ++longer) EXPECT_FALSE(fitsStatusBar(*longer)) << *longer;
    }
    EXPECT_EQ(seen.size(), wordings.size());
}

TEST_F(AnalyzeDialog, TheSinglePileOutcomeByStatusAndAxialStatus) {
    struct Case {
        int status, axial;
        const char* second;
        int colour;
    };
    const Case cases[] = {
        {107, 204, "Results:\tClick OK Button to view analysis results.", 16711680},
        {107, 207, "Warning:\tApplied vertical force at the pile head is Zero.", 16711680},
        {107, 0, "Warning:\tApplied vertical force at the pile head is too high.", 16711680},
        {108, 0, "Solution:\tNon-zero lateral loads must be applied.", 255},
        {106, 0, "Reason:\tThis may be caused by excessive pile loadings", 255},
    };
    for (const Case& c : cases) {
        DISPLAYSUMMARYINFO(20, c.status, c.axial);
        const std::string shown = text(1225);
        EXPECT_NE(shown.find(std::string("\r\n") + c.second), std::string::npos) << shown;
        EXPECT_EQ(field(1225).record.foreground, c.colour) << c.status;
    }
    // A status of no wording writes the previous lines again.
    const std::string before = text(1225);
    DISPLAYSUMMARYINFO(20, 999, 0);
    EXPECT_EQ(text(1225), before);
}

}  // namespace

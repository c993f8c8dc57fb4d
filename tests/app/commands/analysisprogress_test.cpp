// The "Analyze" dialog as the progress display of a run: step texts and bar, the running
// summary, and the outcome lines with their colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/commands/analysisprogress.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "platform/desktop/desktop.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/userinput.h"
#include "soil/engineprogress.h"
#include "tests/app/shellfixture.h"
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

// The soil stage's bar is the pile over the pile count, times 100, cut toward zero: 29 of 100 is
// 0.29, which times 100 falls just short of 29.
TEST_F(AnalyzeDialog, TheSoilStageBarDividesBeforeItScales) {
    PILEN = 100;
    for (const auto& [pile, bar] : {std::pair{29, 28}, std::pair{57, 56}, std::pair{30, 30}, std::pair{100, 100}}) {
        showAnalysisStep(pile, -1, -1);
        EXPECT_EQ(field(1223).position, bar) << pile;
    }
    // Without piles there is nothing to divide by: the bar stays where it was.
    PILEN = 0;
    showAnalysisStep(1, -1, -1);
    EXPECT_EQ(field(1223).position, 100);
}

// Through the sink the engine reports to, every step is on the dialog as soon as it is
// reported, however fast the steps come: each pile, then each column, then the outcome, and the
// next run's first step brings the bar back.
TEST_F(AnalyzeDialog, EveryStepOfTheEngineShowsAsItComes) {
    EngineProgress& sink = analysisDisplay();
    for (int pile = 1; pile <= PILEN; ++pile) {
        sink.stepInfo(pile, -1, -1, 0.1, 0.1);
        EXPECT_EQ(text(1225), "Extracting Soil Resistance Information for Pile No: " + std::to_string(pile));
        EXPECT_EQ(field(1223).position, 25 * pile);
    }
    EXPECT_EQ(field(1225).record.foreground, 16711680);
    const int bars[] = {0, 16, 33, 50, 66, 83, 100};
    for (int column = 1; column <= 6; ++column) {
        sink.stepInfo(PILEN, 2, column, 0.1, 0.1);
        EXPECT_EQ(text(1225), "Pile Group Analysis Iteration 2  Updating Stiffness Matrix   " +
                                  std::to_string(column) + " of 6");
        EXPECT_EQ(field(1223).position, bars[column]);
    }
    // Column 0 composes nothing: the last text again, the bar back to 0.
    sink.stepInfo(PILEN, 3, 0, 0.1, 0.1);
    EXPECT_EQ(text(1225), "Pile Group Analysis Iteration 2  Updating Stiffness Matrix   6 of 6");
    EXPECT_EQ(field(1223).position, 0);
    EXPECT_TRUE(field(1223).visible);
    sink.summaryInfo(20, 101);
    EXPECT_EQ(text(1225).substr(0, 10), "Analysis:\t");
    EXPECT_FALSE(field(1223).visible);
    sink.stepInfo(1, -1, -1, 0.1, 0.1);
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
    // The two lines fit and wrap: no scroll bar along the field's right edge or its bottom, only
    // the button face a read-only field with a text colour stands on.
    plat::processPendingEvents();
    const std::unique_ptr<plat::Surface> s = findDialogById(105)->host->render();
    const plat::Rect g = field(1316).geometry;
    const int face = plat::systemColour(plat::SystemColour::Button);
    for (int y = g.y + 3; y < g.y + g.height - 3; ++y) EXPECT_EQ(s->pixel(g.x + g.width - 6, y), face) << y;
    for (int x = g.x + 3; x < g.x + g.width - 3; ++x) EXPECT_EQ(s->pixel(x, g.y + g.height - 4), face) << x;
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

// An input-check finding (21 to 28) replaces the outcome's two lines, in red, but for 23, which
// leaves the outcome's colour; code 20 (and any other) leaves the outcome as it is. The main
// window's status bar is not written.
const std::pair<int, const char*> findings[] = {
    {21, "Warning:\tOnly null-material layers are present. Calculation cannot proceed.\r\n"
         "Solution:\tReview the soil layer input file data."},
    {22, "Warning:\tThe whole pile length is within null-material layers.\r\n"
         "Solution:\tReview the pile length and soil layer input file data."},
    {23, "Warning:\tNull-material layers cannot be below the soil/rock layers with strength.\r\n"
         "Solution:\tReview the soil layer input file data."},
    {24, "Warning:\tPile length is greater than the total thickness of the input soil layers.\r\n"
         "Solution:\tReview the pile length and soil layer input file data."},
    {25, "Warning:\tSoil layer above the water table (Dry) cannot be below the soil layer below the water table "
         "(Wet).\r\nSolution:\tReview the watertable input file data."},
    {26, "Warning:\tThe angle of the sloping ground surface is greater than the effective friction angle of sand "
         "layer (Phi).\r\nSolution:\tReview the sloping ground input file data and decrease the ground surface "
         "angle."},
    {27, "Warning:\tThe angle of the sloping ground surface is greater than the minimum of (45-Phi/2) and Phi where "
         "Phi is effective friction angle of sand layer.\r\nSolution:\tReview the sloping ground input file data "
         "and decrease the ground surface angle."},
    {28, "Warning:\tPile length is less than 5 times pile diameter.\r\n"
         "Solution:\tReview and increase the pile length."},
};

TEST_F(AnalyzeDialog, InputCheckFindingsReplaceTheOutcomeLines) {
    for (int flag : {101, 103}) {
        for (const auto& [code, lines] : findings) {
            SCOPED_TRACE(std::to_string(code) + " after " + std::to_string(flag));
            showAnalysisOutcome(code, flag);
            EXPECT_EQ(text(1225), lines);
            EXPECT_EQ(field(1225).record.foreground, code != 23 ? 255 : flag == 101 ? 16711680 : 255);
            EXPECT_EQ(statusText(), "");
        }
    }
    const std::string converged = "Analysis:\tPile group analysis is successfully completed within the specified "
                                  "tolerance.\r\nResults:\tClick OK Button to view analysis results.";
    for (int code : {20, 29}) {
        showAnalysisOutcome(code, 101);
        EXPECT_EQ(text(1225), converged) << code;
        EXPECT_EQ(field(1225).record.foreground, 16711680) << code;
    }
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
    // A finding replaces the lines as in the group's outcome.
    for (const auto& [code, lines] : findings) {
        DISPLAYSUMMARYINFO(code, 107, 204);
        EXPECT_EQ(text(1225), lines) << code;
        EXPECT_EQ(field(1225).record.foreground, code != 23 ? 255 : 16711680) << code;
    }
}

}  // namespace

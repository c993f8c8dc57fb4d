// A number of the project beyond the range of the field that shows it (a steep batter from an
// older project, the inertia of a very small section) is shown as it is, and closing the dialog
// keeps it: the field does not go on showing the number of the pile or section shown before.
#include <functional>
#include <string>
#include <vector>

#include "app/commands/filecommands.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kInputTabs = 224, kTabs = 1555;
constexpr int kPilePage = 182, kPileList = 1078, kPileEdit = 1519;
constexpr int kPosition = 184, kXBatter = 1075, kPositionOk = 1247;
constexpr int kSectionPage = 223, kSectionEdit = 1522;
constexpr int kDefine = 183, kDiameter = 1079, kIxx = 1085, kApply = 1521;
constexpr int kGroupFactors = 151, kLateralGrid = 1330, kFactorX = 4, kGroupOk = 1337;

// A dialog that shows one stored number: how it is opened and closed, and the number's text.
struct Shown {
    std::vector<std::string> menu;
    int dialog, ok;
    std::function<std::string(flows::Program&)> text;
};

Shown optionField(int field) {
    using namespace projectdialogs;
    return {{"Define", "Analysis Option"}, OptionsDialog, OptionsOkButton,
            [field](flows::Program& p) { return p.fieldText(OptionsDialog, field); }};
}
}  // namespace

FLOW_ARGS(ValuesBeyondRanges, ASteepBatterIsShownAndKept,
          flows::projectsBeforeStart({{"steep.grp", [] { PILEXBG(2) = 1.5; }}})) {
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(kPilePage, kPileList, "Pile    1");
    p.click(kPilePage, kPileEdit);
    p.click(kPosition, kPositionOk);
    p.clickItem(kPilePage, kPileList, "Pile    2");
    p.click(kPilePage, kPileEdit);
    EXPECT_EQ(p.fieldText(kPosition, kXBatter), "1.500");
    p.click(kPosition, kPositionOk);
    EXPECT_EQ(p.read([] { return PILEXBG(2); }), 1.5);
}

FLOW(ValuesBeyondRanges, AVerySmallSectionShowsItsOwnInertia) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionEdit);
    p.type(kDefine, kDiameter, "0.01");
    p.click(kDefine, kApply);
    EXPECT_EQ(p.fieldText(kDefine, kIxx), "4.909E-10");
}

FLOW_ARGS(ValuesBeyondRanges, ALongPileShowsItsLengthInTheLayoutTable,
          flows::projectsBeforeStart({{"long.grp", [] { PILELG(3) = 250.0; }}})) {
    p.menu({"Define", "Pile Length and Layout"});
    EXPECT_EQ(p.cellText(166, 1484, 3, 4), "250.000");
    p.click(166, 1491);
    EXPECT_EQ(p.read([] { return PILELG(3); }), 250.0);
}

// Options, a cycle count and a user's group factor beyond the fields that show them, each in a
// file of its own opened after one whose numbers the fields take: the dialog shows the file's
// number, not the one the project before left in the field, OK with nothing edited leaves the
// model as the file holds it, and Run Analysis names the number.
FLOW_ARGS(ValuesBeyondRanges, UneditedOptionsCyclesAndFactorsStayForTheRunToName,
          flows::projectsBeforeStart({{"plain.grp", [] { DEFAULTCYCLELOADING = 0, CYCLELOADNUMBER = 50, PMOPTION = 2; }},
                                      {"maxdisp.grp", [] { MAXDISP = 8.0; }},
                                      {"tolerance.grp", [] { TOL = 1e-3; }},
                                      {"step.grp", [] { STINC = 0.5; }},
                                      {"loadsteps.grp", [] { NLOAD = 1000; }},
                                      {"iterations.grp", [] { NSTEP = 10; }},
                                      {"elements.grp", [] { NE = 20; }},
                                      {"cycles.grp", [] { DEFAULTCYCLELOADING = 0, CYCLELOADNUMBER = 9000; }},
                                      {"factor.grp", [] { PMOPTION = 2, PMXC(2) = 2.0; }}})) {
    using namespace projectdialogs;
    const Shown cycles{{"Define", "Cyclic Loading Option"}, loads::CyclicPage, loads::OkCyclic,
                       [](flows::Program& p) { return p.fieldText(loads::CyclicPage, loads::CycleField); }};
    const Shown factor{{"Define", "Pile Group Effects"}, kGroupFactors, kGroupOk,
                       [](flows::Program& p) { return p.cellText(kGroupFactors, kLateralGrid, 2, kFactorX); }};
    const struct {
        const char* file;
        Shown shown;
        const char* text;
        const char* words;
    } cases[] = {
        {"maxdisp.grp", optionField(DisplacementField), "8.00",
         "Analysis Option, Maximum displacement at the pile head (m): 8. Enter a number from 0.001 to 5."},
        {"tolerance.grp", optionField(ToleranceField), "1.0E-03",
         "Analysis Option, Convergence Tolerance: 0.001. Enter a number from 1E-08 to 2E-04."},
        {"step.grp", optionField(InitialStepField), "0.50",
         "Analysis Option, Initial load step: 0.5. Enter a number from 0.01 to 0.3."},
        {"loadsteps.grp", optionField(LoadStepsField), "1000",
         "Analysis Option, Maximum number of load steps: 1000. Enter a number from 30 to 500."},
        {"iterations.grp", optionField(IterationsField), "10",
         "Analysis Option, Maximum number of iterations for each step: 10. Enter a number from 30 to 300."},
        {"elements.grp", optionField(ElementsField), "20",
         "Analysis Option, Number of pile elements: 20. Enter a number from 25 to 100."},
        {"cycles.grp", cycles, "9000", "Cyclic Loading Option, Cycle numbers: 9000. Enter a number from 2 to 5000."},
        {"factor.grp", factor, "2.00",
         "Pile 2: Group Factors for Axial and Lateral Loading, PM-X: 2. Enter a number from 0.001 to 1.5."},
    };
    const auto open = [&p](const std::string& file) {
        if (p.read(projectDiffersFromFile)) p.answers().answerMessageBox(plat::ButtonNo);
        p.answers().answerFile(file);
        p.menu({"File", "Open"});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The plain project's number in the field first.
        open(p.path("plain.grp"));
        p.menu(c.shown.menu);
        ASSERT_TRUE(p.dialogShown(c.shown.dialog));
        p.click(c.shown.dialog, c.shown.ok);

        const std::string file = p.path(c.file);
        open(file);
        const std::string bytes = flows::fileBytes(file);
        p.menu(c.shown.menu);
        ASSERT_TRUE(p.dialogShown(c.shown.dialog));
        EXPECT_EQ(c.shown.text(p), c.text);
        p.click(c.shown.dialog, c.shown.ok);
        ASSERT_FALSE(p.dialogShown(c.shown.dialog));
        EXPECT_FALSE(p.read(projectDiffersFromFile));
        EXPECT_EQ(flows::fileBytes(file), bytes);

        p.menu({"Analyze", "Run Analysis"});
        ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
        EXPECT_EQ(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP),
                  std::string("Warning:\tThe model cannot be analysed as it stands.\nSolution:\t") + c.words);
        p.closeDialog(IDD_ANALYZE);
    }
}

// Pile and section values beyond the fields that take them, each in a file of its own: the file
// opens and the dialog shows its number, but Run Analysis refuses it, naming the pile or section,
// the field and its range.
FLOW_ARGS(ValuesBeyondRanges, PileGeometryBeyondItsFieldsIsRefusedAtRun,
          flows::projectsBeforeStart({{"long.grp", [] { PILELG(3) = 300.0; }},
                                      {"tiny.grp", [] { PILELG(2) = 5e-324; }},
                                      {"wide.grp", [] { P1SECTION(1) = 7.0; }}})) {
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"long.grp", "Pile 3, Pile Length, L (m): 300. Enter a number from 0.5 to 200."},
        {"tiny.grp", "Pile 2, Pile Length, L (m): 5E-324. Enter a number from 0.5 to 200."},
        {"wide.grp", "Section 1, Diameter,D (m): 7. Enter a number from 0.01 to 5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (p.read(projectDiffersFromFile)) p.answers().answerMessageBox(plat::ButtonNo);
        p.answers().answerFile(p.path(c.file));
        p.menu({"File", "Open"});
        ASSERT_EQ(p.read([] { return INPUTFILENAME.trimmed(); }), p.path(c.file));
        p.menu({"Analyze", "Run Analysis"});
        ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
        EXPECT_EQ(p.fieldText(IDD_ANALYZE, IDC_ANALYZESTEP),
                  std::string("Warning:\tThe model cannot be analysed as it stands.\nSolution:\t") + c.words);
        EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
        p.closeDialog(IDD_ANALYZE);
    }
    // The section as the file holds it, in its field.
    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionEdit);
    EXPECT_EQ(p.fieldText(kDefine, kDiameter), "7.0000");
}

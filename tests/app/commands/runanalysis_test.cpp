// Run Analysis from the command to the window finish: the "Analyze" dialog, the commands after a
// success and after a failure, the project file written under its full path, and the dialog's
// OK and close.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/commands/commanddispatch.h"
#include "app/commands/shellbuttons.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "solver/group/analysisoutcometext.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace fs = std::filesystem;

namespace {

// Every result command: on the input pane's toolbar, and on the root window.
constexpr int paneResults[] = {40137, 40121, 40103, 40110, 40107, 40148};
constexpr int rootResults[] = {40054, 40009, 40058, 40030, 40047, 40081, 40049, 40014, 40083,
                               40015, 40050, 40084, 40052, 40053, 40085, 40016, 40068, 40069,
                               40070, 40072, 40073, 40074, 40075, 40076, 40077, 40062, 40088,
                               40090, 40089};

class RunAnalysis : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
        project = fs::current_path() / "small.grp";
        NE = 25;  // a quicker run of the same model, the fewest elements the options take
    }
    static void command(int id) {
        MessageRecordType r;
        r.value1 = id;
        COMMANDDISPATCH(r);
    }
    static void button(int id, int dialog) {
        MessageRecordType r;
        r.win = dialog;
        r.value1 = id;
        if (id == 2)
            dialogCloseDispatch(r);
        else
            pushButtonDispatch(r);
    }
    static const Field& field(int id) { return *findDialogById(105)->field(id); }
    static int resultsInFile(const fs::path& file) {
        ProjectFileData data;
        EXPECT_TRUE(readProjectFile(file.string(), data).ok) << file;
        return data.resultsFlag;
    }
    static void expectResultCommands(int state, const char* what) {
        for (int id : paneResults) EXPECT_EQ(enabledOn(1, id), state) << what << ": " << id;
        for (int id : rootResults) EXPECT_EQ(enabledOn(0, id), state) << what << ": " << id;
    }
    fs::path project;
};

TEST_F(RunAnalysis, ASuccessShowsTheOutcomeLocksTheInputAndWritesTheResults) {
    // The working directory moves (a file dialog does that); the project stays where it is.
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    command(40108);  // the toolbar's "Run"
    ASSERT_EQ(FLAGGRP, FLAGCONVERGED) << field(1225).text;
    EXPECT_TRUE(findDialogById(105)->record.shown);
    EXPECT_EQ(INPUTSTEP, 50);
    EXPECT_EQ(field(1225).text.substr(0, 10), "Analysis:\t");
    EXPECT_EQ(field(1316).text.substr(0, 16), "Running Summary:");
    EXPECT_FALSE(field(1223).visible);
    // The edit beyond the dialog's area is there and keeps its text.
    ASSERT_NE(findDialogById(105)->field(1224), nullptr);
    EXPECT_EQ(field(1224).text, "String");
    expectResultCommands(1, "after a success");
    EXPECT_EQ(enabledOn(0, 40029), 0);  // the input is locked
    EXPECT_EQ(enabledOn(0, 40146), 1);
    EXPECT_EQ(resultsInFile(project), 1);
    EXPECT_FALSE(fs::exists("small.grp"));

    // OK shows the deformed group with the deformed shape checked.
    int deformed = 0;
    shellHooks().BUILDDEFORMEDVELLISONT3DVIEW = [&] { ++deformed; };
    button(1032, 105);
    EXPECT_FALSE(findDialogById(105)->record.shown);
    EXPECT_EQ(deformed, 1);
    EXPECT_EQ(VIEW3DQUANTITY, 10);
    WindowSelect(0);
    for (int id : {40016, 40068, 40062, 40061}) {
        int checked = -1, error = 0;
        YYMenuStateGet(id, 2, checked, error);
        EXPECT_EQ(checked, id == 40016 ? 1 : 0) << id;
    }
}

TEST_F(RunAnalysis, AFailureAfterASuccessGreysEveryResultCommandAndWritesNoResults) {
    command(40026);
    ASSERT_EQ(FLAGGRP, FLAGCONVERGED);
    NLOAD = 0;  // refused before the solve
    const std::string summary = field(1316).text;
    command(40026);
    EXPECT_EQ(FLAGGRP, FLAGMODELREFUSED);
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(field(1225).text,
              "Warning:\tThe model cannot be analysed as it stands.\r\n"
              "Solution:\tAnalysis Option, Maximum number of load steps: 0. Enter a number from 30 to 500.");
    EXPECT_EQ(field(1225).record.foreground, 255);
    EXPECT_EQ(field(1316).text, "");  // emptied at the start of the run
    EXPECT_NE(summary, "");
    expectResultCommands(0, "after a failure");
    // The lock stays as the success left it: the input greyed, Unlock offered.
    EXPECT_EQ(enabledOn(0, 40029), 0);
    EXPECT_EQ(enabledOn(0, 40146), 1);
    EXPECT_EQ(resultsInFile(project), 0);

    // The close box hides the dialog; OK after a failure shows the model.
    button(2, 105);
    EXPECT_FALSE(findDialogById(105)->record.shown);
    int model = 0;
    shellHooks().BUILDVELLISONT3DVIEW = [&] { ++model; };
    button(1032, 105);
    EXPECT_EQ(model, 1);
}

TEST_F(RunAnalysis, AProjectFileThatCannotBeWrittenIsTold) {
    INPUTFILENAME = (fs::current_path() / "gone" / "small.grp").string();
    harness::answers().answerMessageBox(plat::ButtonOk);
    command(40026);
    ASSERT_FALSE(harness::answers().asked().empty());
    EXPECT_NE(harness::answers().asked().back().text.find("the project file was not written"), std::string::npos);
    EXPECT_FALSE(fs::exists("gone"));
}

// The soil profile is not checked against the piles before the run: piles without soil to
// stand in go to the solver, which finds no balance for them, and the dialog tells the solver's
// outcome in its two lines, without the soil check's words.
TEST_F(RunAnalysis, PilesWithoutSoilAreSolvedAndTheSolversOutcomeIsTold) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* finding;
    };
    // The new project: 5 m of sand over 25 m of clay under piles of 25 m and 0.6 m.
    const Case cases[] = {
        {"only null layers", [] { LAYERTYPE(1) = LAYERTYPE(2) = SOILNULL; PYPARA(6, 1) = PYPARA(6, 2) = 12; },
         "null-material"},
        {"piles within null layers", [] { LAYERTYPE(1) = SOILNULL; PYPARA(6, 1) = 12; LAYERTHK(1) = 26; },
         "null-material"},
    };
    for (const Case& c : cases) {
        writeProject("small.grp", true);
        start({"small.grp"});
        ASSERT_EQ(RESULTSFLAG, 1);
        RESULTSFLAG = 0;
        c.change();
        command(40026);
        EXPECT_NE(FLAGGRP, FLAGCONVERGED) << c.what;
        EXPECT_NE(FLAGGRP, FLAGMODELREFUSED) << c.what;
        const std::string& text = field(1225).text;
        EXPECT_EQ(text.rfind("Warning:\t", 0), 0u) << c.what;
        EXPECT_EQ(text.find(c.finding), std::string::npos) << text;
        EXPECT_EQ(field(1225).record.foreground, 255) << c.what;
        EXPECT_EQ(RESULTSFLAG, 0) << c.what;
        EXPECT_EQ(resultsInFile(project), 0) << c.what;
        expectResultCommands(0, c.what);
    }
}

// The other soil findings are not told either: the dialog shows the outcome of the run alone,
// its two lines.
TEST_F(RunAnalysis, SoilFindingsAreNotToldBesideTheOutcome) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* finding;
        bool converges;
    };
    const Case cases[] = {
        // Piles hanging 10 m below their 5 m of sand reach the end of their axial curves.
        {"null under sand", [] { LAYERTYPE(2) = SOILNULL; PYPARA(6, 2) = 12; LAYERTHK(2) = 10; },
         "Null-material layers cannot be below", false},
        {"one 5 m layer under 25 m piles", [] { LAYERNO = 1; }, "Pile length is greater than", true},
        {"dry under wet", [] { WATERTABLE(2) = 0; }, "Soil layer above the water table", true},
        // Piles 3 m long reach the end of their axial curves.
        {"piles of five widths", [] { for (int i = 1; i <= PILEN; ++i) PILELG(i) = 3.0; },
         "Pile length is less than 5 times", false},
    };
    for (const Case& c : cases) {
        writeProject("small.grp", true);
        start({"small.grp"});
        RESULTSFLAG = 0;
        c.change();
        command(40026);
        const std::string& text = field(1225).text;
        EXPECT_EQ(text.find(c.finding), std::string::npos) << text;
        const AnalysisOutcomeLines lines = analysisOutcomeText(FLAGGRP);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), lines.first) << c.what;
        EXPECT_EQ(text.find("\r\n", text.find("\r\n") + 2), std::string::npos) << text;
        EXPECT_EQ(text.rfind(c.converges ? "Analysis:\t" : "Warning:\t", 0), 0u) << c.what;
        EXPECT_EQ(RESULTSFLAG, c.converges ? 1 : 0) << c.what;
        EXPECT_EQ(field(1225).record.foreground, c.converges ? 16711680 : 255) << c.what;
    }
}

}  // namespace

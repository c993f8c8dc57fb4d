// What the engineer meets around the project commands: the model's texts before a project is
// open, New with the start dialog's Open after it, the question Unlock asks, the view check mark
// the "Analyze" dialog's OK leaves, and the older wizard's spacing grids.
#include <QImage>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/resid.h"
#include "input/layout/layoutids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogrecord.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Whether every byte of the text is zero.
template <int N>
bool allZero(const FixedText<N>& text) {
    for (char c : text.chars)
        if (c != '\0') return false;
    return true;
}

const std::vector<std::string> kViewGroup = {
    "Deformations 3D/Deformed Shape", "Deformations 3D/Resultant Displacement Uxz",
    "Deformations 3D/Displacement Ux", "Deformations 3D/Displacement Uz",
    "Forces 3D/Bending Moment, Mx",   "Forces 3D/Bending Moment, Mz",
    "Forces 3D/Shear Force, Qx",      "Forces 3D/Shear Force, Qz",
    "Forces 3D/Soil Reaction, SRx",   "Forces 3D/Soil Reaction, SRz",
    "Forces 3D/Axial Force, Fy",      "View/Display Model Contour",
    "View/Display Soil Volume - Open", "View/Display Pile and Pile Cap Only"};

// The entries of the view check group that carry the mark.
std::vector<std::string> markedViews(flows::Program& p) {
    std::vector<std::string> marked;
    for (const std::string& entry : kViewGroup) {
        const std::size_t slash = entry.find('/');
        if (p.menuChecked({entry.substr(0, slash), entry.substr(slash + 1)})) marked.push_back(entry);
    }
    return marked;
}

}  // namespace

// Until a project sets them, the model's texts and the project's name hold zero bytes, and the
// start dialog shows over a window that names no file; a new project's texts are blank-padded.
FLOW(ProgramStart, ModelTextsHoldZeroBytesUntilAProjectSetsThem) {
    ASSERT_TRUE(p.dialogShown(IDD_START));
    EXPECT_TRUE(p.read([] {
        bool zero = allZero(PROJECTTITLE) && allZero(JOBNUMBER) && allZero(PROJECTDATE) && allZero(DESIGNENGINEER) &&
                    allZero(PROJECTDESCRIPTION) && allZero(CLIENTNAME) && allZero(PROJECTTIME) &&
                    allZero(INPUTFILENAME) && allZero(DISPLAYFILENAME);
        for (int k = 1; k <= MAXLAYERS; ++k) zero = zero && allZero(LAYERNAME(k)) && allZero(MATERIAL(k));
        for (int c = 1; c <= MAXLOADCASES; ++c) zero = zero && allZero(LOADCASENAME(c));
        return zero;
    }));
    flows::newProject(p);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + p.path("NewFile.grp") + "]");
    EXPECT_EQ(p.read([] { return std::string(PROJECTTITLE.view()); }),
              "Project Name Put Here" + std::string(256 - 21, ' '));
    // What a new project does not hold is as the program started: the third layer's name.
    EXPECT_TRUE(p.read([] { return allZero(LAYERNAME(3)); }));
}

// New leaves the project's name: the start dialog's Open proposes the project just left, and
// its Cancel leaves the start dialog up.
FLOW(Commands, NewThenTheStartDialogsOpenProposesTheProjectLeft) {
    flows::newProject(p);
    const std::string project = p.path("NewFile.grp");
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    EXPECT_EQ(p.windowTitle(), "Vellisont 2");
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::File);
    p.click(IDD_START, IDC_STARTOPEN);
    ASSERT_EQ(p.answers().asked().size(), 1u);
    EXPECT_EQ(p.answers().asked()[0].title, "Load Input File for Analysis");
    EXPECT_EQ(p.answers().asked()[0].text, "NewFile.grp");
    EXPECT_EQ(p.answers().asked()[0].folder + "/NewFile.grp", project);
    EXPECT_TRUE(p.dialogShown(IDD_START));
    // Confirmed as proposed, it opens the project left.
    p.answers().answerFileAsProposed();
    p.click(IDD_START, IDC_STARTOPEN);
    EXPECT_FALSE(p.dialogShown(IDD_START));
    EXPECT_EQ(p.windowTitle(), "Vellisont 2  -  [" + project + "]");
    EXPECT_TRUE(p.messages().empty());
}

// New, then Escape on the start dialog: the window stays empty. Nothing of the project left
// answers the keys, clicks, drags and wheel of the engineer there, no menu of it opens, and no
// toolkit error is written; the close box ends the program.
FLOW(Commands, TheEmptyWindowAfterNewAnswersNothingOfTheProjectLeft) {
    flows::newProject(p);
    p.menu({"File", "New"});
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.key(flows::Escape);
    ASSERT_FALSE(p.dialogShown(IDD_START));
    const auto errorLines = [&] {
        std::vector<std::string> errors;
        std::istringstream lines(flows::fileBytes(p.path("debug")));
        for (std::string line; std::getline(lines, line);)
            if (line.find("Error=") != std::string::npos) errors.push_back(line);
        return errors;
    };
    const std::vector<std::string> before = errorLines();
    const flows::Target window = flows::Target::windowClient(0);
    const QImage empty = p.grab(window);
    for (int key : {flows::Up, flows::Down, flows::Left, flows::Right, flows::PageUp, flows::PageDown}) p.key(key);
    p.key(flows::Up, flows::Shift);
    for (int button : {1, 2, 3}) p.click(window, 300, 200, button);
    p.click(window, 400, 300, 1, flows::Control);
    p.doubleClick(window, 500, 300);
    p.drag(window, 300, 200, 500, 350);
    p.drag(window, 300, 200, 200, 100, 3);
    p.wheel(window, 400, 300, 120);
    p.wheel(window, 400, 300, -120);

    EXPECT_TRUE(p.answers().asked().empty()) << "a " << p.answers().asked().front().title << " was shown";
    EXPECT_EQ(p.grab(window), empty);
    EXPECT_EQ(p.windowTitle(), "Vellisont 2");
    EXPECT_EQ(p.openWindows(), std::vector<int>{0});
    EXPECT_EQ(errorLines(), before);
    EXPECT_TRUE(before.empty()) << before.front();
    p.closeMainWindow();
    EXPECT_TRUE(p.ended());
}

// Unlock asks in its own words; Cancel keeps the lock and the results, OK drops them.
FLOW(Commands, UnlockAsksThenDropsTheResults) {
    flows::newProjectAndRun(p);
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    const std::string question =
        "The analysis file will be unlocked and all existing results will be deleted.Please press 'OK' Button to "
        "continue or 'Cancel' button to ignore.";
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.toolbar("Unlock");
    ASSERT_EQ(p.answers().asked().size(), 1u);
    EXPECT_EQ(p.answers().asked()[0].text, question);
    EXPECT_EQ(p.answers().asked()[0].title, "Vellisont");
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    EXPECT_FALSE(p.menuEnabled({"Define", "Pile Length and Layout"}));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    EXPECT_EQ(p.messages(), std::vector<std::string>(2, question));
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_TRUE(p.menuEnabled({"Define", "Pile Length and Layout"}));
}

// The "Analyze" dialog's OK marks "Deformed Shape" alone, after a run that converged and after one
// that failed, whatever entry was marked before.
FLOW(AnalyzeDialog, ItsOkMarksDeformedShapeWhateverTheOutcome) {
    flows::newProject(p);
    struct Run {
        const char* what;
        int loadSteps;  // no load step: the model is refused, and the run fails
        int flag;
    };
    const Run runs[] = {{"converged", 100, FLAGCONVERGED}, {"failed", 0, FLAGMODELREFUSED}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        p.menu({"View", "Display Pile and Pile Cap Only"});
        ASSERT_EQ(markedViews(p), std::vector<std::string>{"View/Display Pile and Pile Cap Only"});
        p.read([&] { NLOAD = run.loadSteps; });
        p.menu({"Analyze", "Run Analysis"});
        ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
        ASSERT_EQ(p.read([] { return FLAGGRP; }), run.flag);
        p.click(IDD_ANALYZE, IDC_ANALYZEOK);
        EXPECT_EQ(markedViews(p), std::vector<std::string>{"Deformations 3D/Deformed Shape"});
        EXPECT_EQ(p.read([] { return RESULTSDISPLAY; }), run.flag == FLAGCONVERGED ? 1 : 0);
        if (run.flag == FLAGCONVERGED) {
            p.answers().answerMessageBox(plat::ButtonOk);
            p.toolbar("Unlock");
        }
    }
}

// The older wizard, which no command shows: each of its counts, as the focus comes to it, gives
// its spacing grid one row less than the count, numbered, each 2.0 m; a count below 2 hides the
// grid.
FLOW(OlderWizard, EachCountGivesItsSpacingGridItsRows) {
    using namespace pilelayout;
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    ASSERT_TRUE(p.dialogShown(LayoutWizardDialog));
    EXPECT_FALSE(p.dialogShown(OlderWizardDialog));  // loaded before the wizard, and hidden
    p.click(LayoutWizardDialog, WizardCancelButton);
    p.read([] {
        WDialogSelect(OlderWizardDialog);
        WDialogShow(std::nullopt, std::nullopt, std::nullopt, 2);
    });
    ASSERT_TRUE(p.dialogShown(OlderWizardDialog));
    for (const auto& [count, grid] : {std::pair{OlderXCount, OlderXSpacingGrid}, std::pair{OlderZCount, OlderZSpacingGrid}}) {
        SCOPED_TRACE(count);
        p.type(OlderWizardDialog, count, "5");
        p.key(flows::Tab);
        // The field tells its change as the focus comes to it again.
        p.click(OlderWizardDialog, count);
        const flows::ShownGrid shown = flows::shownGrid(p, OlderWizardDialog, grid);
        EXPECT_EQ(shown.headings, (std::vector<std::string>{"Spacing No", "Spacing Value (m)"}));
        ASSERT_EQ(shown.rows.size(), 4u);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(shown.rows[static_cast<std::size_t>(i - 1)].cells,
                      (std::vector<std::string>{std::to_string(i), "2.000"}));
        p.type(OlderWizardDialog, count, "1");
        p.key(flows::Tab);
        p.click(OlderWizardDialog, count);
        EXPECT_EQ(p.read([grid] { return harness::dialogField(OlderWizardDialog, grid).record.state; }), Hidden);
    }
}

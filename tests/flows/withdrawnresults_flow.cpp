// Results withdrawn (by an input change, by Unlock, with the project left) leave no window that
// still offers them: the result dialogs left open beside the input (the pile cap results, the cap
// contours) go with the result commands, so that nothing plots, tabulates or exports numbers of
// a model that is no more.
#include <string>
#include <vector>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "solver/group/runtarnwik.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kTitle = 101, kTitleField = 1153, kTitleOk = 1356;
constexpr int kCapResults = 156;
constexpr int kContours = 158;

void changeTitle(flows::Program& p) {
    p.menu({"Define", "Project Title"});
    p.type(kTitle, kTitleField, "Another title");
    p.click(kTitle, kTitleOk);
    ASSERT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 0);
}

}  // namespace

FLOW(WithdrawnResults, TheOpenResultDialogsCloseWithTheResults) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));
    p.toolbar("Pile Cap Deformations");
    ASSERT_TRUE(p.dialogShown(kContours));
    changeTitle(p);
    EXPECT_FALSE(p.dialogShown(kCapResults));
    EXPECT_FALSE(p.dialogShown(kContours));
}

FLOW(WithdrawnResults, UnlockAndAnotherProjectCloseTheResultDialogs) {
    flows::newProjectAndRun(p);
    const std::string analysed = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    EXPECT_FALSE(p.dialogShown(kCapResults));

    // Analysed again, and opened again from its file: the dialog of the project left goes.
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));
    p.answers().answerFile(analysed);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    EXPECT_FALSE(p.dialogShown(kCapResults));
}

// A project file that holds results for a pile the run refuses (a length beyond its field,
// which the file still opens with): the results are offered until Run, whose failure withdraws
// every result command, the tables and the 3D axial force included, and the result dialogs left
// open beside the input, while the input stays locked.
FLOW_ARGS(WithdrawnResults, AFailedRunClosesTheResultDialogsAndWithdrawsEveryResultCommand,
          flows::projectsBeforeStart({{"refused.grp", [] {
              RUNTARNWIK();
              PILELG(3) = 300.0;
          }}})) {
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    ASSERT_TRUE(p.menuEnabled({"Result Graph", "Tabulated Results at Pile Head"}));
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(kCapResults));

    p.menu({"Analyze", "Run Analysis"});
    ASSERT_EQ(p.read([] { return FLAGGRP; }), FLAGMODELREFUSED);
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_FALSE(p.dialogShown(kCapResults));
    for (const std::vector<std::string>& entry :
         {std::vector<std::string>{"Result Graph", "Pile Top Results"},
          std::vector<std::string>{"Result Graph", "Tabulated Results at Pile Head"},
          std::vector<std::string>{"Result Graph", "Tabulated Results along Pile Length"},
          std::vector<std::string>{"Result Graph", "Axial Force Fy vs. Depth"},
          std::vector<std::string>{"Forces 3D", "Axial Force, Fy"}})
        EXPECT_FALSE(p.menuEnabled(entry)) << entry.back();
    EXPECT_FALSE(p.menuEnabled({"Define", "Pile Length and Layout"}));  // still locked
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
}

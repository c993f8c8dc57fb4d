// A project holding results is locked against the main input commands only: the Define and
// Analyze menus stay open, so that the title, the options and a new run are still reached, while
// the layout, soil and load entries are greyed until Unlock.
#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

FLOW(InputLock, ALockedProjectStillOffersTheOtherDefineAndAnalyzeEntries) {
    flows::newProjectAndRun(p);
    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_FALSE(p.menuEnabled({"Define", entry})) << entry;
    EXPECT_TRUE(p.menuEnabled({"Result Graph", "Pile Top Results"}));

    p.menu({"Define", "Project Title"});
    EXPECT_TRUE(p.dialogShown(projectdialogs::TitleDialog));
    p.closeDialog(projectdialogs::TitleDialog);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);

    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_TRUE(p.menuEnabled({"Define", entry})) << entry;
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

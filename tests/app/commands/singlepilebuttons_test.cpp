// The buttons of the older single-pile dialogs reach their routines through the shell's push
// buttons: "Calculate" of the "Pile" dialog and "Start Analysis" of the "Run" dialog.
#include <gtest/gtest.h>

#include "app/commands/shellbuttons.h"
#include "app/resid.h"
#include "legacy/legacyids.h"
#include "model/inputpara.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

class SinglePileButtons : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
    }
    static void press(int dialog, int button) {
        MessageRecordType r;
        r.win = dialog;
        r.value1 = button;
        pushButtonDispatch(r);
    }
};

TEST_F(SinglePileButtons, CalculateFillsThePileDialogsProperties) {
    WDialogLoad(119);
    WDialogPutRadioButton(1013);
    WDialogPutDouble(1079, 1.0);
    WDialogShow(-1, -1, 0, 2);
    press(119, singlepile::CalculateButton);
    double area = 0;
    WDialogSelect(119);
    WDialogGetDouble(1084, area);
    EXPECT_NEAR(area, 0.7853981633974483, 1e-5);
}

// The identifier alone starts the run, whichever dialog the message names.
TEST_F(SinglePileButtons, StartAnalysisRunsTheSinglePileAndFillsTheBar) {
    WDialogLoad(129);
    WDialogShow(-1, -1, 0, 2);
    LOADINPUT.fill(0.0);
    LOADINPUT(1) = 100.0;
    // The single pile's inertia, which no project sets: the new project's section's.
    PILEI = PILEIXXSECTION(1);
    for (const int sender : {129, 0}) {
        SINGLEPILERESULTS.DISPL.fill(-9.0);
        WDialogSelect(129);
        WDialogPutProgressBar(1071, 0, 0);
        press(sender, singlepile::StartButton);
        EXPECT_GT(SINGLEPILERESULTS.DISPL(1), 0.0) << sender;
        int position = -1;
        WDialogSelect(129);
        YYProgressPosition(1071, position);
        EXPECT_EQ(position, 100) << sender;
    }
}

}  // namespace

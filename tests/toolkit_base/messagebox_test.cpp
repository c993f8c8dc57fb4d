// A message box before the window layer is there to show it.
#include "toolkit/base/messagebox.h"

#include "sandbox.h"
#include "toolkit/base/errorreport.h"

namespace {

class MessageBoxWithoutWindows : public Sandbox {};

// No box can be shown, so no button was pressed: the box fails as one the system refuses, and
// the answer of the box before stays for WInfoDialog.
TEST_F(MessageBoxWithoutWindows, TheBoxFailsAndKeepsTheEarlierAnswer) {
    vl::setLastAnswer(AnswerNo);
    EXPECT_EQ(YYMessageBoxShow(1, 0, 1, "Save the project?", "Vellisont"), -1);
    EXPECT_EQ(YYMessageBoxShowUnowned(0, 1, 1, "Stopped", "Vellisont"), -1);
    WMessageBox(1, 2, 1, "Save the project?", "Vellisont");
    EXPECT_EQ(WInfoError(1), 1004);
    EXPECT_EQ(WInfoDialog(15), AnswerNo);
    EXPECT_EQ(WInfoDialog(4), 2);
}

}  // namespace

// A number field left for a push button waits for the button's click; a press on the button let
// go outside it is no click, and the field takes the focus back with its refused number still to
// be checked: the number shown is never one the dialog does not store.
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kOptions = 104, kMaxDisplacement = 1158, kElements = 1029, kOptionsOk = 1248;
}

FLOW(ButtonLetGo, ARefusedNumberTakesTheFocusBackWhenOkIsLetGoOutside) {
    flows::newProject(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "10");
    p.drag(flows::Target::dialogField(kOptions, kOptionsOk), 10, 7, 10, 60);
    EXPECT_TRUE(p.dialogShown(kOptions));
    EXPECT_TRUE(p.fieldHasFocus(kOptions, kElements));
    EXPECT_EQ(p.toolTipText(), "");  // the beep alone tells the refusal
    // Still refused: another field cannot take the focus while the field shows 10.
    p.click(kOptions, kMaxDisplacement);
    EXPECT_TRUE(p.fieldHasFocus(kOptions, kElements));
    EXPECT_EQ(p.fieldText(kOptions, kElements), "10");
    p.type(kOptions, kElements, "30");
    p.key(flows::Tab);
    EXPECT_FALSE(p.fieldHasFocus(kOptions, kElements));
    p.click(kOptions, kOptionsOk);
    EXPECT_FALSE(p.dialogShown(kOptions));
    EXPECT_EQ(p.read([] { return NE; }), 30);
}

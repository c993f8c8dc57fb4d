// The soil layer dialog driven as the shell drives it: a new list selection, the tab changes,
// the increment boxes, Apply, OK and the close request.
#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/soil/soillayerdialog.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/input/soildialogfixture.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

using SoilLayerShell = SoilDialog;

// The typed 6.5 is still pending when the choice moves from layer 1 to 2, and choose runs no
// handler. soilLayerFieldChanged must store it under SELECTEDLAYER, which still says 1, before it
// moves that on and fills the pages; the untouched 25.0 shows that the edit did not land in the
// layer just chosen.
TEST_F(SoilLayerShell, ANewSelectionStoresTheLayerShownBeforeAndShowsTheNewOne) {
    open(1);
    type(121, 1015, "6.5");
    choose(120, 1005, 2);
    EXPECT_TRUE(soilLayerFieldChanged(1005));
    EXPECT_EQ(LAYERTHK(1), 6.5);
    EXPECT_EQ(LAYERTHK(2), 25.0);
    EXPECT_EQ(SELECTEDLAYER, 2);
    EXPECT_EQ(fieldOf(120, 1005).current, 2);
    EXPECT_EQ(trimmedText(120, 1019), "New Second Layer - Clay");
    EXPECT_EQ(fieldOf(120, 1006).current, 2);
}

TEST_F(SoilLayerShell, ATabChangeWithoutASelectedLayerSaysSoAndStoresNothing) {
    open(1);
    type(121, 1015, "6.5");
    choose(120, 1005, 0);
    // The answer is queued before the tab change because the message box asks for it inside that
    // call.
    harness::answers().answerMessageBox(1);
    soilLayerTabChanged(122);
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked()[0].title, "Soil Layer Number Missing");
    EXPECT_EQ(harness::answers().asked()[0].text, "Soil layer number shall be supplied");
    EXPECT_EQ(LAYERTHK(1), 5.0);
    // With an entry chosen again the same typed 6.5 is stored, so the refusal left the edit
    // pending.
    choose(120, 1005, 1);
    soilLayerTabChanged(121);
    EXPECT_EQ(LAYERTHK(1), 6.5);
}

TEST_F(SoilLayerShell, TheDefaultBoxesPutZeroReadOnlyIntoTheirIncrement) {
    setLayer(2, 4, 41, 1, 0);
    PYPARA(8, 2) = 12.5;
    PYPARA(7, 2) = 2;
    DEFAULTSTRENGTH(2) = 0;
    open(2);
    EXPECT_EQ(fieldOf(121, 1030).record.state, 1);
    tick(121, 1008, 1);
    soilLayerFieldChanged(1008);
    EXPECT_EQ(fieldOf(121, 1030).record.state, 2);
    EXPECT_EQ(fieldOf(121, 1030).record.value, 0.0);
    // Both pages have a field 1030; the value on page 122 stays, so box 1008 does not touch the
    // other page's.
    EXPECT_EQ(fieldOf(122, 1030).record.value, 12.5);
    tick(122, 1009, 1);
    soilLayerFieldChanged(1009);
    EXPECT_EQ(fieldOf(122, 1030).record.value, 0.0);
    tick(122, 1009, 0);
    soilLayerFieldChanged(1009);
    EXPECT_EQ(fieldOf(122, 1030).record.state, 1);
}

TEST_F(SoilLayerShell, ApplyKeepsTheDialogAndOkOrClosingStoreAndHideIt) {
    struct Case {
        int button;
        bool hides;
    };
    for (const Case& c : {Case{1353, false}, Case{1097, true}, Case{2, true}}) {
        open(2);
        type(120, 1019, "Edited " + std::to_string(c.button));
        EXPECT_EQ(soilLayerButton(c.button), c.hides);
        EXPECT_EQ(LAYERNAME(2).trimmed(), "Edited " + std::to_string(c.button));
        // Twenty characters reach past the longest expected entry, 17 for button 1353, so anything
        // after the name would fail the comparison.
        EXPECT_EQ(fieldOf(120, 1005).options.at(1).substr(0, 20), "2     Edited " + std::to_string(c.button));
        EXPECT_EQ(findDialogById(120)->record.shown != 0, !c.hides) << c.button;
    }
}

}  // namespace

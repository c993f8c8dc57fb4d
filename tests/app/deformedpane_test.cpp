// After Run Analysis and OK, the 3D pane shows the analysed group with its result caption.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/commanddispatch.h"
#include "app/commands/shellbuttons.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/windows/menus.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/drawingfield.h"

// Both tests take one path: write a project, start the shell on it, dispatch command 40026 and
// require FLAGCONVERGED before looking at results. This one then presses button 1032 of dialog 105
// and reads the outcome twice, as caption text and as pixels of picture 1518. The other sends menu
// commands straight after the run, without that button.
TEST_F(Shell, AnalysisOkShowsTheDeformedGroupAndItsLargestDeflection) {
    writeProject("small.grp");
    start({"small.grp"});
    NE = 25;
    MessageRecordType run;
    run.value1 = 40026;
    COMMANDDISPATCH(run);
    ASSERT_EQ(FLAGGRP, FLAGCONVERGED);
    MessageRecordType ok;
    ok.win = 105;
    ok.value1 = 1032;
    pushButtonDispatch(ok);

    const std::string caption = VIEW3DSTATE.VIEW3DCAPTION.trimmed();
    // rfind with position 0 can match only at the start, so this is a prefix test; the number
    // after "Max = " stays free.
    EXPECT_EQ(caption.rfind("Displacement Uxz: \r\n\r\nMax = ", 0), 0u) << caption;
    EXPECT_NE(caption.find(" m\r\n[Pile "), std::string::npos) << caption;
    EXPECT_EQ(caption.find("Min"), std::string::npos) << caption;
    const DrawingField f = YYDialogDrawingField(YYDialogFind(181), 1518);
    // The loop below dereferences the surface, so a missing one has to end the test here.
    ASSERT_NE(f.surface, nullptr);
    int pile = 0;
    // Steps of 2 both ways sample about a quarter of the pixels, so more than 20 hits mean roughly
    // 80 pile-coloured pixels. The mask drops the top byte before comparing.
    for (int y = 0; y < f.surface->height(); y += 2)
        for (int x = 0; x < f.surface->width(); x += 2) pile += (f.surface->pixel(x, y) & 0xFFFFFF) == PILECOLOR;
    EXPECT_GT(pile, 20);
}

// The result commands of the 3D menus choose what the deformed group draws, the view commands
// go back to the model; the check mark follows the command.
TEST_F(Shell, TheThreeDMenusChooseTheResultAndTheModelDisplay) {
    writeProject("small.grp");
    start({"small.grp"});
    NE = 25;
    MessageRecordType m;
    m.value1 = 40026;
    COMMANDDISPATCH(m);
    ASSERT_EQ(FLAGGRP, FLAGCONVERGED);
    const auto checked = [](int id) {
        plat::PopupMenu* holder = nullptr;
        const int at = YYMenuFindItem(menuOf(0), id, holder);
        // holder is set only by the search, so the position is tested first; an item not found
        // reads as unchecked.
        return at >= 0 && holder->isChecked(at);
    };
    const auto caption = [] { return std::string(VIEW3DSTATE.VIEW3DCAPTION.trimmed()); };
    struct Case {
        int command, quantity;
        const char* caption;
    };
    // 40016 comes last because the checks after the loop rely on the state it leaves.
    for (const Case& c : {Case{40072, 4, "Bending Moment Mx: "}, Case{40069, 2, "Displacement Ux: "},
                          Case{40062, 11, "Axial Force Fy: "}, Case{40016, 10, "Displacement Uxz: "}}) {
        m.value1 = c.command;
        COMMANDDISPATCH(m);
        EXPECT_EQ(VIEW3DQUANTITY, c.quantity) << c.command;
        EXPECT_EQ(RESULTSDISPLAY, 1);
        EXPECT_EQ(caption().rfind(c.caption, 0), 0u) << caption();
        EXPECT_TRUE(checked(c.command));
        // From the second case on, this shows that the mark set by 40072 has been cleared.
        EXPECT_FALSE(checked(c.command == 40072 ? 40016 : 40072));
    }
    // "Deformed Shape" shows the cap and hides the local axes.
    EXPECT_EQ(VIEW3DSTATE.options.SHOWPILECAP, 1);
    EXPECT_EQ(VIEW3DSTATE.options.SHOWLOCALAXES, 0);
    m.value1 = 40064;
    COMMANDDISPATCH(m);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(VIEW3DSTATE.options.CONTOUROPTION, 2);
    EXPECT_TRUE(checked(40064));
    EXPECT_FALSE(checked(40016));
    EXPECT_EQ(caption(), "Pile Group Analysis - 3D View");
}

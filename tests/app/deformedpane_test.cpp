// After Run Analysis and OK, the 3D pane shows the analysed group with its result caption.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/commanddispatch.h"
#include "app/commands/shellbuttons.h"
#include "app/shellhooks.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/wmessageget.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/drawingfield.h"

TEST_F(Shell, AnalysisOkShowsTheDeformedGroupAndItsLargestDeflection) {
    writeProject("small.grp");
    bindView3DHooks();
    start({"small.grp"});
    NE = 20;
    MessageRecordType run;
    run.value1 = 40026;
    COMMANDDISPATCH(run);
    ASSERT_EQ(FLAGGRP, FLAGCONVERGED);
    MessageRecordType ok;
    ok.win = 105;
    ok.value1 = 1032;
    pushButtonDispatch(ok);

    const std::string caption = VIEW3DSTATE.VIEW3DCAPTION.trimmed();
    EXPECT_EQ(caption.rfind("Displacement Uxz: \r\n\r\nMax = ", 0), 0u) << caption;
    EXPECT_NE(caption.find(" m\r\n[Pile "), std::string::npos) << caption;
    EXPECT_EQ(caption.find("Min"), std::string::npos) << caption;
    const DrawingField f = YYDialogDrawingField(YYDialogFind(181), 1518);
    ASSERT_NE(f.surface, nullptr);
    int pile = 0;
    for (int y = 0; y < f.surface->height(); y += 2)
        for (int x = 0; x < f.surface->width(); x += 2) pile += (f.surface->pixel(x, y) & 0xFFFFFF) == PILECOLOR;
    EXPECT_GT(pile, 20);
}

// The 3D pane of an opened project with the program's own 3D routines bound.
#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/app/shellfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/drawingfield.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

TEST_F(Shell, AnOpenedProjectShowsItsPileGroupInThe3DPane) {
    writeProject("Sample.grp");
    start({"Sample.grp"});
    ASSERT_GT(VIEW3DSTATE.VIEW3DBITMAP, 0);
    const DrawingField f = YYDialogDrawingField(YYDialogFind(181), 1518);
    ASSERT_NE(f.surface, nullptr);
    const plat::Surface& s = *f.surface;
    // The frame, and the piles, soil and cap of the new model somewhere in the picture.
    EXPECT_EQ(s.pixel(0, s.height() / 2) & 0xFFFFFF, 0);
    int pile = 0, layer = 0;
    for (int y = 0; y < s.height(); y += 2)
        for (int x = 0; x < s.width(); x += 2) {
            const int p = s.pixel(x, y) & 0xFFFFFF;
            pile += p == PILECOLOR;
            layer += p == LAYERCOLOR(2);
        }
    EXPECT_GT(pile, 20);
    EXPECT_GT(layer, 1000);
    EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed(), "Pile Group Analysis - 3D View");
    // The preset the camera starts from is the free view in perspective, from 5.95 times the
    // scene's largest length.
    EXPECT_EQ(VIEW3DSTATE.View3DPreset, 0);
    EXPECT_GT(VIEW3DSTATE.EYEDISTANCE, 5.95f * 30);
}

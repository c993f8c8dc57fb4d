// Copies between a memory bitmap and a drawable that is gone: the bitmap the drawing went into
// was destroyed, so there is nothing to copy from or into, and the copy reports its failure.
#include <gtest/gtest.h>

#include "tests/toolkit_graphics/graphicsfixture.h"
#include "platform/drawing/surface.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

class BitmapErrors : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        useBackEnd();
        recordReports();
    }
};

TEST_F(BitmapErrors, CopiesWithADrawableThatIsGoneFail) {
    int target = 0, picture = 0;
    WBitmapCreate(target, 40, 30);
    WBitmapCreate(picture, 10, 10, 0x0000FF);
    IGrSelect(DrawableBitmap, target);
    WBitmapDestroy(target);
    ASSERT_EQ(reports, "");
    WBitmapPut(picture, 1, 0, 0, 0, 9, 9);
    WBitmapGet(picture, 1, 0, 0, 9, 9);
    EXPECT_EQ(reports, "1066 WBitmapPut;1066 WBitmapGet;");
    EXPECT_EQ(memoryBitmap(picture)->pixel(5, 5), 0x0000FF) << "the bitmap keeps its picture";
}

}  // namespace

// The "Copying" notice shown before a picture goes to the clipboard, and the copy itself.
#include <gtest/gtest.h>

#include "app/commands/copyingnotice.h"
#include "platform/desktop/clipboard.h"
#include "tests/app/shellfixture.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

class CopyingNotice : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        writeProject("small.grp");
        start({"small.grp"});
    }
    static bool noticeShown() {
        const Dialog* d = findDialogById(162);
        return d && d->record.shown;
    }
};

TEST_F(CopyingNotice, IsShownWithItsIconAndGoneBeforeTheCopy) {
    plat::clipboardPutText("before");
    int bitmap = 0;
    WBitmapCreate(bitmap, 200, 100, 0x0000FF);
    ASSERT_GT(bitmap, 0);

    showCopyingNotice();
    const Dialog* notice = findDialogById(162);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->record.bigIcon, 2011);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(plat::clipboardHasImage());

    // The copy is the graphics area, one pixel in from every edge of the red bitmap.
    IGrSelect(DrawableBitmap, bitmap);
    copyAreaToClipboard(0.01f, 0.99f);
    const auto image = plat::clipboardImage();
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->width(), 196, 2);
    EXPECT_NEAR(image->height(), 98, 2);
    EXPECT_EQ(image->pixel(0, 0), 0x0000FF);
    EXPECT_EQ(image->pixel(image->width() - 1, image->height() - 1), 0x0000FF);
    WBitmapDestroy(bitmap);
}

}  // namespace
